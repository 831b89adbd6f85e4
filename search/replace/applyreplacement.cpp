/*
 * Writes proposed values back into the items that found rows stand for. ApplyPendingValues passes
 * each row with a pending value to ApplyReplacement, which looks the item up afresh, leaves it
 * alone when it is locked, gone or already holds the value, and otherwise hands the value to the
 * setter for its kind. A refusal comes back as a result, and its reason is then read from the
 * thread's error information for the log.
 */
#include "search/replace/applyreplacement.h"

#include "search/replace/foundtarget.h"
#include "search/replace/foundvalue.h"

#include "classstore/csclassattribute.h"
#include "globalinclude/errortext.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omenumeration.h"
#include "platform/errorinfo.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <string>

namespace {

template <class Attribute>
EditResult ApplyToAttribute(Attribute& attribute, ReplaceProperty property, const wchar_t* value)
{
    switch (property) {
    case ReplaceProperty::Name:
        return attribute.SetName(value);
    case ReplaceProperty::DisplayName:
        return attribute.SetDisplayName(value);
    case ReplaceProperty::Description:
        return attribute.SetDescription(value);
    case ReplaceProperty::Route:
        // Decided for each attribute type at compile time: a type without SetRoute drops this call
        // and falls through to Unchanged, so one template serves all three attribute kinds.
        if constexpr (requires { attribute.SetRoute(value); }) return attribute.SetRoute(value);
        break;
    }
    return EditResult::Unchanged;
}

// The definition that holds the option takes it; its library is marked
// changed (and warned about when its file is read-only).
EditResult ApplyToOption(COMOption& option, ReplaceProperty property, const wchar_t* value)
{
    if (property == ReplaceProperty::Name) {
        option.Name.Assign(value);
    } else if (property == ReplaceProperty::Description) {
        option.Description.Assign(value);
    } else {
        // Leaves before SetModified, so a property that options do not take does not mark the
        // definition as modified.
        return EditResult::Unchanged;
    }
    option.SetModified(true);
    return EditResult::Written;
}

std::wstring ApplyRefusalReason()
{
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    if (!info) return {};
    return std::wstring(GetVXErrorDescription(info->GetDescription()).View());
}

} // namespace

EditResult ApplyReplacement(CVXClassStore& store, const CFindEntry& entry, ReplaceProperty property,
                            std::wstring_view value)
{
    const FoundTarget target = FindFoundTarget(store, entry);
    if (target.readOnly || !target.Found()) return EditResult::Unchanged;
    if (GetFoundValue(store, entry, property).text == value) return EditResult::Unchanged;
    // The setters take a pointer without a length, and a string_view need not end in a null, so
    // the value is copied into a terminated string.
    const std::wstring text(value);
    if (target.classAttribute != nullptr) return ApplyToAttribute(*target.classAttribute, property, text.c_str());
    if (target.compositeAttribute != nullptr) {
        return ApplyToAttribute(*target.compositeAttribute, property, text.c_str());
    }
    if (target.viewAttribute != nullptr) return ApplyToAttribute(*target.viewAttribute, property, text.c_str());
    // Found() held and the three attribute pointers are null, so option is the one that is set.
    return ApplyToOption(*target.option, property, text.c_str());
}

void ApplyPendingValues(CVXClassStore& store, std::span<const FoundRow> rows, ReplaceProperty property)
{
    for (const FoundRow& row : rows) {
        if (row.pending.empty()) continue;
        // Only a refusal is reported; Unchanged, which includes a row whose item is gone, passes
        // silently.
        if (ApplyReplacement(store, row.entry, property, row.pending) != EditResult::Refused) continue;
        CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, kReplacementRefused, row.entry.text,
                                            row.entry.location.constructName, ApplyRefusalReason());
    }
}
