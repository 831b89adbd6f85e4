/*
 * Pins the dispatch table of the attribute wrapper, the longest of the wrapper tables tested here.
 * A wrapper is made for one attribute of the fixture, and its table is compared with literals:
 * first the table's own name, help text and interface id, then the members as text.
 */
#include "classstore/attributewrapperfixture.h"
#include "classstore/dispatchtabledescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace com = vx::com;

using ClassAttributeDispatchTable = vxtest::AttributeWrapperTest;

TEST_F(ClassAttributeDispatchTable, ListsTheThirtyFiveMembersInInterfaceOrder)
{
    const auto wrapper = WrapAttribute(Own(L"Flow"));
    // The description covers the members alone, so the table's own fields are checked separately.
    const com::DispatchTable& table = wrapper->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXRClassAttribute");
    EXPECT_EQ(table.helpString, L"IBXRClassAttribute Interface");
    EXPECT_EQ(table.iid, IBXRClassAttribute::kIID);
    // Sixteen properties with a put and a get give 32 entries; IsAssociation and Association,
    // which can only be read, and the method AttributeUsage make 35. The numbers step from
    // 0x60020009 to 0x60020010, so 0x0a to 0x0f are not used and a new id must not be found by
    // adding one in hex. CustomProperty and CustomProperties have the same ids, 0x15 and 0x16, as
    // in the class interface. Association gives two results: lMyRole as an out parameter and the
    // association itself as the return value. AttributeUsage is a method, hence the added 0x100 in
    // 0x60020119.
    EXPECT_EQ(vxtest::DescribeDispatchTable(table),
              (std::vector<std::wstring>{
                  L"put Name 0x60020001 (in: ) Put Name",
                  L"get Name 0x60020001 (retval:pbstrName ) Get Name",
                  L"put Multiplicity 0x60020002 (in: ) Put Multiplicity",
                  L"get Multiplicity 0x60020002 (retval:pbstrMultiplicity ) Get Multiplicity",
                  L"put Type 0x60020003 (in: ) Put Type",
                  L"get Type 0x60020003 (retval:pbstrType ) Get Type",
                  L"put CaseFixed 0x60020004 (in: ) Put CaseFixed",
                  L"get CaseFixed 0x60020004 (retval:pbstrCaseFixed ) Get CaseFixed",
                  L"put CloneFixed 0x60020005 (in: ) Put CloneFixed",
                  L"get CloneFixed 0x60020005 (retval:pbstrCloneFixed ) Get CloneFixed",
                  L"put DefaultFixed 0x60020006 (in: ) Put DefaultFixed",
                  L"get DefaultFixed 0x60020006 (retval:pbstrDefaultFixed ) Get DefaultFixed",
                  L"put DisplayName 0x60020007 (in: ) Put DisplayName",
                  L"get DisplayName 0x60020007 (retval:pbstrDisplayName ) Get DisplayName",
                  L"put Description 0x60020008 (in: ) Put Description",
                  L"get Description 0x60020008 (retval:pbstrDescription ) Get Description",
                  L"put CategoryName 0x60020009 (in: ) Put CategoryName",
                  L"get CategoryName 0x60020009 (retval:pbstrCategoryName ) Get CategoryName",
                  L"put DefaultValue 0x60020010 (in: ) Put DefaultValue",
                  L"get DefaultValue 0x60020010 (retval:pbstrDefaultValue ) Get DefaultValue",
                  L"put Disciplines 0x60020011 (in: ) Set Disciplines (a vector of strings)",
                  L"get Disciplines 0x60020011 (retval:pDisciplines ) Get Disciplines (a vector of strings)",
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
                  L"get IsAssociation 0x60020017 (retval:IsAssociation ) Is attribute an association",
                  L"get Association 0x60020018 (out:lMyRole retval:pAssociation ) Get Association",
                  L"method AttributeUsage 0x60020119 (retval:pAttributes ) Attribute Usage",
              }));
}

} // namespace
