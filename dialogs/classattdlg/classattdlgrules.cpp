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

std::wstring ClassAttCategoryOf(const CCSClassAttribute& attribute)
{
    if (!attribute.IsRoleAttribute()) return ClassAttText(attribute.GetCategoryName());
    const COMAssociation* primary = attribute.GetAssociation()->GetPrimaryDefinition();
    return primary != nullptr ? std::wstring(primary->CategoryName.view()) : std::wstring();
}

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
    const std::int32_t type = attribute_.GetDataType();
    // A code the combo lacks leaves it without a selection.
    fields.dataType = ParseDataTypeText(DataTypeText(type));
    if (type == AttributeTypeEnumeration) {
        typeItem_ = ClassAttText(attribute_.GetEnumName());
        typeDetail_ = typeItem_;
    } else if (type == AttributeTypeObject) {
        typeItem_ = ClassAttText(attribute_.GetClassName());
        typeDetail_ = typeItem_;
    } else if (type == AttributeTypeReal) {
        typeDetail_ = ClassAttText(attribute_.GetQuantityTypeName());
    }
    quantityType_ = ClassAttText(attribute_.GetQuantityTypeName());
}

ClassAttControls ClassAttDlgRules::Controls() const
{
    const std::int32_t type = fields.dataType;
    const bool namesItem = type == AttributeTypeEnumeration || type == AttributeTypeObject;
    // A quantity type is written by either kind of edit; the names of an
    // enumeration or class only with every definition writable.
    const bool mayChoose = type == AttributeTypeReal ? editable_ || fullyWritable_ : fullyWritable_;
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
    controls.ok = !fullyWritable_ || !fields.name.empty();
    return controls;
}

ClassAttDlgRules::TypeState ClassAttDlgRules::CurrentType() const
{
    return {fields.dataType, typeItem_, typeDetail_, quantityType_};
}

void ClassAttDlgRules::RestoreType(const TypeState& state)
{
    fields.dataType = state.dataType;
    typeItem_ = state.typeItem;
    typeDetail_ = state.typeDetail;
    quantityType_ = state.quantityType;
}

ClassAttChooser ClassAttDlgRules::BeginSelect(std::int32_t pickedType)
{
    if (IsSelecting()) return ClassAttChooser::None;
    const TypeState before = CurrentType();
    fields.dataType = pickedType;
    const ClassAttChooser chooser = AttributeChooserOf(pickedType);
    if (chooser == ClassAttChooser::None) {
        typeItem_.clear();
        typeDetail_.clear();
        quantityType_.clear();
        return chooser;
    }
    beforePick_.reset();
    if (pickedType != before.dataType) beforePick_ = before;
    if (chooser == ClassAttChooser::QuantityType) typeDetail_ = quantityType_;
    selecting_ = chooser;
    return chooser;
}

std::wstring ClassAttDlgRules::ChooserPreset() const
{
    if (selecting_ == ClassAttChooser::QuantityType) return quantityType_;
    return beforePick_ ? std::wstring() : typeItem_;
}

void ClassAttDlgRules::EndSelect(const std::optional<std::wstring>& chosen)
{
    const ClassAttChooser chooser = std::exchange(selecting_, ClassAttChooser::None);
    const std::optional<TypeState> before = std::exchange(beforePick_, std::nullopt);
    if (chooser == ClassAttChooser::None) return;
    // A type whose choice was cancelled would be written with a name of
    // another kind, or with none.
    if (!chosen && before) {
        RestoreType(*before);
        return;
    }
    if (chooser == ClassAttChooser::QuantityType) {
        if (chosen && *chosen != quantityType_) {
            quantityType_ = *chosen;
            typeDetail_ = *chosen;
            CVXClassStore::AddRecentTypeName(chosen->c_str());
        }
        return;
    }
    if (chosen) {
        typeItem_ = *chosen;
        typeDetail_ = *chosen;
    }
    quantityType_.clear();
}
