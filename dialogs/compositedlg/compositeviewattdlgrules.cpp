#include "dialogs/compositedlg/compositeviewattdlgrules.h"

#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/textref.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <utility>

namespace {

std::wstring CvAttText(const wchar_t* text) { return std::wstring(TextRef(text).view()); }

std::wstring CvAttLastCategory(const CCSCompositeViewAttribute& attribute)
{
    const auto& definitions = attribute.GetDefinitions();
    for (auto at = definitions.rbegin(); at != definitions.rend(); ++at) {
        if (!(*at)->CategoryName.IsEmpty()) return std::wstring((*at)->CategoryName.view());
    }
    return {};
}

} // namespace

CompositeViewAttDlgRules::CompositeViewAttDlgRules(CCSCompositeViewAttribute& attribute)
    : attribute_(attribute), editable_(attribute.CanEdit()), fullyWritable_(attribute.AllDefinitionsEditable())
{
    fields.name = CvAttText(attribute.GetName());
    fields.description = CvAttText(attribute.GetDescription());
    // "N" counts as many, as the model reads it; showing "1" would make any
    // OK turn the attribute single-valued.
    fields.multiple = IsMultiplicityMany(attribute.GetMultiplicity());
    fields.route = CvAttText(attribute.GetRoute());
    category_ = CvAttLastCategory(attribute);
    attribute.GetCustomProperties(customProperties_);
    LoadType();
}

void CompositeViewAttDlgRules::LoadType()
{
    // An unset type shows, and is written as, String.
    fields.dataType = ParseDataTypeText(DataTypeText(attribute_.GetDataType()));
    const COMCompositeViewAttribute* primary = attribute_.GetPrimaryDefinition();
    if (primary != nullptr && fields.dataType == AttributeTypeEnumeration) {
        typeTarget_ = std::wstring(primary->EnumName.view());
        typeDetail_ = typeTarget_;
        selectEnabled_ = fullyWritable_;
    } else if (primary != nullptr && fields.dataType == AttributeTypeObject) {
        typeTarget_ = std::wstring(primary->ClassName.view());
        typeDetail_ = typeTarget_;
        selectEnabled_ = fullyWritable_;
    } else if (fields.dataType == AttributeTypeReal) {
        typeDetail_ = CvAttText(attribute_.GetQuantityType());
    }
    quantityType_ = CvAttText(attribute_.GetQuantityType());
}

CvAttControls CompositeViewAttDlgRules::Controls() const
{
    CvAttControls controls;
    controls.name = fullyWritable_;
    controls.type = fullyWritable_;
    controls.multiplicity = fullyWritable_;
    controls.select = selectEnabled_ && !IsSelecting();
    controls.description = editable_;
    // The route is written by either kind of edit.
    controls.route = fullyWritable_ || editable_;
    controls.ok = !fullyWritable_ || !fields.name.empty();
    return controls;
}

CompositeViewAttDlgRules::TypeState CompositeViewAttDlgRules::CurrentType() const
{
    return {fields.dataType, typeTarget_, typeDetail_, quantityType_, selectEnabled_};
}

void CompositeViewAttDlgRules::RestoreType(const TypeState& state)
{
    fields.dataType = state.dataType;
    typeTarget_ = state.typeTarget;
    typeDetail_ = state.typeDetail;
    quantityType_ = state.quantityType;
    selectEnabled_ = state.selectEnabled;
}

CvAttChooser CompositeViewAttDlgRules::BeginSelect(std::int32_t pickedType)
{
    if (IsSelecting()) return CvAttChooser::None;
    const TypeState before = CurrentType();
    fields.dataType = pickedType;
    const CvAttChooser chooser = AttributeChooserOf(pickedType);
    if (chooser == CvAttChooser::None) {
        typeTarget_.clear();
        typeDetail_.clear();
        quantityType_.clear();
        selectEnabled_ = false;
        return chooser;
    }
    beforePick_.reset();
    if (pickedType != before.dataType) beforePick_ = before;
    if (chooser == CvAttChooser::QuantityType) typeDetail_ = quantityType_;
    selecting_ = chooser;
    return chooser;
}

std::wstring CompositeViewAttDlgRules::ChooserPreset() const
{
    return selecting_ == CvAttChooser::QuantityType ? quantityType_ : std::wstring();
}

void CompositeViewAttDlgRules::EndSelect(const std::optional<std::wstring>& chosen)
{
    const CvAttChooser chooser = std::exchange(selecting_, CvAttChooser::None);
    const std::optional<TypeState> before = std::exchange(beforePick_, std::nullopt);
    if (chooser == CvAttChooser::None) return;
    // A type whose choice was cancelled would be written with a name of
    // another kind, or with none.
    if (!chosen && before) {
        RestoreType(*before);
        return;
    }
    selectEnabled_ = true;
    if (chooser == CvAttChooser::QuantityType) {
        if (chosen && *chosen != quantityType_) {
            quantityType_ = *chosen;
            typeDetail_ = *chosen;
            CVXClassStore::AddRecentTypeName(chosen->c_str());
        }
        return;
    }
    if (chosen) {
        typeTarget_ = *chosen;
        typeDetail_ = *chosen;
    }
    quantityType_.clear();
}
