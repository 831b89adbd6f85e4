/*
 * Reports an invalid name and an unset or unknown class of the composite view, then has each
 * attribute check itself. Nothing is reported when the definitions fall outside the requested
 * scope.
 */
#include "viewsunits/cscompositeview.h"

#include "classstore/checkscope.h"
#include "classstore/csclass.h"
#include "classstore/itemnamerules.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/stringhelpers.h"

#include <string>

void CCSCompositeView::Check(CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const
{
    if (!IsInCheckScope(GetDefinitions(), library, force)) return;
    // The name may be null, and a wide string cannot be built from null.
    const CLocationObject location{ItemCompositeView, GetName() != nullptr ? GetName() : L"", L"", 0};
    std::wstring error;
    if (!ValidateItemName(GetName(), error)) list.AddReport(CheckMessageId::InvalidName, location, GetName(), error);
    const COMCompositeView* primary = GetPrimaryDefinition();
    const wchar_t* className = primary != nullptr ? primary->ClassName.c_str() : nullptr;
    // A view without a primary counts as having no class set; without a store, a class that is
    // named is reported as missing.
    if (IsEmptyText(className)) {
        list.AddReport(CheckMessageId::CompositeViewClassNotSet, location, GetName());
    } else if (store_ == nullptr || store_->FindClass(className) == nullptr) {
        list.AddReport(CheckMessageId::CompositeViewClassMissing, location, GetName(), className);
    }
    for (const auto& attribute : attributes_) attribute->Check(list, showWarnings, library, force);
}
