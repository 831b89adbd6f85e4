#include "classstore/definitionlibrary.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"

#include <span>

namespace {

// The last mapping from the name over every mapping of the definitions that
// count. A name mapped twice in one definition reads back as its later
// mapping, so the later one is the mapping in force.
template <class Counts>
const COMClassViewMapping* LastMappingFrom(std::span<COMClassViewBinding* const> definitions, const wchar_t* name,
                                           Counts counts)
{
    const COMClassViewMapping* taken = nullptr;
    for (const COMClassViewBinding* definition : definitions) {
        if (!counts(*definition)) continue;
        for (const auto& mapping : definition->Mappings) {
            if (StringEqualNoCase(mapping->From.c_str(), name)) taken = mapping.get();
        }
    }
    return taken;
}

} // namespace

const wchar_t* CCSClassViewBinding::GetMappedCompositeAttribute(const wchar_t* name) const
{
    const COMClassViewMapping* taken =
        LastMappingFrom(GetDefinitions(), name, [](const COMClassViewBinding&) { return true; });
    if (taken == nullptr || taken->To.IsEmpty()) return nullptr;
    return taken->To.c_str();
}

const wchar_t* CCSClassViewBinding::GetMappingTarget(const CCSClassViewAttribute& attribute,
                                                     const COMVXClassLibrary* library, bool allDefinitions) const
{
    const COMClassViewMapping* taken =
        LastMappingFrom(GetDefinitions(), attribute.GetName(), [&](const COMClassViewBinding& definition) {
            return allDefinitions || !IsInCompiledLibrary(definition) || LibraryOf(definition) == library;
        });
    if (taken == nullptr) return nullptr;
    return taken->To.IsEmpty() ? L"" : taken->To.c_str();
}
