#include "import/importcommonproperties.h"
#include "import/importcopies.h"

#include "classstore/definitionlibrary.h"
#include "viewsunits/csenumeration.h"

#include <vector>

// An option is part of its definition, not an item with setters of its own:
// the copy appends each to the target's editable definition, whose library is
// then marked changed. Display names and custom properties of options stay
// behind.
void CopyEnumeration(const CCSEnumeration& source, CCSEnumeration& target)
{
    CopyCommonProperties(source, target);
    std::vector<COMOption*> options;
    source.GetOptions(options);
    if (options.empty()) return;
    COMEnumeration* definition = target.GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return;
    for (const COMOption* option : options) {
        COMOption& copy = definition->AddOption();
        copy.Name = option->Name;
        copy.IntegerValue = option->IntegerValue;
        copy.Description = option->Description;
        copy.Status = option->Status;
    }
    MarkDefinitionChanged(*definition);
}
