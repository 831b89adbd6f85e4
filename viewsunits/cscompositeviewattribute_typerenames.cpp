#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/definitionlibrary.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/cscompositeview.h"

namespace {

constexpr wchar_t kEnumerationInClassStore[] = L"WARNING: Unable to correct Enumeration Name of Composite View "
                                               L"attribute %ls::%ls - it is definied in the Class Store (%ls)\n";
constexpr wchar_t kCorrectingEnumeration[] = L"Correcting Enumeration Name of Composite View attribute %ls::%ls\n";
constexpr wchar_t kQuantityTypeInClassStore[] =
    L"WARNING: Unable to update Quantity Type of attribute %ls::%ls - it is defined in the Class Store %ls\n";
constexpr wchar_t kUpdatingQuantityType[] = L"Updating Quantity Type of attribute %ls::%ls\n";

} // namespace

void CCSCompositeViewAttribute::OnEnumerationRenamed(const wchar_t* oldName, const wchar_t* newName)
{
    COMCompositeViewAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr || !StringEqualNoCase(primary->EnumName.c_str(), oldName)) return;
    CVXBXRModule& module = CVXBXRModule::Instance();
    const wchar_t* viewName = view_ != nullptr ? view_->GetName() : nullptr;
    if (IsInCompiledLibrary(*primary)) {
        module.LogMessage(LogSeverity::Warning, kEnumerationInClassStore, viewName, GetName(),
                          LibraryOf(*primary)->Name);
        return;
    }
    module.LogMessage(LogSeverity::Progress, kCorrectingEnumeration, viewName, GetName());
    primary->EnumName.Assign(newName);
    primary->SetModified(true);
}

// Every definition that holds the old name follows, not only the primary: an
// extension that gives the effective quantity type would otherwise name one
// that no longer exists.
void CCSCompositeViewAttribute::OnQuantityTypeRenamed(const wchar_t* oldName, const wchar_t* newName)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    const wchar_t* viewName = view_ != nullptr ? view_->GetName() : nullptr;
    for (COMCompositeViewAttribute* definition : GetDefinitions()) {
        if (definition->QuantityType.IsNull() && definition != GetPrimaryDefinition()) continue;
        if (!StringEqualNoCase(definition->QuantityType.c_str(), oldName)) continue;
        if (IsInCompiledLibrary(*definition)) {
            module.LogMessage(LogSeverity::Warning, kQuantityTypeInClassStore, viewName, GetName(),
                              LibraryOf(*definition)->Name);
            continue;
        }
        module.LogMessage(LogSeverity::Progress, kUpdatingQuantityType, viewName, GetName());
        definition->QuantityType.Assign(newName);
        definition->SetModified(true);
    }
}
