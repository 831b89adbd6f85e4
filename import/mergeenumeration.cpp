#include "import/importcontext.h"
#include "import/importmergelog.h"
#include "import/importmerges.h"

#include "classstore/definitionlibrary.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "viewsunits/csenumeration.h"

#include <algorithm>
#include <vector>

namespace {

bool HasOptionNamed(const std::vector<COMOption*>& options, const COMOption& wanted)
{
    return std::any_of(options.begin(), options.end(), [&wanted](const COMOption* option) {
        return vx::EqualNoCase(TextRef(option->Name).view(), TextRef(wanted.Name).view());
    });
}

// As the copy appends options: name, value, description and status. A value
// the target uses already is kept; the check reports it.
void AppendOption(CCSEnumeration& target, const COMOption& option)
{
    COMEnumeration* definition = target.GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return;
    COMOption& added = definition->AddOption();
    added.Name = option.Name;
    added.IntegerValue = option.IntegerValue;
    added.Description = option.Description;
    added.Status = option.Status;
    MarkDefinitionChanged(*definition);
}

} // namespace

// Existing options are not changed. The target's options are read once, so
// that two source options of one name are both added.
void MergeEnumeration(const ImportContext& context, const CCSEnumeration& source, CCSEnumeration& target)
{
    ImportCommonProperties(context, source, target);
    std::vector<COMOption*> held;
    target.GetOptions(held);
    std::vector<COMOption*> options;
    source.GetOptions(options);
    for (const COMOption* option : options) {
        if (HasOptionNamed(held, *option)) continue;
        LogMergeChange(L"Adding new option %ls to Enumeration %ls\n", option->Name, target.GetName());
        if (GetExtensionForImport(source, target)) AppendOption(target, *option);
    }
}
