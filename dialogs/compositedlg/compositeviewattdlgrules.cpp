/*
 * Holds what the dialog shows and edits, without touching a control. The constructor copies the
 * attribute's values; from then on the dialog changes the fields directly and asks Controls what
 * to enable after each change. Choosing a type is a bracket: BeginSelect names the chooser to run,
 * and EndSelect takes its answer. Both permissions are read once, at construction, and stay as
 * they were while the dialog is open.
 */
#include "dialogs/compositedlg/compositeviewattdlgrules.h"

#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/textref.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <utility>

namespace {

std::wstring CvAttText(const wchar_t* text) { return std::wstring(TextRef(text).view()); }

// Searches from the last definition back: categories "A", "B" and an empty one give "B". With no
// definitions, or only empty categories, the result is empty.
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
    // Without a primary definition, an enumeration or object type is shown with no name beside it.
    const COMCompositeViewAttribute* primary = attribute_.GetPrimaryDefinition();
    if (primary != nullptr && fields.dataType == AttributeTypeEnumeration) {
        typePick_.names.target = std::wstring(primary->EnumName.view());
        typePick_.names.detail = typePick_.names.target;
        typePick_.names.selectEnabled = fullyWritable_;
    } else if (primary != nullptr && fields.dataType == AttributeTypeObject) {
        typePick_.names.target = std::wstring(primary->ClassName.view());
        typePick_.names.detail = typePick_.names.target;
        typePick_.names.selectEnabled = fullyWritable_;
    } else if (fields.dataType == AttributeTypeReal) {
        typePick_.names.detail = CvAttText(attribute_.GetQuantityType());
    }
    // Loaded for every type, so that the chooser has its preset if the user turns to Real later.
    typePick_.names.quantityType = CvAttText(attribute_.GetQuantityType());
}

CvAttControls CompositeViewAttDlgRules::Controls() const
{
    CvAttControls controls;
    controls.name = fullyWritable_;
    controls.type = fullyWritable_;
    controls.multiplicity = fullyWritable_;
    // Off while a chooser is running, so that a second selection cannot start inside the first.
    controls.select = typePick_.names.selectEnabled && !IsSelecting();
    controls.description = editable_;
    // The route is written by either kind of edit.
    controls.route = fullyWritable_ || editable_;
    // An empty name blocks OK only where the name can be changed. With a locked name the user
    // could not fill it in, and the description could then not be saved.
    controls.ok = !fullyWritable_ || !fields.name.empty();
    return controls;
}

CvAttChooser CompositeViewAttDlgRules::BeginSelect(std::int32_t pickedType)
{
    return typePick_.Begin(fields.dataType, pickedType);
}

std::wstring CompositeViewAttDlgRules::ChooserPreset() const
{
    return typePick_.Selecting() == CvAttChooser::QuantityType ? typePick_.names.quantityType : std::wstring();
}

void CompositeViewAttDlgRules::EndSelect(const std::optional<std::wstring>& chosen)
{
    typePick_.End(fields.dataType, chosen);
}
