/*
 * Renames the binding, either to a given name or to the one its primary definition yields. Names
 * that differ just in case count as equal in SetName, so "pump" to "Pump" changes nothing.
 */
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
    const std::wstring name = NameFromPrimary();
    return name.empty() ? EditResult::Unchanged : Rename(name.c_str());
}

std::wstring CCSClassViewBinding::NameFromPrimary() const
{
    const COMClassViewBinding* primary = GetPrimaryDefinition();
    if (primary == nullptr) return {};
    // With both names set, "Pump" and "Flow" give "Pump::Flow"; if either is empty, the GUID text
    // stands in.
    if (primary->ClassViewName.IsEmpty() || primary->CompositeName.IsEmpty()) return vx::com::GuidToText(GetGUID());
    std::wstring name(primary->ClassViewName.view());
    name += L"::";
    name += primary->CompositeName.view();
    return name;
}
