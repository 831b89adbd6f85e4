/*
 * Carries the dialog's state back to the attribute as a sequence of setter calls. Each group of
 * writes is a list of small steps that one runner executes in order, every step reporting whether
 * it wrote, had nothing to write or was refused. Commit puts the two groups' results together into
 * the single answer the dialog acts on, so a new value belongs in the group whose permission it
 * needs.
 */
#include "dialogs/compositedlg/compositeviewattdlgrules.h"

#include "classstore/custompropertyedits.h"
#include "classstore/unstorabletextrefusal.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <functional>
#include <initializer_list>

// What OK writes: the structural values when every definition is writable,
// then the descriptive ones when the attribute is editable, each only when
// it differs from what the attribute has.

namespace {

// One group of writes in order: a refusal stops them.
EditResult RunCvAttWrites(std::initializer_list<std::function<EditResult()>> writes)
{
    // Remembers a write past later steps without one: Written, Unchanged, Unchanged gives Written.
    bool written = false;
    for (const auto& write : writes) {
        const EditResult result = write();
        if (result == EditResult::Refused) return result;
        written = written || result == EditResult::Written;
    }
    return written ? EditResult::Written : EditResult::Unchanged;
}

// A name the attribute lacks differs from any text, an empty one too.
bool CvAttDiffersNoCase(const std::wstring& entered, const wchar_t* current)
{
    return current == nullptr || !vx::EqualNoCase(entered, current);
}

} // namespace

EditResult CompositeViewAttDlgRules::Commit()
{
    // Every text is checked, even one that is skipped later because it is unchanged or its group
    // is not writable.
    if (RefuseUnstorableText({fields.name, fields.description, fields.route, typePick_.names.target,
                              typePick_.names.quantityType}) ||
        RefuseUnstorableText(customProperties_)) {
        return EditResult::Refused;
    }
    EditResult result = EditResult::Unchanged;
    // Without full write access the result stays Unchanged here, and the descriptive group alone
    // decides the answer.
    if (fullyWritable_) result = CommitStructure();
    if (result == EditResult::Refused || !editable_) return result;
    const EditResult descriptive = CommitDescriptive();
    // A write or refusal of the second group decides. Otherwise the first group's result stands:
    // Written followed by Unchanged returns Written.
    if (descriptive != EditResult::Unchanged) return descriptive;
    return result;
}

EditResult CompositeViewAttDlgRules::CommitStructure()
{
    CCSCompositeViewAttribute& a = attribute_;
    // The steps capture by reference, which holds because the runner calls them all before this
    // statement ends.
    return RunCvAttWrites({
        [&] {
            // Case is ignored, so "Pump" retyped as "pump" is no change.
            if (vx::EqualNoCase(fields.name, TextRef(a.GetName()).view())) return EditResult::Unchanged;
            return a.SetName(fields.name.c_str());
        },
        // No entry selected: a type the combo cannot show is kept.
        [&] {
            if (fields.dataType == 0 || fields.dataType == a.GetDataType()) return EditResult::Unchanged;
            return a.SetDataType(static_cast<AttributeType>(fields.dataType));
        },
        [&] { return CommitTypeNames(); },
        [&] { return a.SetMultiplicity(fields.multiple ? L"n" : L"1"); },
        [&] { return a.SetRoute(fields.route.c_str()); },
    });
}

EditResult CompositeViewAttDlgRules::CommitTypeNames()
{
    CCSCompositeViewAttribute& a = attribute_;
    const COMCompositeViewAttribute* primary = a.GetPrimaryDefinition();
    // Only the name that goes with the chosen type is written; a name kept for another type is
    // left alone. An enumeration or class name also needs a primary definition to compare with,
    // and without one the step ends as Unchanged.
    switch (fields.dataType) {
    case AttributeTypeEnumeration:
        if (primary == nullptr || !CvAttDiffersNoCase(typePick_.names.target, primary->EnumName.c_str())) break;
        return a.SetEnumName(typePick_.names.target.c_str());
    case AttributeTypeObject:
        if (primary == nullptr || !CvAttDiffersNoCase(typePick_.names.target, primary->ClassName.c_str())) break;
        return a.SetClassName(typePick_.names.target.c_str());
    case AttributeTypeReal:
        // When the attribute has no quantity type, even an empty pick differs and reaches the
        // setter.
        if (!CvAttDiffersNoCase(typePick_.names.quantityType, a.GetQuantityType())) break;
        return a.SetQuantityTypeName(typePick_.names.quantityType.c_str());
    default:
        break;
    }
    return EditResult::Unchanged;
}

// The route is in this group as well as in the structural one, so that an attribute without full
// write access still gets it.
EditResult CompositeViewAttDlgRules::CommitDescriptive()
{
    CCSCompositeViewAttribute& a = attribute_;
    return RunCvAttWrites({
        [&] {
            // Compared exactly, unlike the name: a change of case alone is written.
            if (fields.description == TextRef(a.GetDescription()).view()) return EditResult::Unchanged;
            return a.SetDescription(fields.description.c_str());
        },
        [&] { return a.SetRoute(fields.route.c_str()); },
        [&] {
            StringPairMap effective;
            a.GetCustomProperties(effective);
            if (!CustomPropertiesDiffer(customProperties_, effective)) return EditResult::Unchanged;
            return a.SetCustomProperties(customProperties_);
        },
    });
}
