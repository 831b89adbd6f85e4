#include "viewsunits/cscompositeview.h"

#include "classstore/checkscope.h"
#include "classstore/csclass.h"
#include "classstore/itemnamerules.h"
#include "globalinclude/reportinfo.h"

#include <string>

void CCSCompositeView::Check(CReportInfo& list, bool, const COMVXClassLibrary* library, bool force) const
{
    if (!IsInCheckScope(GetDefinitions(), library, force)) return;
    const CLocationObject location{ItemCompositeView, GetName() != nullptr ? GetName() : L"", L"", 0};
    std::wstring error;
    if (!ValidateItemName(GetName(), error)) list.AddReport(0, location, GetName(), error);
    const COMCompositeView* primary = GetPrimaryDefinition();
    const wchar_t* className = primary != nullptr ? primary->ClassName.c_str() : nullptr;
    if (className == nullptr || *className == L'\0') {
        list.AddReport(50, location, GetName());
    } else if (store_ == nullptr || store_->FindClass(className) == nullptr) {
        list.AddReport(51, location, GetName(), className);
    }
}
