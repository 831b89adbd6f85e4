/*
 * Collects the sources whose mapping to a composite view attribute is still in force, by checking
 * each candidate against the mappings of the whole binding.
 */
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "viewsunits/csclassviewbinding.h"

#include <cstddef>

void CCSClassViewBinding::GetAttributesMappedTo(const wchar_t* compositeAttribute, std::vector<std::wstring>& out) const
{
    const auto& definitions = GetDefinitions();
    for (std::size_t i = definitions.size(); i-- > 0;) {
        for (const auto& mapping : definitions[i]->Mappings) {
            if (!StringEqualNoCase(mapping->To.c_str(), compositeAttribute)) continue;
            // A later definition may have mapped the source elsewhere.
            const wchar_t* from = mapping->From.c_str();
            // With A to X in one definition and A to Y in a later one, a search for X meets A, but
            // the lookup gives Y.
            if (StringEqualNoCase(GetMappedCompositeAttribute(from), compositeAttribute)) {
                out.emplace_back(TextRef(from).view());
            }
        }
    }
}
