#include "globalinclude/stringhelpers.h"
#include "platform/guid.h"
#include "viewsunits/csclassviewbinding.h"

#include <string>

EditResult CCSClassViewBinding::SetName(const wchar_t* name)
{
    if (StringEqualNoCase(GetName(), name)) return EditResult::Unchanged;
    return Rename(name);
}

EditResult CCSClassViewBinding::RebuildName()
{
    const COMClassViewBinding* primary = GetPrimaryDefinition();
    if (primary == nullptr) return EditResult::Unchanged;
    std::wstring name;
    if (primary->ClassViewName.IsEmpty() || primary->CompositeName.IsEmpty()) {
        name = vx::com::GuidToText(GetGUID());
    } else {
        name = primary->ClassViewName.view();
        name += L"::";
        name += primary->CompositeName.view();
    }
    return Rename(name.c_str());
}
