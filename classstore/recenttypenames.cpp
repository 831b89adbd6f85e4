#include "classstore/vxclassstore.h"

#include "globalinclude/stringhelpers.h"

namespace {

// Positions 0 to 20.
constexpr std::size_t kMaxRecentTypeNames = 21;

// Shared by every store and dialog of the process; all of them run on the one
// user-interface thread.
OwnedStringArray g_RecentTypeNames;

} // namespace

void CVXClassStore::AddRecentTypeName(const wchar_t* name)
{
    if (IsEmptyText(name)) return;
    g_RecentTypeNames.InsertAt(0, OwnedString(name));
    for (std::size_t at = g_RecentTypeNames.size() - 1; at >= 1; --at) {
        if (at >= kMaxRecentTypeNames || StringEqualNoCase(g_RecentTypeNames[at].c_str(), name)) {
            g_RecentTypeNames.RemoveAt(at);
        }
    }
}

void CVXClassStore::GetRecentTypeNames(OwnedStringArray& list)
{
    for (const OwnedString& name : g_RecentTypeNames) list.Add(name);
}

void CVXClassStore::ClearRecentTypeNames() { g_RecentTypeNames.Free(); }
