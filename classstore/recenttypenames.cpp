#include "classstore/vxclassstore.h"

#include "globalinclude/ownedstringarray.h"

namespace {

// Shared by every store and dialog of the process; all of them run on the one
// user-interface thread.
OwnedStringArray g_RecentTypeNames;

} // namespace

void CVXClassStore::AddRecentTypeName(const wchar_t* name)
{
    AddRecent(g_RecentTypeNames, name);
}

void CVXClassStore::GetRecentTypeNames(OwnedStringArray& list)
{
    for (const OwnedString& name : g_RecentTypeNames) list.Add(name);
}

void CVXClassStore::ClearRecentTypeNames() { g_RecentTypeNames.Free(); }
