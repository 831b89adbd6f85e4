/*
 * Copies an enumeration onto another in three steps: texts and custom properties, then the flags
 * of the primary, then the effective options. Each step writes to the target only as far as it has
 * a definition to take the values, and marks that definition changed.
 */
#include "viewsunits/csenumeration.h"

#include "classstore/copycommonproperties.h"
#include "classstore/definitionlibrary.h"
#include "classstore/trimmedtext.h"
#include "globalinclude/stringhelpers.h"

#include <vector>

void CCSEnumeration::CopyTo(CCSEnumeration& target) const
{
    CopyProperties(*this, target);
    const COMEnumeration* primary = GetPrimaryDefinition();
    COMEnumeration* targetPrimary = target.GetPrimaryDefinition();
    // Tested first so that equal flags do not mark the target's library modified.
    if (primary != nullptr && targetPrimary != nullptr &&
        (targetPrimary->EnumIsClosed != primary->EnumIsClosed ||
         targetPrimary->StoreAsInteger != primary->StoreAsInteger)) {
        targetPrimary->EnumIsClosed = primary->EnumIsClosed;
        targetPrimary->StoreAsInteger = primary->StoreAsInteger;
        MarkDefinitionChanged(*targetPrimary);
    }
    AppendOptionsTo(target);
}

void CCSEnumeration::AppendOptionsTo(CCSEnumeration& target) const
{
    std::vector<COMOption*> options;
    GetOptions(options);
    // Leaves before GetEditableDefinition, which may make a definition that would then stay empty.
    if (options.empty()) return;
    COMEnumeration* definition = target.GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return;
    for (const COMOption* option : options) {
        // The options are added after those the target has, without a look for equal names;
        // calling this twice doubles them.
        COMOption& copy = definition->AddOption();
        copy.Name = option->Name;
        copy.IntegerValue = option->IntegerValue;
        copy.Description = option->Description;
        copy.Status = option->Status;
    }
    MarkDefinitionChanged(*definition);
}

// The display name goes over unless the target already shows exactly that
// text: the setter's comparison would keep a target differing only in case.
void CCSEnumeration::CopyProperties(const CCSEnumeration& source, CCSEnumeration& target)
{
    const OwnedString displayName = TrimmedText(source.GetDisplayName());
    if (!StringEqual(displayName.c_str(), target.GetDisplayName())) {
        // Without an editable definition the display name is skipped and the other properties are
        // still tried.
        if (COMEnumeration* definition = target.GetEditableDefinition(true, nullptr, false)) {
            definition->DisplayName = displayName;
            MarkDefinitionChanged(*definition);
        }
    }
    CopyDescriptiveProperties(source, target);
}
