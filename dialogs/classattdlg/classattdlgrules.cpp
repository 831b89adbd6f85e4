/*
 * Keeps the values of the class attribute dialog apart from its widgets. The constructor copies
 * them out of the attribute, Controls derives from them what may be edited, and BeginSelect,
 * ChooserPreset and EndSelect pass a type choice through typePick_. Writability is read once at
 * construction, so a later change of it goes unnoticed. Nothing here writes to the attribute;
 * edits stay in this object until Commit.
 */
#include "dialogs/classattdlg/classattdlgrules.h"

#include "classstore/csassociation.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/textref.h"

#include <utility>

namespace {

std::wstring ClassAttText(const wchar_t* text)
{
    return std::wstring(TextRef(text).view());
}

// A role's values live in the association's primary definition.
const COMRole* ClassAttRoleOf(const CCSClassAttribute& attribute)
{
    const CCSAssociation* association = attribute.GetAssociation();
    return association != nullptr ? association->GetRole(attribute.GetRoleIndex()) : nullptr;
}

// A role attribute takes its category from the association's primary definition, and has an empty
// one when that definition is missing.
std::wstring ClassAttCategoryOf(const CCSClassAttribute& attribute)
{
    if (!attribute.IsRoleAttribute()) return ClassAttText(attribute.GetCategoryName());
    const COMAssociation* primary = attribute.GetAssociation()->GetPrimaryDefinition();
    return primary != nullptr ? std::wstring(primary->CategoryName.view()) : std::wstring();
}

// Returns a copy, so edits in the dialog leave the model alone. A role attribute whose role cannot
// be found yields an empty map.
StringPairMap ClassAttCustomPropertiesOf(const CCSClassAttribute& attribute)
{
    StringPairMap properties;
    if (!attribute.IsRoleAttribute()) {
        attribute.GetCustomProperties(properties);
    } else if (const COMRole* role = ClassAttRoleOf(attribute)) {
        properties = role->CustomProperties;
    }
    return properties;
}

std::vector<std::wstring> ClassAttDisciplinesOf(const CCSClassAttribute& attribute)
{
    OwnedStringArray names;
    attribute.GetDisciplines(names);
    std::vector<std::wstring> list;
    // Each name is copied, because the views point into the local array, which ends with this
    // function.
    for (const OwnedString& name : names) list.emplace_back(name.view());
    return list;
}

} // namespace

ClassAttDlgRules::ClassAttDlgRules(CCSClassAttribute& attribute)
    : attribute_(attribute), editable_(attribute.IsEditable()), fullyWritable_(attribute.AreAllDefinitionsWritable())
{
    fields.name = ClassAttText(attribute.GetName());
    fields.displayName = ClassAttText(attribute.GetDisplayName());
    fields.description = ClassAttText(attribute.GetDescription());
    // "N" counts as many, as the model reads it; the opposite would make
    // any OK turn the attribute single-valued.
    fields.multiple = IsMultiplicityMany(attribute.GetMultiplicity());
    fields.caseFixed = attribute.IsCaseFixed();
    fields.cloneFixed = attribute.IsCloneFixed();
    fields.defaultValue = ClassAttText(attribute.GetDefaultValue());
    fields.category = ClassAttCategoryOf(attribute);
    customProperties_ = ClassAttCustomPropertiesOf(attribute);
    disciplines_ = ClassAttDisciplinesOf(attribute);
    LoadType();
}

void ClassAttDlgRules::LoadType()
{
    // The names below are chosen by the model's own code, not by fields.dataType, which is 0 for a
    // type the combo lacks; CommitStructure then leaves the type as it is.
    const std::int32_t type = attribute_.GetDataType();
    // A code the combo lacks leaves it without a selection.
    fields.dataType = ParseDataTypeText(DataTypeText(type));
    if (type == AttributeTypeEnumeration) {
        typePick_.names.target = ClassAttText(attribute_.GetEnumName());
        typePick_.names.detail = typePick_.names.target;
    } else if (type == AttributeTypeObject) {
        typePick_.names.target = ClassAttText(attribute_.GetClassName());
        typePick_.names.detail = typePick_.names.target;
    } else if (type == AttributeTypeReal) {
        typePick_.names.detail = ClassAttText(attribute_.GetQuantityTypeName());
    }
    // Loaded whatever the type is, because Commit compares it with the attribute's quantity type
    // for all types. Left empty for a type other than Real, it would count as a change and be
    // written.
    typePick_.names.quantityType = ClassAttText(attribute_.GetQuantityTypeName());
}

// With an Enumeration attribute that is editable but not fully writable, name, type, multiplicity
// and Select are off, the default value is off because the type names an item, and the display
// name, both switches and OK are on.
ClassAttControls ClassAttDlgRules::Controls() const
{
    const std::int32_t type = fields.dataType;
    const bool namesItem = type == AttributeTypeEnumeration || type == AttributeTypeObject;
    // A Real attribute's quantity type may always be chosen: OK writes it
    // only where a flag lets it. The names of an enumeration or class only
    // with every definition writable.
    const bool mayChoose = type == AttributeTypeReal || fullyWritable_;
    ClassAttControls controls;
    controls.name = fullyWritable_;
    controls.type = fullyWritable_;
    controls.multiplicity = fullyWritable_;
    controls.select = !IsSelecting() && TypeHasSelect(type) && mayChoose;
    controls.displayName = editable_;
    controls.description = editable_;
    controls.category = editable_;
    controls.disciplines = editable_;
    controls.defaultValue = editable_ && !namesItem;
    // An Object attribute's type decides both switches.
    controls.caseFixed = editable_ && type != AttributeTypeObject;
    controls.cloneFixed = controls.caseFixed;
    // An empty name blocks OK only where the user can fill it in; with a locked name field the
    // dialog could otherwise not be accepted.
    controls.ok = !fullyWritable_ || !fields.name.empty();
    return controls;
}

ClassAttChooser ClassAttDlgRules::BeginSelect(std::int32_t pickedType)
{
    return typePick_.Begin(fields.dataType, pickedType);
}

std::wstring ClassAttDlgRules::ChooserPreset() const
{
    const AttributeTypeNames& names = typePick_.names;
    if (typePick_.Selecting() == ClassAttChooser::QuantityType) return names.quantityType;
    // After a change from Enumeration to Object the old target names an enumeration, which the
    // class chooser could not preselect, so it opens without a preset. Select on an unchanged type
    // starts from the current name.
    return typePick_.TypeChanged() ? std::wstring() : names.target;
}

void ClassAttDlgRules::EndSelect(const std::optional<std::wstring>& chosen)
{
    typePick_.End(fields.dataType, chosen);
}
