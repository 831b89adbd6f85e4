/*
 * Carries the rename of a class view, an enumeration or a quantity type into a class view
 * attribute that refers to it by name. Each method picks the definitions to look at and hands them
 * to one helper, together with the field to correct and a pair of message texts. Class view and
 * enumeration names are corrected in the primary definition alone, quantity types in the
 * definitions that have one.
 */
#include "classstore/correctdefinitionname.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

namespace {

constexpr NameCorrectionTexts kClassViewTexts{
    L"Correcting Class View Name of Class View attribute %ls::%ls\n",
    L"WARNING: Unable to correct Class View Name of Class View attribute %ls::%ls - it is defined in Class Store %ls\n"};
constexpr NameCorrectionTexts kEnumerationTexts{
    L"Correcting Enumeration Name of Class View attribute %ls::%ls\n",
    L"WARNING: Unable to correct Enumeration Name of Class View attribute %ls::%ls - it is defined in Class Store "
    L"%ls\n"};
constexpr NameCorrectionTexts kQuantityTypeTexts{
    L"Updating Quantity Type of attribute %ls::%ls\n",
    L"WARNING: Unable to update Quantity Type of attribute %ls::%ls - it is defined in the Class Store %ls\n"};

void CorrectDefinition(const CCSClassViewAttribute& attribute, COMClassViewAttribute& definition,
                       OwnedString COMClassViewAttribute::*field, const wchar_t* oldName, const wchar_t* newName,
                       const NameCorrectionTexts& texts)
{
    const CCSClassView* view = attribute.GetClassView();
    // An attribute without a view is still corrected; the view name is then passed on as null.
    const wchar_t* viewName = view != nullptr ? view->GetName() : nullptr;
    CorrectDefinitionName(definition, field, oldName, newName, texts, viewName, attribute.GetName());
}

} // namespace

void CCSClassViewAttribute::CorrectClassViewName(const wchar_t* oldName, const wchar_t* newName)
{
    COMClassViewAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr) return;
    CorrectDefinition(*this, *primary, &COMClassViewAttribute::ClassViewName, oldName, newName, kClassViewTexts);
}

void CCSClassViewAttribute::CorrectEnumerationName(const wchar_t* oldName, const wchar_t* newName)
{
    COMClassViewAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr) return;
    CorrectDefinition(*this, *primary, &COMClassViewAttribute::EnumName, oldName, newName, kEnumerationTexts);
}

// Extensions may name a quantity type too, and the last one that does gives
// the effective value: every definition that names the old one follows.
void CCSClassViewAttribute::CorrectQuantityTypeName(const wchar_t* oldName, const wchar_t* newName)
{
    for (COMClassViewAttribute* definition : GetDefinitions()) {
        // A definition without a quantity type has nothing that could follow the rename. Skipping
        // it also keeps an empty oldName from matching it and filling the field in.
        if (definition->QuantityType.IsEmpty()) continue;
        CorrectDefinition(*this, *definition, &COMClassViewAttribute::QuantityType, oldName, newName,
                          kQuantityTypeTexts);
    }
}
