/*
 * Keeps the type names held by a composite view attribute in step when an enumeration or a
 * quantity type is renamed. An enumeration name is corrected in the primary definition alone, a
 * quantity type name in the other definitions too. CorrectDefinitionName does the work and gets
 * the texts for both outcomes.
 */
#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/correctdefinitionname.h"
#include "viewsunits/cscompositeview.h"

namespace {

// The placeholders are filled in order: view name, attribute name and, in the warning only, the
// Class Store.
constexpr NameCorrectionTexts kEnumerationTexts{
    L"Correcting Enumeration Name of Composite View attribute %ls::%ls\n",
    L"WARNING: Unable to correct Enumeration Name of Composite View attribute %ls::%ls - it is definied in the Class "
    L"Store (%ls)\n"};
constexpr NameCorrectionTexts kQuantityTypeTexts{
    L"Updating Quantity Type of attribute %ls::%ls\n",
    L"WARNING: Unable to update Quantity Type of attribute %ls::%ls - it is defined in the Class Store %ls\n"};

} // namespace

void CCSCompositeViewAttribute::OnEnumerationRenamed(const wchar_t* oldName, const wchar_t* newName)
{
    COMCompositeViewAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr) return;
    const wchar_t* viewName = view_ != nullptr ? view_->GetName() : nullptr;
    CorrectDefinitionName(*primary, &COMCompositeViewAttribute::EnumName, oldName, newName, kEnumerationTexts,
                          viewName, GetName());
}

// Every definition that holds the old name follows, not only the primary: an
// extension that gives the effective quantity type would otherwise name one
// that no longer exists.
void CCSCompositeViewAttribute::OnQuantityTypeRenamed(const wchar_t* oldName, const wchar_t* newName)
{
    const wchar_t* viewName = view_ != nullptr ? view_->GetName() : nullptr;
    for (COMCompositeViewAttribute* definition : GetDefinitions()) {
        // A null quantity type outside the primary means that definition gives none, so there is
        // no name to correct.
        if (definition->QuantityType.IsNull() && definition != GetPrimaryDefinition()) continue;
        CorrectDefinitionName(*definition, &COMCompositeViewAttribute::QuantityType, oldName, newName,
                              kQuantityTypeTexts, viewName, GetName());
    }
}
