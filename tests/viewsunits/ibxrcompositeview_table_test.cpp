/*
 * Checks what dispatch clients can see of a composite view and of its attribute through the
 * wrappers' tables. Both tests go the same way: wrap an object from the fixture, compare the
 * table's name, help string and IID, then compare the described members with a literal list. That
 * list is the contract, so a deliberate change to an interface has to be made here too, in the
 * same position as in the table. Help texts are compared letter by letter like the rest, which
 * means that even a corrected spelling counts as a change.
 */
#include "classstore/dispatchtabledescription.h"
#include "viewsunits/compositewrapperfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace com = vx::com;

using CompositeDispatchTables = vxtest::CompositeWrapperTest;

// The help texts are kept as clients have always read them, "attributer" and
// the optional argument that neither member has included.
TEST_F(CompositeDispatchTables, TheViewListsItsSixteenMembersInInterfaceOrder)
{
    const com::DispatchTable& table = WrapView(L"V")->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXRCompositeView");
    EXPECT_EQ(table.helpString, L"IBXRCompositeView Interface");
    // Compared with the interface's own constant, so a table whose names are right but which
    // answers for another interface still fails.
    EXPECT_EQ(table.iid, IBXRCompositeView::kIID);
    // Four put and get pairs, the getters Attributes and Class, two methods and two custom
    // property pairs: 8 + 2 + 2 + 4 = 16. Method ids here have the form 0x600201nn and property
    // ids 0x600200nn, while the last two digits run on across both: Attributes ends in 05,
    // FindAttribute in 06 and AddAttribute in 07.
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
                  L"get Attributes 0x60020005 (retval:pAttributes ) Get Attributes, optional argument restricts list "
                  L"to local only",
                  L"method FindAttribute 0x60020106 (in:strName retval:ppAttrib ) Find Attribute, optional argument "
                  L"restricts list to local only",
                  L"method AddAttribute 0x60020107 (in:strName retval:ppAttrib ) Add a new attributer",
                  L"get CustomProperty 0x60020015 (in:Key retval:strVal ) Get a Custom Property",
                  L"put CustomProperty 0x60020015 (in:Key in: ) Set a Custom Property",
                  L"get CustomProperties 0x60020016 (retval:Properties ) Get all Custom Properties (value will be a "
                  L"2xN matrix of string pairs)",
                  L"put CustomProperties 0x60020016 (in: ) Replace Custom Properties (value should be a 2xN matrix "
                  L"of string pairs)",
                  L"get Class 0x60020017 (retval:ppClass ) Get the class the composite is linked to",
              }));
}

// Twelve put and get pairs and the single method AttributeUsage make 25.
TEST_F(CompositeDispatchTables, TheAttributeListsItsTwentyFiveMembersInInterfaceOrder)
{
    // Just the reference to the table is kept for the checks below, so it must stay valid without
    // the attribute's wrapper.
    const com::DispatchTable& table = WrapAttribute(L"V", L"b1")->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXRCompositeViewAttribute");
    EXPECT_EQ(table.helpString, L"IBXRCompositeViewAttribute Interface");
    EXPECT_EQ(table.iid, IBXRCompositeViewAttribute::kIID);
    // An id cannot be worked out from a member's position. Route has 0x60020010 and ClassName
    // 0x60020012 with nothing between them, and AttributeUsage, the last line, has 0x60020117. A
    // put and a get with the same id are told apart by their kind, so both lines are needed for a
    // property that can be read and written.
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
                  L"put Route 0x60020010 (in: ) Put Route",
                  L"get Route 0x60020010 (retval:pbstrRoute ) Get Route",
                  L"put ClassName 0x60020012 (in: ) Put ClassName",
                  L"get ClassName 0x60020012 (retval:pbstrClassName ) Get ClassName",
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
                  L"method AttributeUsage 0x60020117 (retval:pAttributes ) Attribute Usage",
              }));
}

} // namespace
