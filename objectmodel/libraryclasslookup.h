#pragma once

#include "globalinclude/ownedstring.h"
#include "platform/guid.h"
#include "platform/hashnocase.h"
#include "platform/nocase.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

class COMClass;
class COMVXClassLibrary;

// Finds the class that a "ClassAttributes" block belongs to. Large libraries
// hold tens of thousands of classes, so a scan per block would make reading
// quadratic; the maps catch up with the library's class list as it grows and
// keep the first class of a GUID or name, as a scan in list order would. They
// are hashed, since a sorted map's search grew with the library.
class LibraryClassLookup {
public:
    explicit LibraryClassLookup(const COMVXClassLibrary& library) : library_(library) {}

    COMClass* ByGuid(const vx::com::Guid& guid);
    // A null name finds the first class without a name.
    COMClass* ByName(const wchar_t* name);

private:
    // Transparent, so that a lookup by name copies nothing. A key shares the
    // characters of the class's name.
    struct NoCaseHash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view name) const { return static_cast<std::size_t>(vx::HashNoCase(name)); }
        std::size_t operator()(const OwnedString& name) const { return (*this)(name.view()); }
    };
    struct NoCaseEqual {
        using is_transparent = void;
        bool operator()(std::wstring_view a, std::wstring_view b) const { return vx::EqualNoCase(a, b); }
        bool operator()(const OwnedString& a, const OwnedString& b) const { return (*this)(a.view(), b.view()); }
        bool operator()(std::wstring_view a, const OwnedString& b) const { return (*this)(a, b.view()); }
        bool operator()(const OwnedString& a, std::wstring_view b) const { return (*this)(a.view(), b); }
    };

    void CatchUp();

    const COMVXClassLibrary& library_;
    std::size_t indexed_ = 0;
    std::unordered_map<vx::com::Guid, COMClass*, vx::com::GuidHash> byGuid_;
    std::unordered_map<OwnedString, COMClass*, NoCaseHash, NoCaseEqual> byName_;
    COMClass* firstUnnamed_ = nullptr;
};
