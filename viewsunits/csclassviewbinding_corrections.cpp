/*
 * Keeps a class view binding in step when a view or an attribute that it names is renamed. A view
 * rename first writes the new name into the definitions and then renames the binding, because the
 * binding's name is formed from the names in the primary. An attribute rename changes one end of
 * the matching mappings and leaves the binding's name alone.
 */
#include "classstore/definitionlibrary.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/csclassviewbinding.h"

#include <string>

namespace {

// Every definition names the new view when the primary names the old one;
// false, changing nothing, when it does not. The binding is then to take the
// name formed from its views.
bool CorrectViewName(const CCSClassViewBinding& binding, OwnedString COMClassViewBinding::*field,
                     const wchar_t* oldName, const wchar_t* newName)
{
    const COMClassViewBinding* primary = binding.GetPrimaryDefinition();
    // The primary alone decides. The name an extension holds is not compared, and it is
    // overwritten along with the others.
    if (primary == nullptr || !StringEqualNoCase((primary->*field).c_str(), oldName)) return false;
    for (COMClassViewBinding* definition : binding.GetDefinitions()) {
        (definition->*field).Assign(newName);
        MarkDefinitionChanged(*definition);
    }
    return true;
}

void CorrectMappingEnds(const CCSClassViewBinding& binding, OwnedString COMClassViewMapping::*end,
                        const wchar_t* oldName, const wchar_t* newName)
{
    for (COMClassViewBinding* definition : binding.GetDefinitions()) {
        for (const auto& mapping : definition->Mappings) {
            // Each match is changed, also a repeated mapping and one with an empty target, so that
            // a cancelled mapping stays cancelled under the new name.
            if (!StringEqualNoCase(((*mapping).*end).c_str(), oldName)) continue;
            ((*mapping).*end).Assign(newName);
            MarkDefinitionChanged(*definition);
        }
    }
}

} // namespace

void CCSClassViewBinding::CorrectClassViewName(const wchar_t* oldName, const wchar_t* newName)
{
    // The new name is formed from the primary, so the correction has to come first. If the rename
    // is refused, the definitions keep the corrected view name.
    if (CorrectViewName(*this, &COMClassViewBinding::ClassViewName, oldName, newName)) AllowRefusal(RebuildName());
}

void CCSClassViewBinding::CorrectClassViewNameBesideNamesakes(const wchar_t* oldName, const wchar_t* newName)
{
    if (!CorrectViewName(*this, &COMClassViewBinding::ClassViewName, oldName, newName)) return;
    const std::wstring name = NameFromPrimary();
    AllowRefusal(RenameBesideNamesakes(name.c_str()));
}

void CCSClassViewBinding::CorrectCompositeName(const wchar_t* oldName, const wchar_t* newName)
{
    if (CorrectViewName(*this, &COMClassViewBinding::CompositeName, oldName, newName)) AllowRefusal(RebuildName());
}

void CCSClassViewBinding::CorrectClassViewAttributeName(const wchar_t* oldName, const wchar_t* newName)
{
    CorrectMappingEnds(*this, &COMClassViewMapping::From, oldName, newName);
}

void CCSClassViewBinding::CorrectCompositeAttributeName(const wchar_t* oldName, const wchar_t* newName)
{
    CorrectMappingEnds(*this, &COMClassViewMapping::To, oldName, newName);
}
