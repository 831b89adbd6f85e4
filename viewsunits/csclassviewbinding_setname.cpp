#include "globalinclude/stringhelpers.h"
#include "viewsunits/csclassviewbinding.h"

std::wstring CCSClassViewBinding::BuildName() const
{
    const COMClassViewBinding* primary = GetPrimaryDefinition();
    if (primary == nullptr) return GetName() != nullptr ? std::wstring(GetName()) : std::wstring();
    std::wstring name(primary->ClassViewName.view());
    name += L"::";
    name += primary->CompositeName.view();
    return name;
}

EditResult CCSClassViewBinding::SetName(const wchar_t* name)
{
    if (StringEqualNoCase(GetName(), name)) return EditResult::Unchanged;
    return Rename(name);
}

void CCSClassViewBinding::CorrectClassViewName(const wchar_t* oldName, const wchar_t* newName)
{
    const COMClassViewBinding* primary = GetPrimaryDefinition();
    if (primary == nullptr || !StringEqualNoCase(primary->ClassViewName.c_str(), oldName)) return;
    for (COMClassViewBinding* definition : GetDefinitions()) {
        definition->ClassViewName.Assign(newName);
        MarkDefinitionChanged(*definition);
    }
    AllowRefusal(Rename(BuildName().c_str()));
}
