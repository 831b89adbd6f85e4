/*
 * Pins the dispatch tables that the class view wrapper and its attribute wrapper hand out:
 * interface name, help string, IID and the ordered list of members. Both tests wrap an object from
 * the fixture, take its table and have the members turned into one text line apiece, which are
 * compared as a whole vector. A member that is added, removed, renamed, renumbered or reordered
 * therefore fails the test. COM clients can bind to a member id in advance, so a changed id could
 * break them without any compile error.
 */
#include "classstore/dispatchtabledescription.h"
#include "viewsunits/classviewwrapperfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace com = vx::com;

using ClassViewDispatchTables = vxtest::ClassViewWrapperTest;

// Four put and get pairs give eight lines, Attributes and BoundCompositeViews are getters alone,
// four lines are methods, and the two custom property pairs give the rest: 8 + 2 + 4 + 4 = 18.
TEST_F(ClassViewDispatchTables, TheViewListsItsEighteenMembersInInterfaceOrder)
{
    // The test keeps a reference to the table but not the wrapper, so the table has to outlive
    // whatever WrapView returns.
    const com::DispatchTable& table = WrapView(L"V")->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXRClassView");
    EXPECT_EQ(table.helpString, L"IBXRClassView Interface");
    EXPECT_EQ(table.iid, IBXRClassView::kIID);
    // A line reads as kind, name, id, parameters and help text. For put CustomProperty, "(in:Key
    // in: )" means a first argument named Key and a second one without a name. The put and get of
    // a property share one id, and their order is part of the check: Name lists put first,
    // CustomProperty lists get first.
    EXPECT_EQ(vxtest::DescribeDispatchTable(table),
              (std::vector<std::wstring>{
                  L"put Name 0x60020001 (in: ) Put Name",
                  L"get Name 0x60020001 (retval:pbstrName ) Get Name",
                  L"put DisplayName 0x60020002 (in: ) Put DisplayName",
                  L"get DisplayName 0x60020002 (retval:pbstrDisplayName ) Get DisplayName",
                  L"put Description 0x60020003 (in: ) Put Description",
                  L"get Description 0x60020003 (retval:pbstrDescription ) Get Description",
                  L"put CategoryName 0x60020004 (in: ) Put CategoryName",
                  L"get CategoryName 0x60020004 (retval:pbstrCategoryName ) Get CategoryName",
                  L"get Attributes 0x60020005 (retval:pAttributes ) Get Attributes",
                  L"method FindAttribute 0x60020106 (in:strName retval:ppAttrib ) Find Attribute, return nothing if "
                  L"not found",
                  L"method AddAttribute 0x60020107 (in:strName retval:ppAttrib ) Add a new attribute",
                  L"method AddNodeAttribute 0x60020108 (in:strName retval:ppAttrib ) Add a new node attribute with "
                  L"its own hidden view",
                  L"get CustomProperty 0x60020015 (in:Key retval:strVal ) Get a Custom Property",
                  L"put CustomProperty 0x60020015 (in:Key in: ) Set a Custom Property",
                  L"get CustomProperties 0x60020016 (retval:Properties ) Get all Custom Properties (value will be a "
                  L"2xN matrix of string pairs)",
                  L"put CustomProperties 0x60020016 (in: ) Replace Custom Properties (value should be a 2xN matrix "
                  L"of string pairs)",
                  L"method CreateViewBinding 0x60020117 (in:strCompositeView ) Bind the view and its node views to a "
                  L"Composite View",
                  L"get BoundCompositeViews 0x60020018 (retval:pCompositeViews ) Get the Composite Views the view is "
                  L"bound to",
              }));
}

// This table holds properties and no methods: twelve put and get pairs, plus ClassView with a
// getter alone, make 25.
TEST_F(ClassViewDispatchTables, TheAttributeListsItsTwentyFiveMembersInInterfaceOrder)
{
    const com::DispatchTable& table = WrapAttribute(L"V", L"b1")->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXRClassViewAttribute");
    EXPECT_EQ(table.helpString, L"IBXRClassViewAttribute Interface");
    EXPECT_EQ(table.iid, IBXRClassViewAttribute::kIID);
    // Ids belong to an interface and not to a name: DisplayName is 0x60020002 on the view and
    // 0x60020007 here, while CustomProperty is 0x60020015 on both. The ids jump from 0x60020003 to
    // 0x60020007; closing that gap would shift the ids after it.
    EXPECT_EQ(vxtest::DescribeDispatchTable(table),
              (std::vector<std::wstring>{
                  L"put Name 0x60020001 (in: ) Put Name",
                  L"get Name 0x60020001 (retval:pbstrName ) Get Name",
                  L"put Multiplicity 0x60020002 (in: ) Put Multiplicity",
                  L"get Multiplicity 0x60020002 (retval:pbstrMultiplicity ) Get Multiplicity",
                  L"put Type 0x60020003 (in: ) Put Type",
                  L"get Type 0x60020003 (retval:pbstrType ) Get Type",
                  L"put DisplayName 0x60020007 (in: ) Put DisplayName",
                  L"get DisplayName 0x60020007 (retval:pbstrDisplayName ) Get DisplayName",
                  L"put Description 0x60020008 (in: ) Put Description",
                  L"get Description 0x60020008 (retval:pbstrDescription ) Get Description",
                  L"put CategoryName 0x60020009 (in: ) Put CategoryName",
                  L"get CategoryName 0x60020009 (retval:pbstrCategoryName ) Get CategoryName",
                  L"put Units 0x60020010 (in: ) Put Units",
                  L"get Units 0x60020010 (retval:pbstrUnits ) Get Units",
                  L"get ClassView 0x60020011 (retval:ppClassView ) Get ClassView",
                  L"put ClassViewName 0x60020012 (in: ) Put ClassViewName",
                  L"get ClassViewName 0x60020012 (retval:pbstrClassViewName ) Get ClassViewName",
                  L"put EnumName 0x60020013 (in: ) Put EnumName",
                  L"get EnumName 0x60020013 (retval:pbstrEnumName ) Get EnumName",
                  L"put QuantityType 0x60020014 (in: ) Put QuantityType",
                  L"get QuantityType 0x60020014 (retval:pbstrQuantityType ) Get QuantityType",
                  L"get CustomProperty 0x60020015 (in:Key retval:strVal ) Get a Custom Property",
                  L"put CustomProperty 0x60020015 (in:Key in: ) Set a Custom Property",
                  L"get CustomProperties 0x60020016 (retval:Properties ) Get all Custom Properties (value will be a "
                  L"2xN matrix of string pairs)",
                  L"put CustomProperties 0x60020016 (in: ) Replace Custom Properties (value should be a 2xN matrix "
                  L"of string pairs)",
              }));
}

} // namespace
