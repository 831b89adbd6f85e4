/*
 * Pins the dispatch table of the class wrapper in two steps. The first test compares the members
 * as text, in order; the second reads the optional marks straight from the table, because the text
 * form does not show them.
 */
#include "classstore/classwrapperfixture.h"
#include "classstore/dispatchtabledescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace com = vx::com;

using ClassDispatchTable = vxtest::ClassWrapperTest;

TEST_F(ClassDispatchTable, ListsTheNineteenMembersInInterfaceOrder)
{
    const auto wrapper = WrapClass(L"Pump");
    const com::DispatchTable& table = wrapper->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXRClass");
    EXPECT_EQ(table.helpString, L"IBXRClass Interface");
    EXPECT_EQ(table.iid, IBXRClass::kIID);
    // Methods have 0x100 added to their number, as in FindAttribute with 0x60020106, while a
    // property's get and put share an id without it. The numbers leave gaps:
    // OverrideInheritedAttribute is number 9 and CustomProperty, the next member, has 0x15.
    // Attributes has a get and no put. Help texts are compared letter for letter, so a change to
    // one in the table has to be made here as well.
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
                  L"get Attributes 0x60020005 (in:vLocalOnly retval:pAttributes ) Get Attributes, optional argument "
                  L"restricts list to local only",
                  L"method FindAttribute 0x60020106 (in:strName in:vLocalOnly retval:ppAttrib ) Find Attribute, "
                  L"optional argument restricts list to local only",
                  L"method AddAttribute 0x60020107 (in:strName retval:ppAttrib ) Add a new attributer",
                  L"get SuperClasses 0x60020008 (retval:SuperClasses ) Get the superclasses",
                  L"put SuperClasses 0x60020008 (in: ) Set the superclasses",
                  L"method OverrideInheritedAttribute 0x60020109 (in:Name retval:pAttribute ) Create an override for "
                  L"an inherited attribute",
                  L"get CustomProperty 0x60020015 (in:Key retval:strVal ) Get a Custom Property",
                  L"put CustomProperty 0x60020015 (in:Key in: ) Set a Custom Property",
                  L"get CustomProperties 0x60020016 (retval:Properties ) Get all Custom Properties (value will be a "
                  L"2xN matrix of string pairs)",
                  L"put CustomProperties 0x60020016 (in: ) Replace Custom Properties (value should be a 2xN matrix "
                  L"of string pairs)",
                  L"method AddSuperClass 0x60020118 (in:strName ) Add a superclasses",
              }));
}

// The local-only flag is optional: the table marks it so, and a caller may
// leave it out.
TEST_F(ClassDispatchTable, TheLocalOnlyFlagIsOptional)
{
    const com::DispatchTable& table = WrapClass(L"Pump")->GetDispatchTable();
    // The listing above would not notice a lost optional mark, and a caller who leaves the flag
    // out depends on it.
    for (const com::DispatchMember& member : table.members) {
        for (const com::DispatchParam& param : member.Params()) {
            // Works in both directions: a parameter named vLocalOnly must be optional and one with
            // another name must not be. The listing has the flag twice, in Attributes and in
            // FindAttribute.
            EXPECT_EQ(param.optional, param.name == L"vLocalOnly")
                << std::string(member.name.begin(), member.name.end());
        }
    }
}

} // namespace
