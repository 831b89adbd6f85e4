/*
 * Finds classes through hash maps that are brought up to date at the start of each lookup.
 */
#include "objectmodel/libraryclasslookup.h"

#include "objectmodel/omvxclasslibrary.h"

// Relies on the class list growing only at its end, since indexed_ never goes back. emplace leaves
// an existing key alone, so the first class of a GUID or name wins.
void LibraryClassLookup::CatchUp()
{
    const auto& classes = library_.Classes;
    for (; indexed_ < classes.size(); ++indexed_) {
        COMClass* cls = classes[indexed_].get();
        byGuid_.emplace(cls->PrimaryGUID, cls);
        if (cls->Name.IsNull()) {
            if (firstUnnamed_ == nullptr) firstUnnamed_ = cls;
        } else {
            byName_.emplace(cls->Name, cls);
        }
    }
}

COMClass* LibraryClassLookup::ByGuid(const vx::com::Guid& guid)
{
    CatchUp();
    const auto found = byGuid_.find(guid);
    return found != byGuid_.end() ? found->second : nullptr;
}

COMClass* LibraryClassLookup::ByName(const wchar_t* name)
{
    CatchUp();
    if (name == nullptr) return firstUnnamed_;
    const auto found = byName_.find(std::wstring_view(name));
    return found != byName_.end() ? found->second : nullptr;
}
