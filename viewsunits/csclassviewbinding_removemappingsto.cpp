/*
 * Ends every mapping of the binding to one composite view attribute in two passes. Mappings in
 * writable libraries are erased; those still in effect through read-only libraries are cancelled
 * by an entry with an empty target in the editable definition.
 */
#include "classstore/definitionlibrary.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "viewsunits/csclassviewbinding.h"

#include <memory>
#include <string>
#include <vector>

void CCSClassViewBinding::RemoveMappingsTo(const wchar_t* to)
{
    for (COMClassViewBinding* definition : GetDefinitions()) {
        if (IsLibraryReadOnly(LibraryOf(*definition))) continue;
        const auto removed = std::erase_if(
            definition->Mappings, [to](const auto& mapping) { return StringEqualNoCase(mapping->To.c_str(), to); });
        if (removed != 0) definition->SetModified(true);
    }
    // Holds copies of the names. With A mapped to X in a read-only library, A is collected here
    // and the editable definition gets A with an empty target.
    std::vector<std::wstring> stillMapped;
    for (const COMClassViewBinding* definition : GetDefinitions()) {
        for (const auto& mapping : definition->Mappings) {
            const wchar_t* from = mapping->From.c_str();
            if (StringEqualNoCase(GetMappedCompositeAttribute(from), to)) stillMapped.emplace_back(TextRef(from).view());
        }
    }
    if (stillMapped.empty()) return;
    COMClassViewBinding* editable = GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr) return;
    for (const std::wstring& from : stillMapped) {
        // Two definitions may have supplied the same name; the lookup then already sees the first
        // cancellation.
        if (!StringEqualNoCase(GetMappedCompositeAttribute(from.c_str()), to)) continue;  // cancelled already
        editable->Mappings.push_back(std::make_unique<COMClassViewMapping>(from.c_str(), L""));
    }
    editable->SetModified(true);
}
