#include "import/importcontext.h"
#include "import/importmergelog.h"
#include "import/importmerges.h"
#include "import/importskippedmembers.h"

#include "globalinclude/stringhelpers.h"
#include "globalinclude/stringpairmap.h"
#include "viewsunits/csclassviewbinding.h"

// A source attribute the target maps already keeps the target's mapping,
// whatever it maps to; a mapping the source cancels adds nothing. The Read,
// Write and MultiMap flags stay as the target has them.
void MergeClassViewBinding(const ImportContext& context, const CCSClassViewBinding& source,
                           CCSClassViewBinding& target)
{
    ImportCommonProperties(context, source, target);
    StringPairMap held;
    target.GetMappings(held);
    StringPairMap mappings;
    source.GetMappings(mappings);
    for (const StringPair& mapping : mappings) {
        const wchar_t* from = mapping.name.c_str();
        if (mapping.value.IsEmpty() || IsSkippedBindingLink(context, source, from) || held.Find(from).found) {
            continue;
        }
        LogMergeChange(L"Adding new mapping %ls -> %ls to Class View Binding %ls\n", mapping.name, mapping.value,
                       target.BuildName());
        if (GetExtensionForImport(source, target)) AllowRefusal(target.SetMapping(from, mapping.value.c_str()));
    }
}
