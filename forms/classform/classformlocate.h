#pragma once

#include <optional>
#include <string>
#include <vector>

class CTreeItem;
class CTreeList;
class CVXClassStore;

// The attribute names a located route passes, first step first; none when
// the text does not parse as a route.
std::optional<std::vector<std::wstring>> ClassFormLocateNames(const std::wstring& route);

// Walks the list's rows for the names: each is searched from the start row
// down (A-Z folded); an object-typed or role match is expanded and the next
// search starts below it, a match of another type leaves the start row. The
// row where the last search stopped (its match, or the last row) is the
// result; null when no name matched: a form that shows none of the route
// leaves its rows alone.
CTreeItem* LocateClassFormRow(CTreeList& list, const CVXClassStore& store, const std::vector<std::wstring>& names);
