#include "classstore/definitionlibrary.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"

const wchar_t* CCSClassViewBinding::GetMappedCompositeAttribute(const wchar_t* name) const
{
    const COMClassViewMapping* taken = nullptr;
    for (const COMClassViewBinding* definition : GetDefinitions()) {
        for (const auto& mapping : definition->Mappings) {
            // A name mapped twice in one definition reads back as its later
            // mapping, so the later one is the mapping in force.
            if (StringEqualNoCase(mapping->From.c_str(), name)) taken = mapping.get();
        }
    }
    if (taken == nullptr || taken->To.IsEmpty()) return nullptr;
    return taken->To.c_str();
}

const wchar_t* CCSClassViewBinding::GetMappingTarget(const CCSClassViewAttribute& attribute,
                                                     const COMVXClassLibrary* library, bool allDefinitions) const
{
    const COMClassViewMapping* taken = nullptr;
    for (const COMClassViewBinding* definition : GetDefinitions()) {
        if (!allDefinitions && IsInCompiledLibrary(*definition) && LibraryOf(*definition) != library) continue;
        for (const auto& mapping : definition->Mappings) {
            if (StringEqualNoCase(mapping->From.c_str(), attribute.GetName())) taken = mapping.get();
        }
    }
    if (taken == nullptr) return nullptr;
    return taken->To.IsEmpty() ? L"" : taken->To.c_str();
}
