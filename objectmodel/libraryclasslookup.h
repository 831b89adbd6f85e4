#pragma once

#include "platform/guid.h"
#include "platform/nocase.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

class COMClass;
class COMVXClassLibrary;

// Finds the class that a "ClassAttributes" block belongs to. Large libraries
// hold tens of thousands of classes, so a scan per block would make reading
// quadratic; the maps catch up with the library's class list as it grows and
// keep the first class of a GUID or name, as a scan in list order would.
class LibraryClassLookup {
public:
    explicit LibraryClassLookup(const COMVXClassLibrary& library) : library_(library) {}

    COMClass* ByGuid(const vx::com::Guid& guid);
    // A null name finds the first class without a name.
    COMClass* ByName(const wchar_t* name);

private:
    // Transparent, so that a lookup by name copies nothing.
    struct NoCaseLess {
        using is_transparent = void;
        bool operator()(std::wstring_view a, std::wstring_view b) const { return vx::CompareNoCase(a, b) < 0; }
    };

    void CatchUp();

    const COMVXClassLibrary& library_;
    std::size_t indexed_ = 0;
    std::map<vx::com::Guid, COMClass*> byGuid_;
    std::map<std::wstring, COMClass*, NoCaseLess> byName_;
    COMClass* firstUnnamed_ = nullptr;
};
