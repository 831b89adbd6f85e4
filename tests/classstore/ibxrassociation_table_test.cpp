/*
 * Pins the dispatch table that the association wrapper hands to automation callers. The table's
 * name, help text and interface id are compared one by one, and its members as lines of text in a
 * fixed order, so that a moved, renamed or renumbered member fails the test.
 */
#include "classstore/associationwrapperfixture.h"
#include "classstore/dispatchtabledescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace com = vx::com;

using AssociationDispatchTable = vxtest::AssociationWrapperTest;

TEST_F(AssociationDispatchTable, ListsTheTwentyMembersInInterfaceOrder)
{
    const auto wrapper = Wrap(Owns(s.Root()));
    const com::DispatchTable& table = wrapper->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXRAssociation");
    EXPECT_EQ(table.helpString, L"IBXRAssociation Interface");
    EXPECT_EQ(table.iid, IBXRAssociation::kIID);
    // Ten properties give twenty entries, since the put and the get of a property share one dispid
    // and differ in kind. The ids cannot be worked out from the position: 0x60020003 is not used,
    // so RoleName, the third property, has 0x60020004. The role properties take iRole before any
    // other argument, and the new value of a put is the last parameter and has no name, which
    // shows as "in: ". The two custom property members list the get first, the others the put.
    EXPECT_EQ(vxtest::DescribeDispatchTable(table),
              (std::vector<std::wstring>{
                  L"put Name 0x60020001 (in: ) Put Name",
                  L"get Name 0x60020001 (retval:pbstrName ) Get Name",
                  L"put Disciplines 0x60020002 (in: ) Set Disciplines (a vector of strings)",
                  L"get Disciplines 0x60020002 (retval:pDisciplines ) Get Disciplines (a vector of strings)",
                  L"put RoleName 0x60020004 (in:iRole in: ) Put Name",
                  L"get RoleName 0x60020004 (in:iRole retval:pbstrName ) Get Name",
                  L"put RoleMultiplicity 0x60020005 (in:iRole in: ) Put Multiplicity",
                  L"get RoleMultiplicity 0x60020005 (in:iRole retval:pbstrMultiplicity ) Get Multiplicity",
                  L"put RoleDisplayName 0x60020006 (in:iRole in: ) Put DisplayName",
                  L"get RoleDisplayName 0x60020006 (in:iRole retval:pbstrDisplayName ) Get DisplayName",
                  L"put RoleDescription 0x60020007 (in:iRole in: ) Put Description",
                  L"get RoleDescription 0x60020007 (in:iRole retval:pbstrDescription ) Get Description",
                  L"put RoleCategoryName 0x60020008 (in:iRole in: ) Put CategoryName",
                  L"get RoleCategoryName 0x60020008 (in:iRole retval:pbstrCategoryName ) Get CategoryName",
                  L"put RoleClassName 0x60020009 (in:iRole in: ) Put ClassName",
                  L"get RoleClassName 0x60020009 (in:iRole retval:pbstrClassName ) Get ClassName",
                  L"get RoleCustomProperty 0x6002000a (in:iRole in:Key retval:strVal ) Get a Custom Property",
                  L"put RoleCustomProperty 0x6002000a (in:iRole in:Key in: ) Set a Custom Property",
                  L"get RoleCustomProperties 0x6002000b (in:iRole retval:Properties ) Get all Custom Properties (value "
                  L"will be a 2xN matrix of string pairs)",
                  L"put RoleCustomProperties 0x6002000b (in:iRole in: ) Replace Custom Properties (value should be a "
                  L"2xN matrix of string pairs)",
              }));
}

} // namespace
