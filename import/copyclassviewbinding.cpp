#include "import/importviewcopies.h"

#include "classstore/editresult.h"
#include "globalinclude/stringpairmap.h"
#include "import/importcommonproperties.h"
#include "viewsunits/csclassviewbinding.h"

namespace {

// The flags are the primaries' alone and are taken as they are, but only when
// no definition of the target lies in a library that may not be edited.
void CopyFlags(const CCSClassViewBinding& source, CCSClassViewBinding& target)
{
    const COMClassViewBinding* from = source.GetPrimaryDefinition();
    COMClassViewBinding* to = target.GetPrimaryDefinition();
    if (from == nullptr || to == nullptr || !target.AllDefinitionsEditable()) return;
    to->Read = from->Read;
    to->Write = from->Write;
    to->MultiMap = from->MultiMap;
    to->SetModified(true);
}

} // namespace

void CopyClassViewBinding(const CCSClassViewBinding& source, CCSClassViewBinding& target)
{
    CopyCommonProperties(source, target);
    CopyFlags(source, target);
    StringPairMap mappings;
    source.GetMappings(mappings);
    for (const StringPair& mapping : mappings) {
        AllowRefusal(target.SetMapping(mapping.name.c_str(), mapping.value.c_str()));
    }
}
