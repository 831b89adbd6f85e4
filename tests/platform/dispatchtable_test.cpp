/*
 * Covers the member tables behind dispatch calls, using the toy interface's table as the sample.
 * One group of tests reads a finished table: its order, the text describing a member, and lookup
 * by name and kind. The other feeds the declaration checks with good and faulty input:
 * DeclarationFault judges one member's parameters, MemberSignature compares them with the C++
 * method, and TableFault compares two entries. The fault checks return null for a sound
 * declaration and otherwise a fixed message.
 */
#include "platform/dispatch.h"
#include "platform/dispatchdeclare.h"
#include "platform/dispatchdescription.h"
#include "platform/dispatchlookup.h"
#include "support/toydispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vx::com;
using vxtest::IToy;

// The part of a table entry that can be compared as plain values. The strings are copies, and the
// defaulted equality covers all four fields.
struct ListedMember {
    std::wstring name;
    DISPID dispid;
    MemberKind kind;
    std::wstring help;

    friend bool operator==(const ListedMember&, const ListedMember&) = default;
};

// A property that can be read and written takes two entries with the same name and DISPID, one for
// each kind. Comparing whole vectors makes an extra, lost or moved entry fail as surely as a
// changed one.
TEST(DispatchTableTest, ListsItsMembersInDeclarationOrder)
{
    const DispatchTable& table = vxtest::toytable::kTable;
    EXPECT_EQ(table.name, L"IToy");
    EXPECT_EQ(table.helpString, L"IToy Interface");
    EXPECT_TRUE(table.iid == IToy::kIID);

    std::vector<ListedMember> listed;
    for (const DispatchMember& member : table.members) {
        listed.push_back({std::wstring(member.name), member.dispid, member.kind, std::wstring(member.helpString)});
    }
    const std::vector<ListedMember> expected = {
        {L"Name", 0x60020001, MemberKind::PropGet, L"Get Name"},
        {L"Name", 0x60020001, MemberKind::PropPut, L"Put Name"},
        {L"Count", 0x60020002, MemberKind::PropGet, L"Count of things"},
        {L"Enabled", 0x60020003, MemberKind::PropGet, L"Get Enabled"},
        {L"Enabled", 0x60020003, MemberKind::PropPut, L"Put Enabled"},
        {L"Items", 0x60020004, MemberKind::PropPut, L"Replace the items"},
        {L"Echo", 0x60020105, MemberKind::Method, L"Give the number back"},
        {L"Scale", 0x60020106, MemberKind::Method, L"Multiply"},
        {L"Note", 0x60020107, MemberKind::Method, L"Remember a text, optional extra value"},
        {L"Split", 0x60020108, MemberKind::Method, L"Length and first letter"},
        {L"Child", 0x60020009, MemberKind::PropGet, L"Get the child"},
        {L"NameOf", 0x6002010A, MemberKind::Method, L"Name of another toy"},
        {L"Outcome", 0x6002010B, MemberKind::Method, L"Return the code, leaving an error text"},
        {L"Explode", 0x6002010C, MemberKind::Method, L"Throw an exception"},
    };
    EXPECT_EQ(listed, expected);
}

// Name and kind pick the entry, since a name alone may fit both a get and a put; line is the
// complete expected description.
struct DescribeCase {
    std::wstring_view name;
    MemberKind kind;
    std::wstring_view line;
};

// Properties carry propget or propput after the id, while methods carry neither. An interface is
// written as IToy* when passed in and as IToy** when returned, and a parameter declared without a
// name shows just its direction and type.
TEST(DispatchTableTest, DescribesEachMemberAsTheTypeDescriptionWritesIt)
{
    const DescribeCase cases[] = {
        {L"Name", MemberKind::PropPut, LR"([id(0x60020001), propput, helpstring("Put Name")] HRESULT Name([in] BSTR))"},
        {L"Child", MemberKind::PropGet,
         LR"([id(0x60020009), propget, helpstring("Get the child")] HRESULT Child([out, retval] IToy** ppChild))"},
        {L"Echo", MemberKind::Method,
         LR"([id(0x60020105), helpstring("Give the number back")] HRESULT Echo([in] int iValue, [out, retval] long* plResult))"},
        {L"Note", MemberKind::Method,
         LR"([id(0x60020107), helpstring("Remember a text, optional extra value")] HRESULT Note([in] BSTR strText, [in, optional] VARIANT vExtra))"},
        {L"Split", MemberKind::Method,
         LR"([id(0x60020108), helpstring("Length and first letter")] HRESULT Split([in] BSTR strText, [out] long* plLength, [out] BSTR* pbstrHead, [out, retval] VARIANT_BOOL* pbNonEmpty))"},
        {L"NameOf", MemberKind::Method,
         LR"([id(0x6002010A), helpstring("Name of another toy")] HRESULT NameOf([in] IToy* pOther, [out, retval] BSTR* pbstrName))"},
        {L"Items", MemberKind::PropPut,
         LR"([id(0x60020004), propput, helpstring("Replace the items")] HRESULT Items([in] SAFEARRAY(VARIANT)))"},
    };
    for (const DescribeCase& c : cases) {
        const DispatchMember* member = nullptr;
        ASSERT_EQ(FindDispatchMember(vxtest::toytable::kTable, c.name, c.kind, member), S_OK) << std::wstring(c.name);
        EXPECT_EQ(DescribeMember(*member), c.line);
    }
}

// For a failed lookup dispid is 0 and is not compared.
struct LookupCase {
    std::wstring_view name;
    MemberKind kind;
    HRESULT hr;
    DISPID dispid;
};

// Failures come in two kinds. A name the table lacks gives DISP_E_UNKNOWNNAME, while a known name
// without the wanted kind gives DISP_E_MEMBERNOTFOUND: "Count" has a get but no put. Names must
// match in full, so "Nam" does not find "Name".
TEST(DispatchTableTest, FindsMembersByNameWithoutRegardToCaseAndKind)
{
    const LookupCase cases[] = {
        {L"Name", MemberKind::PropGet, S_OK, 0x60020001},
        {L"NAME", MemberKind::PropPut, S_OK, 0x60020001},
        {L"nameOF", MemberKind::Method, S_OK, 0x6002010A},
        {L"Count", MemberKind::PropPut, DISP_E_MEMBERNOTFOUND, 0},
        {L"Items", MemberKind::PropGet, DISP_E_MEMBERNOTFOUND, 0},
        {L"Echo", MemberKind::PropGet, DISP_E_MEMBERNOTFOUND, 0},
        {L"Name", MemberKind::Method, DISP_E_MEMBERNOTFOUND, 0},
        {L"Nam", MemberKind::PropGet, DISP_E_UNKNOWNNAME, 0},
        {L"", MemberKind::Method, DISP_E_UNKNOWNNAME, 0},
        // Only A-Z fold: the capital I with a dot becomes i only under full case folding.
        {L"\u0130tems", MemberKind::PropPut, DISP_E_UNKNOWNNAME, 0},
    };
    for (const LookupCase& c : cases) {
        // Starts at a real entry, so that a failed lookup must set the pointer to null itself to
        // pass.
        const DispatchMember* member = &vxtest::toytable::kTable.members[0];
        EXPECT_EQ(FindDispatchMember(vxtest::toytable::kTable, c.name, c.kind, member), c.hr) << std::wstring(c.name);
        if (c.hr == S_OK) {
            ASSERT_NE(member, nullptr);
            EXPECT_EQ(member->dispid, c.dispid) << std::wstring(c.name);
            EXPECT_EQ(member->kind, c.kind) << std::wstring(c.name);
        } else {
            EXPECT_EQ(member, nullptr) << std::wstring(c.name);
        }
    }
}

// A null fault means that the declaration is accepted; otherwise it is the exact message expected.
struct DeclarationCase {
    const char* label;
    MemberKind kind;
    std::vector<DispatchParam> params;
    const char* fault;
};

// A get must end in a retval, and a plain out does not count as one. A put takes inputs alone, and
// earlier ones may act as an index, as "Key" does. In a method the retval is last, and once a
// parameter is optional those after it must be optional too.
TEST(DispatchDeclarationTest, RefusesDeclarationsTheTypeDescriptionCannotHold)
{
    // The last field marks a parameter as optional. Here it is false, which makes this the
    // offender when it follows an optional one.
    const DispatchParam required{L"vValue", kVARIANT, ParamDirection::In, false};
    const DispatchParam optionalText{L"strName", kBSTR, ParamDirection::In, true};
    const DeclarationCase cases[] = {
        {"get with retval", MemberKind::PropGet, {In(L"iRole", kInt), Retval(L"p", kBSTR)}, nullptr},
        {"method with outs", MemberKind::Method, {In(L"s", kBSTR), Out(L"l", kLong), Retval(L"p", kBSTR)}, nullptr},
        {"method without parameters", MemberKind::Method, {}, nullptr},
        {"put of an indexed value", MemberKind::PropPut, {In(L"Key", kBSTR), In(kBSTR)}, nullptr},
        {"optional then optional", MemberKind::Method, {OptionalIn(L"a"), OptionalIn(L"b")}, nullptr},
        {"get without retval", MemberKind::PropGet, {In(L"s", kBSTR)}, "a get returns its value as [out, retval]"},
        {"get with an out only", MemberKind::PropGet, {Out(L"l", kLong)}, "a get returns its value as [out, retval]"},
        {"put without value", MemberKind::PropPut, {}, "a put takes only [in] parameters, the value last"},
        {"put with retval", MemberKind::PropPut, {In(kBSTR), Retval(kBSTR)},
         "a put takes only [in] parameters, the value last"},
        {"put with an out", MemberKind::PropPut, {In(kBSTR), Out(L"l", kLong)},
         "a put takes only [in] parameters, the value last"},
        {"retval first", MemberKind::Method, {Retval(L"p", kBSTR), In(L"s", kBSTR)}, "[out, retval] comes last"},
        {"required after optional", MemberKind::Method, {OptionalIn(L"a"), required},
         "a required parameter follows an optional one"},
        {"optional text", MemberKind::Method, {optionalText}, "only an [in] VARIANT can be optional"},
    };
    for (const DeclarationCase& c : cases) {
        const char* fault = detail::DeclarationFault(c.kind, c.params);
        if (c.fault == nullptr) {
            // The message is built only if the expectation fails, and fault is then not null, so
            // streaming it is valid.
            EXPECT_EQ(fault, nullptr) << c.label << ": " << fault;
        } else {
            ASSERT_NE(fault, nullptr) << c.label;
            EXPECT_STREQ(fault, c.fault) << c.label;
        }
    }
}

// Compares declared parameters with the real method's types, by count, direction and type. Echo's
// number may be declared as int or long, but not as text or as an out, and its retval may not be
// left off.
TEST(DispatchDeclarationTest, AcceptsOnlyParametersThatDescribeTheMember)
{
    using Echo = detail::MemberSignature<decltype(&IToy::Echo)>;
    using NameOf = detail::MemberSignature<decltype(&IToy::NameOf)>;
    using Items = detail::MemberSignature<decltype(&IToy::put_Items)>;
    const DispatchParam longRetval = Retval(L"p", kLong);
    const DispatchParam echoIn[] = {In(L"i", kInt), longRetval};
    const DispatchParam echoAsLong[] = {In(L"i", kLong), longRetval};
    const DispatchParam echoAsText[] = {In(L"i", kBSTR), longRetval};
    const DispatchParam echoOutFirst[] = {Out(L"i", kLong), longRetval};
    const DispatchParam echoShort[] = {In(L"i", kInt)};
    const DispatchParam nameOfToy[] = {In(L"p", InterfaceOf<IToy>), Retval(L"s", kBSTR)};
    // This has the right name but another interface's IID. It must be refused, so the match cannot
    // rest on the name alone.
    const DispatchParam nameOfOther[] = {In(L"p", DispatchType{ParamType::Interface, L"IToy", &IErrorInfo::kIID}),
                                         Retval(L"s", kBSTR)};
    const DispatchParam itemsArray[] = {In(kSafeArrayOfVariant)};
    // A VARIANT could carry an array at run time, but the declaration must still name the array
    // type that the method takes.
    const DispatchParam itemsVariant[] = {In(kVARIANT)};

    EXPECT_TRUE(Echo::Matches(echoIn));
    EXPECT_TRUE(Echo::Matches(echoAsLong));
    EXPECT_FALSE(Echo::Matches(echoAsText));
    EXPECT_FALSE(Echo::Matches(echoOutFirst));
    EXPECT_FALSE(Echo::Matches(echoShort));
    EXPECT_TRUE(NameOf::Matches(nameOfToy));
    EXPECT_FALSE(NameOf::Matches(nameOfOther));
    EXPECT_TRUE(Items::Matches(itemsArray));
    EXPECT_FALSE(Items::Matches(itemsVariant));
}

// Two entries and the message expected when they stand in the same table, or null if they may.
struct TableCase {
    const char* label;
    DispatchMember a;
    DispatchMember b;
    const char* fault;
};

// Fills in just the name, DISPID and kind, the fields in which these cases differ, and leaves the
// others empty or zero. Such an entry serves for comparison, not for a call.
DispatchMember Entry(std::wstring_view name, DISPID dispid, MemberKind kind) { return {name, dispid, kind, {}, 0, {}, {}}; }

// Names are compared without regard to case, so "Name" and "name" as two gets collide. A get and a
// put may share name and DISPID, but they must share both: the same name with DISPIDs 1 and 2 is
// refused, and so is DISPID 1 under two names. A method may not share its name even with a get of
// the same DISPID.
TEST(DispatchDeclarationTest, RefusesTablesWhoseEntriesCollide)
{
    const TableCase cases[] = {
        {"get and put", Entry(L"Name", 1, MemberKind::PropGet), Entry(L"Name", 1, MemberKind::PropPut), nullptr},
        {"two members", Entry(L"Name", 1, MemberKind::PropGet), Entry(L"Find", 2, MemberKind::Method), nullptr},
        {"two gets", Entry(L"Name", 1, MemberKind::PropGet), Entry(L"name", 1, MemberKind::PropGet),
         "a property has one get and one put"},
        {"method and get", Entry(L"Name", 1, MemberKind::Method), Entry(L"Name", 1, MemberKind::PropGet),
         "a method shares its name"},
        {"name with two ids", Entry(L"Name", 1, MemberKind::PropGet), Entry(L"NAME", 2, MemberKind::PropPut),
         "a name has one DISPID and a DISPID one name"},
        {"id with two names", Entry(L"Name", 1, MemberKind::PropGet), Entry(L"Other", 1, MemberKind::PropPut),
         "a name has one DISPID and a DISPID one name"},
    };
    for (const TableCase& c : cases) {
        const char* fault = detail::TableFault(c.a, c.b);
        if (c.fault == nullptr) {
            EXPECT_EQ(fault, nullptr) << c.label << ": " << fault;
        } else {
            ASSERT_NE(fault, nullptr) << c.label;
            EXPECT_STREQ(fault, c.fault) << c.label;
        }
    }
}

} // namespace
