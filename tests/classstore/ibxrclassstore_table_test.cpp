/*
 * Pins the automation face of the class store: its dispatch table, the rule behind its member ids,
 * and the identity of the type library it belongs to. Both table tests take the interface from a
 * plain store object and keep it in a smart pointer while they read the table. The ids are checked
 * twice, as literals in the listing and by a formula over the positions, so a member put in the
 * wrong place fails even if the listing is changed to match.
 */
#include "classstore/covxclassstore.h"
#include "classstore/dispatchtabledescription.h"
#include "classstore/vxclassstore.h"
#include "classstore/vxbxrtypelibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace com = vx::com;

TEST(ClassStoreDispatchTable, ListsTheThirtyOneMembersInInterfaceOrder)
{
    // Declared before the wrapper, so that the wrapper lets go of its interface while the store
    // still exists.
    CVXClassStore store;
    IBXRClassStore* face = nullptr;
    // Stops the test on failure, since the lines below would otherwise work on a null pointer.
    ASSERT_EQ(store.GetInterface(&face), S_OK);
    // By the COM rule the pointer returned already carries a reference; adopting it takes that one
    // over, so it is released once, by the wrapper.
    const auto wrapper = com::ComPtr<IBXRClassStore>::Adopt(face);
    const com::DispatchTable& table = wrapper->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXRClassStore");
    // The help text has VXClassStore where the name has ClassStore, so neither can be derived from
    // the other.
    EXPECT_EQ(table.helpString, L"IBXRVXClassStore Interface");
    // Compared with literal text and not with the interface's own constant, so a change of that
    // constant is noticed too.
    EXPECT_EQ(com::GuidToText(table.iid), L"{38000120-C110-4D6D-8299-BF19AB8AF9F5}");
    // Seven kinds of item have the same four members each: a count, a get by index, a find by name
    // and a create. With AddInclude, DirectIncludes and AllIncludes that makes 31. There are no
    // puts, so no dispid appears twice. The results of the last three unit set members have no
    // name and show as "retval: ".
    EXPECT_EQ(vxtest::DescribeDispatchTable(table),
              (std::vector<std::wstring>{
                  L"method AddInclude 0x60020101 (in:strLibrary ) Add an include (either an .vxci or .vxcs",
                  L"get ClassCount 0x60020002 (retval:piCount ) Count of Classes",
                  L"get Class 0x60020003 (in:iIndex retval:ppClass ) Get Class",
                  L"method FindClass 0x60020104 (in:strClass retval:ppClass ) Find a Class, return nothing if not "
                  L"found",
                  L"method CreateClass 0x60020105 (in:strClassName in:vLibrary retval:ppClass ) Create a new class - "
                  L"optional specify library",
                  L"get EnumerationCount 0x60020006 (retval:piCount ) Count of Enumerations",
                  L"get Enumeration 0x60020007 (in:iIndex retval:ppClass ) Get Enumeration",
                  L"method FindEnumeration 0x60020108 (in:strEnumeration retval:ppClass ) Find a Enumeration, return "
                  L"nothing if not found",
                  L"method CreateEnumeration 0x60020109 (in:strEnumerationName in:vLibrary retval:ppClass ) Create a "
                  L"new Enumeration - optional specify library",
                  L"get DirectIncludes 0x6002000a (retval:pIncludes ) Get list of direct includes",
                  L"get AllIncludes 0x6002000b (retval:pIncludes ) Get all includes in precendence order",
                  L"get ClassViewCount 0x6002000c (retval:piCount ) Count of Class Views",
                  L"get ClassView 0x6002000d (in:iIndex retval:ppClass ) Get Class View",
                  L"method FindClassView 0x6002010e (in:strClass retval:ppClass ) Find a Class View, return nothing if "
                  L"not found",
                  L"method CreateClassView 0x6002010f (in:strClassName in:vLibrary retval:ppClass ) Create a new Class "
                  L"View- optional specify library",
                  L"get CompositeViewCount 0x60020010 (retval:piCount ) Count of Composite Views",
                  L"get CompositeView 0x60020011 (in:iIndex retval:ppClass ) Get Composite View",
                  L"method FindCompositeView 0x60020112 (in:strClass retval:ppClass ) Find a Composite View, return "
                  L"nothing if not found",
                  L"method CreateCompositeView 0x60020113 (in:strCompositeName in:strClassName in:vLibrary "
                  L"retval:ppClass ) Create a new Composite View - optional specify library",
                  L"get AssociationCount 0x60020014 (retval:piCount ) Count of Associations",
                  L"get Association 0x60020015 (in:iIndex retval:ppAssoc ) Get Association",
                  L"method FindAssociation 0x60020116 (in:strClass retval:ppAssoc ) Find an Association, return "
                  L"nothing if not found",
                  L"method CreateAssociation 0x60020117 (in:strName in:strRoleAName in:strRoleAClass in:strRoleBName "
                  L"in:strRoleBClass in:vLibrary retval:ppAssoc ) Create a new Association- optional specify library",
                  L"get QuantityTypeCount 0x60020018 (retval:piCount ) Count of Quantity Types",
                  L"get QuantityType 0x60020019 (in:iIndex retval:ppAssoc ) Get Quantity Type",
                  L"method FindQuantityType 0x6002011a (in:strClass retval:ppAssoc ) Find an Quantity Type, return "
                  L"nothing if not found",
                  L"method CreateQuantityType 0x6002011b (in:strName in:vOptionalBaseType in:vLibrary retval:ppAssoc "
                  L") Create a new Quantity Type- optional specify library",
                  L"get UnitSetCount 0x6002001c (retval:piCount ) Count of Unit Sets",
                  L"get UnitSet 0x6002001d (in:iIndex retval: ) Get Unit Set",
                  L"method FindUnitSet 0x6002011e (in:strClass retval: ) Find a Unit Set, return nothing if not found",
                  L"method CreateUnitSet 0x6002011f (in:strName in:vLibrary retval: ) Create a new Unit Set - optional "
                  L"specify library",
              }));
}

// The last two digits are the member's position, the digit before them 1
// for members that are not property gets.
TEST(ClassStoreDispatchTable, EveryDispidFollowsThePositionRule)
{
    CVXClassStore store;
    IBXRClassStore* face = nullptr;
    ASSERT_EQ(store.GetInterface(&face), S_OK);
    const auto wrapper = com::ComPtr<IBXRClassStore>::Adopt(face);
    // Raised before use, so the first member has position 1.
    com::DISPID position = 0;
    for (const com::DispatchMember& member : wrapper->GetDispatchTable().members) {
        ++position;
        // FindClass is a method in fourth place: 0x60020000 + 0x100 + 4 = 0x60020104. ClassCount
        // is a get in second place and has 0x60020002. A member inserted in the middle would shift
        // the ids of all that follow, and callers bound to the old numbers would reach other
        // members; one added at the end leaves them alone.
        const com::DISPID kindDigit = member.kind == com::MemberKind::PropGet ? 0 : 0x100;
        EXPECT_EQ(member.dispid, 0x60020000 + kindDigit + position) << std::wstring(member.name);
    }
}

TEST(ClassStoreDispatchTable, NamesItsTypeLibrary)
{
    // Differs from the interface id above in the first group alone: 38000000 against 38000120.
    EXPECT_EQ(com::GuidToText(LIBID_VXBXR), L"{38000000-C110-4D6D-8299-BF19AB8AF9F5}");
    // The major number is 380 with minor 0, while the help text writes 38.0, so a new version has
    // to change the number and the text.
    EXPECT_EQ(kVXBXRMajorVersion, 380);
    EXPECT_EQ(kVXBXRMinorVersion, 0);
    // 0x409 is the Windows locale id for US English. A type library is looked up by its id,
    // version and locale together, so a change to one of them makes it a different library to
    // callers.
    EXPECT_EQ(kVXBXRLocale, 0x409u);
    EXPECT_EQ(kVXBXRHelpString, L"VXBXR Version 38.0");
}

} // namespace
