/*
 * Finds the row a route points at in the class form's list. The route is first broken into
 * attribute names, and the list is then searched name by name, expanding matches that lead to a
 * class so that the next name can be found among the rows below.
 */
#include "forms/classform/classformlocate.h"

#include "classstore/csclassattribute.h"
#include "forms/classform/classformrules.h"
#include "forms/itemform/dottednames.h"
#include "forms/treelist.h"
#include "platform/hresult.h"
#include "platform/nocase.h"
#include "viewsunits/route.h"

#include <algorithm>

std::optional<std::vector<std::wstring>> ClassFormLocateNames(const std::wstring& route)
{
    CRoute parsed;
    if (Failed(parsed.Parse(route.c_str()))) return std::nullopt;
    std::wstring joined;
    for (std::size_t i = 0; i < parsed.GetCount(); ++i) {
        if (i > 0) joined += L'.';
        joined += parsed[i].name.view();
    }
    // The step names are joined with dots and split again as one text, so a step whose own name
    // holds a dot can yield several names.
    return SplitDottedNames(joined);
}

namespace {

std::wstring_view ClassFormAttributeName(const CCSClassAttribute& attribute)
{
    const wchar_t* name = attribute.GetName();
    return name != nullptr ? std::wstring_view(name) : std::wstring_view();
}

bool LocateExpandsAt(const CCSClassAttribute& attribute)
{
    return attribute.IsRoleAttribute() || attribute.GetDataType() == AttributeTypeObject;
}

} // namespace

CTreeItem* LocateClassFormRow(CTreeList& list, const CVXClassStore& store, const std::vector<std::wstring>& names)
{
    CTreeItem* start = nullptr;
    CTreeItem* stop = nullptr;
    bool matched = false;
    for (const std::wstring& name : names) {
        // Read afresh for each name, because expanding the previous match has added rows.
        const std::vector<CTreeItem*> rows = list.VisibleRows();
        if (rows.empty()) return nullptr;
        auto at = std::find(rows.begin(), rows.end(), start);
        // The null start of the first search is not among the rows, so that search begins at the
        // top. With rows a, b, b1, c and start b, the search covers b1 and c.
        at = at == rows.end() ? rows.begin() : at + 1;
        stop = rows.back();
        for (; at < rows.end(); ++at) {
            const CCSClassAttribute* attribute = ClassFormRowAttribute(store, **at);
            if (attribute == nullptr || !vx::EqualNoCase(ClassFormAttributeName(*attribute), name)) continue;
            stop = *at;
            matched = true;
            if (LocateExpandsAt(*attribute)) {
                list.Expand(*at, true);
                start = *at;
            }
            break;
        }
    }
    // A later miss still moves the result. With plain attributes a, b, c and the names b, z, the
    // first search stops at b, the second runs to the end, and c is returned.
    return matched ? stop : nullptr;
}
