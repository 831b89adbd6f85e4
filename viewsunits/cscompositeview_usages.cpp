#include "viewsunits/cscompositeview.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"
#include "globalinclude/usageinfo.h"
#include "platform/format.h"

#include <string>

namespace {

constexpr wchar_t kImplementedBy[] = L"The class is implemented by composite view %ls";

} // namespace

void CCSCompositeView::AddClassUsage(const CCSClass& looked, CUsageInfo& usages) const
{
    const COMCompositeView* primary = GetPrimaryDefinition();
    if (primary == nullptr || store_ == nullptr || store_->FindClass(primary->ClassName.c_str()) != &looked) return;
    const CLocationObject location{ItemCompositeView, std::wstring(TextRef(GetName()).view()), L"", 0};
    usages.AddUsage(location, GetName(), vx::Format(kImplementedBy, GetName()));
}
