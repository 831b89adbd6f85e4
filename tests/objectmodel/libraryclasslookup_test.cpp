/*
 * Checks that a lookup over the classes of a library finds the first match by GUID or by name,
 * letter case aside, and sees classes added after it was built.
 */
#include "objectmodel/libraryclasslookup.h"
#include "objectmodel/omclass.h"
#include "objectmodel/omvxclasslibrary.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

vx::com::Guid GuidNumber(std::uint32_t n) { return {n, 0x2428, 0x11D5, {0xA6, 0xBE, 0, 0xA0, 0x24, 0x4B, 0xC6, 0xAA}}; }

COMClass& AddClass(COMVXClassLibrary& library, const wchar_t* name, const vx::com::Guid& guid)
{
    auto& added = library.Classes.emplace_back(std::make_unique<COMClass>(&library));
    added->Name = OwnedString(name);
    added->PrimaryGUID = guid;
    return *added;
}

// As a scan of the class list in order would answer, also for classes added
// after the first question.
TEST(LibraryClassLookup, FindsTheFirstClassOfANameOrGuid)
{
    COMVXClassLibrary library;
    COMClass& pump = AddClass(library, L"Pump", GuidNumber(1));
    COMClass& unnamed = AddClass(library, nullptr, GuidNumber(2));
    LibraryClassLookup lookup(library);
    EXPECT_EQ(lookup.ByName(L"PUMP"), &pump);
    EXPECT_EQ(lookup.ByName(L"Pumps"), nullptr);

    // Repeats both the name and the GUID of the first class, so an index that let later entries
    // replace earlier ones would fail below.
    AddClass(library, L"pump", GuidNumber(1));
    COMClass& tank = AddClass(library, L"Tank", GuidNumber(3));
    AddClass(library, nullptr, GuidNumber(4));
    COMClass& empty = AddClass(library, L"", GuidNumber(5));

    EXPECT_EQ(lookup.ByName(L"pump"), &pump);
    EXPECT_EQ(lookup.ByGuid(GuidNumber(1)), &pump);
    EXPECT_EQ(lookup.ByName(L"tANK"), &tank);
    EXPECT_EQ(lookup.ByGuid(GuidNumber(3)), &tank);
    // Null and empty are different names here: null finds the class without a name, the empty
    // string the one added last.
    EXPECT_EQ(lookup.ByName(nullptr), &unnamed);
    EXPECT_EQ(lookup.ByName(L""), &empty);
    EXPECT_EQ(lookup.ByGuid(GuidNumber(9)), nullptr);
}

} // namespace
