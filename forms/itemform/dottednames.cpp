/*
 * Cuts a path at each dot, so n dots give n + 1 names.
 */
#include "forms/itemform/dottednames.h"

std::vector<std::wstring> SplitDottedNames(std::wstring_view path)
{
    std::vector<std::wstring> names;
    std::size_t start = 0;
    for (std::size_t dot = path.find(L'.'); dot != std::wstring_view::npos; dot = path.find(L'.', start)) {
        names.emplace_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    // An empty path still gives one empty name.
    names.emplace_back(path.substr(start));
    return names;
}
