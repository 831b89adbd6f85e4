#include "classstore/definitionlibrary.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

namespace {

struct CorrectionTexts {
    const wchar_t* corrected;
    const wchar_t* inClassStore;
};

constexpr CorrectionTexts kClassViewTexts{
    L"Correcting Class View Name of Class View attribute %ls::%ls\n",
    L"WARNING: Unable to correct Class View Name of Class View attribute %ls::%ls - it is defined in Class Store %ls\n"};
constexpr CorrectionTexts kEnumerationTexts{
    L"Correcting Enumeration Name of Class View attribute %ls::%ls\n",
    L"WARNING: Unable to correct Enumeration Name of Class View attribute %ls::%ls - it is defined in Class Store "
    L"%ls\n"};
constexpr CorrectionTexts kQuantityTypeTexts{
    L"Updating Quantity Type of attribute %ls::%ls\n",
    L"WARNING: Unable to update Quantity Type of attribute %ls::%ls - it is defined in the Class Store %ls\n"};

// A definition that names the old item names the new one; a class store is
// never written, so its definition only gets the warning.
void CorrectDefinition(const CCSClassViewAttribute& attribute, COMClassViewAttribute& definition,
                       OwnedString COMClassViewAttribute::*field, const wchar_t* oldName, const wchar_t* newName,
                       const CorrectionTexts& texts)
{
    if (!StringEqualNoCase((definition.*field).c_str(), oldName)) return;
    CVXBXRModule& module = CVXBXRModule::Instance();
    const CCSClassView* view = attribute.GetClassView();
    const wchar_t* viewName = view != nullptr ? view->GetName() : nullptr;
    if (IsInCompiledLibrary(definition)) {
        module.LogMessage(LogSeverity::Warning, texts.inClassStore, viewName, attribute.GetName(),
                          LibraryOf(definition)->Name);
        return;
    }
    module.LogMessage(LogSeverity::Progress, texts.corrected, viewName, attribute.GetName());
    (definition.*field).Assign(newName);
    definition.SetModified(true);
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
        if (definition->QuantityType.IsEmpty()) continue;
        CorrectDefinition(*this, *definition, &COMClassViewAttribute::QuantityType, oldName, newName,
                          kQuantityTypeTexts);
    }
}
