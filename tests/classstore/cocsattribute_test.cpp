#include "classstore/attributewrapperfixture.h"
#include "classstore/csclass.h"
#include "platform/systemmessage.h"
#include "support/comidentity.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::ArrayShape;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::PutProperty;
using vxtest::ReplyText;
using vxtest::TextMatrix;
using vxtest::TextVector;
using vxtest::ThreadErrorDescription;

using vxtest::IdentityOf;

constexpr const wchar_t* kOwnerLocked = L"Class Attribute Owner is not in an editable library";

class AttributeMembers : public vxtest::AttributeWrapperTest {
protected:
    AttributeMembers()
        : flow(WrapAttribute(Own(L"Flow"))), note(WrapAttribute(Own(L"Note"))), drive(WrapAttribute(Own(L"Drive"))),
          role(WrapAttribute(*owner))
    {
    }

    static void ExpectError(const DispatchReply& reply, HRESULT hr, const std::wstring& description)
    {
        EXPECT_EQ(reply.hr, hr);
        EXPECT_EQ(reply.description, description);
        EXPECT_FALSE(reply.errorLeftOnThread);
    }

    com::ComPtr<IBXRClassAttribute> flow;
    com::ComPtr<IBXRClassAttribute> note;
    com::ComPtr<IBXRClassAttribute> drive;
    com::ComPtr<IBXRClassAttribute> role;
};

TEST_F(AttributeMembers, GettersGiveTheMergedValuesAndKeepNullApartFromEmpty)
{
    struct Case {
        IBXRClassAttribute* wrapper;
        const wchar_t* member;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {flow.Get(), L"Name", L"Flow"},
        {flow.Get(), L"Multiplicity", L"1"},
        {flow.Get(), L"Type", L"Real"},
        {flow.Get(), L"QuantityType", L"VolumeFlow"},
        {flow.Get(), L"CaseFixed", L"False"},
        {flow.Get(), L"CloneFixed", L"False"},
        {flow.Get(), L"DefaultFixed", L"False"},
        {flow.Get(), L"DisplayName", L"(null)"},
        {flow.Get(), L"Description", L"(null)"},
        {flow.Get(), L"CategoryName", L"(null)"},
        {flow.Get(), L"DefaultValue", L"(null)"},
        {flow.Get(), L"EnumName", L"(null)"},
        {flow.Get(), L"ClassName", L"(null)"},
        {note.Get(), L"Type", L""},
        {drive.Get(), L"Type", L"Object"},
        {drive.Get(), L"ClassName", L"A"},
        {drive.Get(), L"CaseFixed", L"True"},
        {role.Get(), L"Name", L"Owner"},
        {role.Get(), L"Type", L"Object"},
        {role.Get(), L"ClassName", L"A"},
        {role.Get(), L"EnumName", L""},
        {role.Get(), L"DefaultValue", L""},
        {role.Get(), L"CaseFixed", L"False"},
        {role.Get(), L"DefaultFixed", L"False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        const DispatchReply reply = GetProperty(*c.wrapper, c.member);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(ReplyText(reply), c.expected);
    }
}

TEST_F(AttributeMembers, PutTypeTakesTheWordsOfTheTypesWithoutRegardToCase)
{
    struct Case {
        const wchar_t* word;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"enum", L"Enumeration"}, {L"int", L"Integer"}, {L"Real", L"Real"},     {L"BOOL", L"Boolean"},
        {L"binary", L"Binary"},    {L"Date", L"Date"},   {L"string", L"String"}, {L"object", L"Object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.word, c.word + wcslen(c.word)));
        EXPECT_EQ(PutProperty(*note, L"Type", c.word).hr, S_OK);
        EXPECT_EQ(ReplyText(GetProperty(*note, L"Type")), c.expected);
    }
}

TEST_F(AttributeMembers, PutTypeRefusesOtherWordsAndChangesNothing)
{
    ExpectError(PutProperty(*flow, L"Type", L"Booleanx"), E_FAIL, L"argument Booleanx is not a valid attribute type");
    ExpectError(PutProperty(*flow, L"Type", L""), E_FAIL, L"argument  is not a valid attribute type");
    ExpectError(PutProperty(*flow, L"Type", static_cast<const wchar_t*>(nullptr)), E_FAIL,
                L"argument  is not a valid attribute type");
    EXPECT_EQ(ReplyText(GetProperty(*flow, L"Type")), L"Real");
    EXPECT_FALSE(s.Root().IsModified());
}

TEST_F(AttributeMembers, FlagsTakeOnlyTrueOrFalse)
{
    ExpectError(PutProperty(*flow, L"CaseFixed", L"yes"), E_FAIL, L"argument yes is not a valid boolean value");
    ExpectError(PutProperty(*flow, L"CloneFixed", L"1"), E_FAIL, L"argument 1 is not a valid boolean value");
    ExpectError(PutProperty(*flow, L"DefaultFixed", L""), E_FAIL, L"argument  is not a valid boolean value");
    EXPECT_FALSE(s.Root().IsModified());

    EXPECT_EQ(PutProperty(*flow, L"CaseFixed", L"TRUE").hr, S_OK);
    EXPECT_EQ(PutProperty(*flow, L"CloneFixed", L"True").hr, S_OK);
    EXPECT_EQ(PutProperty(*flow, L"DefaultFixed", L"tRuE").hr, S_OK);
    for (const wchar_t* member : {L"CaseFixed", L"CloneFixed", L"DefaultFixed"}) {
        EXPECT_EQ(ReplyText(GetProperty(*flow, member)), L"True");
    }
    EXPECT_TRUE(s.Root().IsModified());
}

// An Object keeps the flags its type gives it.
TEST_F(AttributeMembers, FlagsOfAnObjectAttributeStayAsTheyAre)
{
    EXPECT_EQ(PutProperty(*drive, L"CaseFixed", L"FALSE").hr, S_OK);
    EXPECT_EQ(PutProperty(*drive, L"CloneFixed", L"TRUE").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*drive, L"CaseFixed")), L"True");
    EXPECT_EQ(ReplyText(GetProperty(*drive, L"CloneFixed")), L"False");
    EXPECT_FALSE(s.Root().IsModified());
}

TEST_F(AttributeMembers, TextPutsReachTheAttribute)
{
    struct Case {
        const wchar_t* member;
        const wchar_t* value;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"Multiplicity", L"n", L"n"},           {L"Multiplicity", L"", L"1"},
        {L"DisplayName", L" Rate ", L" Rate "},  {L"Description", L" Flow rate ", L"Flow rate"},
        {L"CategoryName", L"Process", L"Process"}, {L"DefaultValue", L"abc", L"abc"},
        {L"QuantityType", L"Length", L"Length"}, {L"Name", L"Rate", L"Rate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        EXPECT_EQ(PutProperty(*flow, c.member, c.value).hr, S_OK);
        EXPECT_EQ(ReplyText(GetProperty(*flow, c.member)), c.expected);
    }
    EXPECT_EQ(pump->FindAttribute(L"Rate", true), &Own(L"Rate"));
    EXPECT_TRUE(s.Root().IsModified());
}

TEST_F(AttributeMembers, EnumAndClassNamesSetTheirType)
{
    EXPECT_EQ(PutProperty(*note, L"EnumName", L"Colours").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*note, L"Type")), L"Enumeration");
    EXPECT_EQ(ReplyText(GetProperty(*note, L"EnumName")), L"Colours");
    EXPECT_EQ(PutProperty(*note, L"ClassName", L"B").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*note, L"Type")), L"Object");
    EXPECT_EQ(ReplyText(GetProperty(*note, L"ClassName")), L"B");
}

TEST_F(AttributeMembers, ARenameToANameTheClassHasIsRefused)
{
    ExpectError(PutProperty(*flow, L"Name", L"NOTE"), E_FAIL, L"An attribute with the name NOTE already exists");
    EXPECT_EQ(ReplyText(GetProperty(*flow, L"Name")), L"Flow");
    EXPECT_FALSE(s.Root().IsModified());
    EXPECT_EQ(PutProperty(*flow, L"Name", L"FLOW").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*flow, L"Name")), L"FLOW");
}

// Feeds names Pump in its role 0, so Pump shows its role 1 as the attribute Item.
TEST_F(AttributeMembers, ARenameToTheNameOfARoleAttributeOfTheClassIsRefused)
{
    CCSAssociation& feeds = s.AddAssociation(s.AssociationDefinition(s.Root(), L"Feeds", 30, L"Pump", L"B"));
    ASSERT_TRUE(feeds.PostCombine(L"Feeds"));
    ASSERT_NE(pump->FindAttribute(L"Item", true), nullptr);
    s.Root().SetModified(false);
    ExpectError(PutProperty(*flow, L"Name", L"item"), E_FAIL, L"An attribute with the name item already exists");
    EXPECT_EQ(ReplyText(GetProperty(*flow, L"Name")), L"Flow");
    EXPECT_FALSE(s.Root().IsModified());
}

TEST_F(AttributeMembers, AnUnchangedValueIsASilentSuccess)
{
    for (const auto& [member, value] : std::map<std::wstring, const wchar_t*>{
             {L"Multiplicity", L"1"}, {L"Type", L"real"}, {L"DefaultFixed", L"False"},
             {L"QuantityType", L"volumeflow"}}) {
        const DispatchReply reply = PutProperty(*flow, member, value);
        EXPECT_EQ(reply.hr, S_OK) << std::string(member.begin(), member.end());
        EXPECT_EQ(reply.errorText, L"(none)");
    }
    EXPECT_FALSE(s.Root().IsModified());
}

TEST_F(AttributeMembers, ARoleAttributeRefusesEveryValueItDoesNotHave)
{
    struct Case {
        const char* name;
        DispatchReply reply;
    };
    const Case cases[] = {
        {"Name", PutProperty(*role, L"Name", L"Boss")},
        {"Multiplicity", PutProperty(*role, L"Multiplicity", L"n")},
        {"Type xyz", PutProperty(*role, L"Type", L"xyz")},
        {"CaseFixed yes", PutProperty(*role, L"CaseFixed", L"yes")},
        {"CloneFixed", PutProperty(*role, L"CloneFixed", L"true")},
        {"DefaultFixed", PutProperty(*role, L"DefaultFixed", L"true")},
        {"DisplayName", PutProperty(*role, L"DisplayName", L"x")},
        {"Description", PutProperty(*role, L"Description", L"x")},
        {"CategoryName", PutProperty(*role, L"CategoryName", L"x")},
        {"DefaultValue", PutProperty(*role, L"DefaultValue", L"x")},
        {"ClassName", PutProperty(*role, L"ClassName", L"B")},
        {"EnumName", PutProperty(*role, L"EnumName", L"E")},
        {"QuantityType", PutProperty(*role, L"QuantityType", L"Length")},
        {"CustomProperty", PutProperty(*role, L"CustomProperty", L"k", L"v")},
        {"Disciplines", PutProperty(*role, L"Disciplines", TextVector({L"Process"}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectError(c.reply, E_FAIL, kOwnerLocked);
    }
    EXPECT_EQ(ReplyText(GetProperty(*role, L"Name")), L"Owner");
    EXPECT_EQ(ReplyText(GetProperty(*role, L"Multiplicity")), L"(null)");
    EXPECT_FALSE(s.Root().IsModified());
    EXPECT_EQ(PutProperty(*role, L"Disciplines", TextVector({})).hr, S_OK);
}

TEST_F(AttributeMembers, ARoleAttributesCustomPropertiesAreTheRoles)
{
    EXPECT_EQ(PutProperty(*role, L"CustomProperties", TextMatrix(2, 2, 0, {L"Side", L"left", L"Colour", L"red"})).hr,
              S_OK);
    const auto association = Wrap(owns);
    EXPECT_EQ(ArrayShape(GetProperty(*association, L"RoleCustomProperties", 0).result),
              (std::vector<std::wstring>{L"2@1", L"2@1", L"Colour", L"red", L"Side", L"left"}));
    EXPECT_EQ(ReplyText(GetProperty(*role, L"CustomProperty", L"side")), L"left");
    EXPECT_TRUE(s.Root().IsModified());
}

TEST_F(AttributeMembers, AssociationAnswersTheRoleOfARoleAttributeOnly)
{
    const DispatchReply own = GetProperty(*flow, L"Association");
    EXPECT_EQ(own.hr, S_OK);
    EXPECT_EQ(own.result.vt(), com::VT_DISPATCH);
    EXPECT_FALSE(own.result.object());

    const DispatchReply reply = GetProperty(*role, L"Association");
    EXPECT_EQ(reply.hr, S_OK);
    ASSERT_EQ(reply.outs.size(), 1u);
    EXPECT_EQ(reply.outs[0].i4(), 0);
    const auto association = Wrap(owns);
    EXPECT_EQ(IdentityOf(*reply.result.object()), IdentityOf(*association));

    EXPECT_EQ(GetProperty(*flow, L"IsAssociation").result.boolVal(), com::VARIANT_FALSE);
    EXPECT_EQ(GetProperty(*role, L"IsAssociation").result.boolVal(), com::VARIANT_TRUE);
}

TEST_F(AttributeMembers, AssociationChecksTheRolePointerOfARoleAttribute)
{
    std::int32_t myRole = 42;
    IBXRAssociation* association = reinterpret_cast<IBXRAssociation*>(&myRole);
    EXPECT_EQ(flow->get_Association(&myRole, &association), S_OK);
    EXPECT_EQ(association, nullptr);
    EXPECT_EQ(myRole, 42);
    EXPECT_EQ(flow->get_Association(nullptr, &association), S_OK);

    EXPECT_EQ(role->get_Association(nullptr, &association), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), com::FormatSystemMessage(E_POINTER));
    EXPECT_EQ(role->get_Association(&myRole, nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), com::FormatSystemMessage(E_POINTER));
}

TEST_F(AttributeMembers, DisciplinesAreSortedWithoutDuplicatesOrNullTexts)
{
    EXPECT_EQ(PutProperty(*flow, L"Disciplines", TextVector({L"Piping", L"piping", nullptr, L"Electrical"}, 0)).hr,
              S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*flow, L"Disciplines").result),
              (std::vector<std::wstring>{L"2@1", L"Electrical", L"Piping"}));
    ExpectError(PutProperty(*flow, L"Disciplines", TextMatrix(1, 1, 1, {L"X"})), E_INVALIDARG,
                L"Safe array is not a 1-Dimensional vector");
    com::SafeArrayPtr numbers;
    ASSERT_EQ(com::SafeArray::Create(com::VT_VARIANT, {{1, 1}}, numbers), S_OK);
    ASSERT_EQ(numbers->PutElement({1}, com::Variant::FromDispatch({})), S_OK);
    EXPECT_EQ(PutProperty(*flow, L"Disciplines", com::Variant::FromArray(std::move(numbers))).hr,
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(ArrayShape(GetProperty(*flow, L"Disciplines").result),
              (std::vector<std::wstring>{L"2@1", L"Electrical", L"Piping"}));
}

TEST_F(AttributeMembers, CustomPropertiesTravelAsATwoByNMatrix)
{
    EXPECT_EQ(ArrayShape(GetProperty(*flow, L"CustomProperties").result), (std::vector<std::wstring>{L"2@1", L"0@1"}));
    EXPECT_EQ(PutProperty(*flow, L"CustomProperties", TextMatrix(2, 3, 0, {L"b", L"2", L"A", L"1", L"b", L"3"})).hr,
              S_OK);
    const DispatchReply read = GetProperty(*flow, L"CustomProperties");
    EXPECT_EQ(ArrayShape(read.result), (std::vector<std::wstring>{L"2@1", L"2@1", L"A", L"1", L"b", L"3"}));
    EXPECT_EQ(ReplyText(GetProperty(*flow, L"CustomProperty", L"a")), L"1");
    EXPECT_EQ(ReplyText(GetProperty(*flow, L"CustomProperty", L"missing")), L"");

    s.Root().SetModified(false);
    const DispatchReply again = PutProperty(*flow, L"CustomProperties", read.result);
    EXPECT_EQ(again.hr, S_OK);
    EXPECT_EQ(again.errorText, L"(none)");
    EXPECT_FALSE(s.Root().IsModified());

    EXPECT_EQ(PutProperty(*flow, L"CustomProperty", L"c", L"4").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*flow, L"CustomProperty", L"C")), L"4");
}

TEST_F(AttributeMembers, CustomPropertiesOfAWrongShapeChangeNothing)
{
    ExpectError(PutProperty(*flow, L"CustomProperties", TextMatrix(3, 1, 1, {L"a", L"b", L"c"})), E_FAIL,
                L"Properties Matrix x-first dimension must be 2");
    ExpectError(PutProperty(*flow, L"CustomProperties", TextVector({L"a", L"b"})), E_INVALIDARG,
                L"Safe array is not a 2-Dimensional vector");
    EXPECT_EQ(flow->put_CustomProperties(nullptr), E_FAIL);
    EXPECT_EQ(ThreadErrorDescription(), L"Properties Matrix x-first dimension must be 2");
    EXPECT_EQ(ArrayShape(GetProperty(*flow, L"CustomProperties").result), (std::vector<std::wstring>{L"2@1", L"0@1"}));
    EXPECT_FALSE(s.Root().IsModified());
}

TEST_F(AttributeMembers, AttributeUsageListsNoRouteWithoutCompositeViews)
{
    const DispatchReply reply = vxtest::CallMethod(*flow, L"AttributeUsage");
    EXPECT_EQ(reply.hr, S_OK);
    EXPECT_EQ(ArrayShape(reply.result), (std::vector<std::wstring>{L"0@1"}));
}

TEST_F(AttributeMembers, TheItemHandsOutOneWrapper)
{
    IBXRClassAttribute* again = nullptr;
    ASSERT_EQ(Own(L"Flow").GetInterface(&again), S_OK);
    const auto held = com::ComPtr<IBXRClassAttribute>::Adopt(again);
    EXPECT_EQ(held.Get(), flow.Get());
    auto& wrapper = static_cast<CoCSAttribute&>(*flow);
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXRClassAttribute::kIID), S_OK);
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXRAssociation::kIID), S_FALSE);
    EXPECT_EQ(wrapper.GetClassInfo().coclassName, L"BXRClassAttribute");
}

TEST_F(AttributeMembers, AWrapperOfADeletedAttributeIsDisconnected)
{
    ASSERT_TRUE(pump->DeleteAttribute(&Own(L"Flow")));
    const std::wstring disconnected = L"This object has been disconnected";
    for (const wchar_t* member : {L"Name", L"Multiplicity", L"Type", L"CaseFixed", L"CloneFixed", L"DefaultFixed",
                                  L"DisplayName", L"Description", L"CategoryName", L"DefaultValue", L"Disciplines",
                                  L"ClassName", L"EnumName", L"QuantityType", L"CustomProperties", L"IsAssociation",
                                  L"Association"}) {
        SCOPED_TRACE(testing::Message() << std::string(member, member + wcslen(member)));
        const DispatchReply reply = GetProperty(*flow, member);
        EXPECT_EQ(reply.hr, E_UNEXPECTED);
        EXPECT_EQ(reply.errorText, L"<VXError Desc=\"This object has been disconnected\" HR=\"E_UNEXPECTED\" />");
        const std::wstring name(member);
        if (name == L"IsAssociation" || name == L"Association") continue;
        const DispatchReply put = name == L"Disciplines"        ? PutProperty(*flow, member, TextVector({L"x"}))
                                  : name == L"CustomProperties" ? PutProperty(*flow, member, TextMatrix(2, 0, 1, {}))
                                                                : PutProperty(*flow, member, L"x");
        ExpectError(put, E_UNEXPECTED, disconnected);
    }
    ExpectError(GetProperty(*flow, L"CustomProperty", L"k"), E_UNEXPECTED, disconnected);
    ExpectError(PutProperty(*flow, L"CustomProperty", L"k", L"v"), E_UNEXPECTED, disconnected);
    ExpectError(vxtest::CallMethod(*flow, L"AttributeUsage"), E_UNEXPECTED, disconnected);
}

TEST_F(AttributeMembers, OutPointersAreCheckedBeforeOrAfterTheDisconnectTest)
{
    ASSERT_TRUE(pump->DeleteAttribute(&Own(L"Flow")));
    const std::wstring pointerText = com::FormatSystemMessage(E_POINTER);
    EXPECT_EQ(flow->get_Name(nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), pointerText);
    EXPECT_EQ(flow->get_Disciplines(nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), pointerText);
    EXPECT_EQ(flow->get_IsAssociation(nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), pointerText);
    const std::wstring disconnected = L"This object has been disconnected";
    EXPECT_EQ(flow->get_CustomProperty(com::Bstr(L"k"), nullptr), E_UNEXPECTED);
    EXPECT_EQ(ThreadErrorDescription(), disconnected);
    EXPECT_EQ(flow->get_CustomProperties(nullptr), E_UNEXPECTED);
    EXPECT_EQ(ThreadErrorDescription(), disconnected);
    EXPECT_EQ(flow->get_Association(nullptr, nullptr), E_UNEXPECTED);
    EXPECT_EQ(ThreadErrorDescription(), disconnected);
    EXPECT_EQ(flow->AttributeUsage(nullptr), E_UNEXPECTED);
    EXPECT_EQ(ThreadErrorDescription(), disconnected);
}

// Valve is defined only in the compiled store: edits of every definition are
// refused, edits of the editable one go to an extension in the root library.
class LockedAttributeMembers : public vxtest::AttributeWrapperTest {
protected:
    LockedAttributeMembers() : size(WrapAttribute(Own(L"Size"))) {}

    com::ComPtr<IBXRClassAttribute> size;
};

TEST_F(LockedAttributeMembers, EditsOfEveryDefinitionAreRefused)
{
    const wchar_t* text = L"Class Attribute Size is not in an editable library";
    for (const auto& [member, value] : std::map<std::wstring, const wchar_t*>{
             {L"Name", L"Width"}, {L"Type", L"Real"}, {L"CaseFixed", L"true"}, {L"DefaultFixed", L"true"},
             {L"ClassName", L"A"}, {L"EnumName", L"E"}, {L"QuantityType", L"Length"}}) {
        SCOPED_TRACE(std::string(member.begin(), member.end()));
        const DispatchReply reply = PutProperty(*size, member, value);
        EXPECT_EQ(reply.hr, E_FAIL);
        EXPECT_EQ(reply.description, text);
    }
    EXPECT_EQ(ReplyText(GetProperty(*size, L"Type")), L"String");
    EXPECT_FALSE(s.Root().IsModified());
    EXPECT_FALSE(s.base->IsModified());

    EXPECT_EQ(PutProperty(*size, L"DisplayName", L"Bore").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*size, L"DisplayName")), L"Bore");
    EXPECT_TRUE(s.Root().IsModified());
}

TEST_F(LockedAttributeMembers, EditsThatCannotBeStoredAnywhereAreRefused)
{
    s.libraries.MakeReadOnly(s.Root());
    const wchar_t* text = L"Class Attribute Size is not in an editable library";
    for (const auto& [member, value] : std::map<std::wstring, const wchar_t*>{
             {L"Multiplicity", L"n"}, {L"DisplayName", L"Bore"}, {L"Description", L"d"},
             {L"CategoryName", L"c"}, {L"DefaultValue", L"v"}, {L"CustomProperty", L"k"}}) {
        SCOPED_TRACE(std::string(member.begin(), member.end()));
        const DispatchReply reply = member == L"CustomProperty" ? PutProperty(*size, member, value, L"v")
                                                                 : PutProperty(*size, member, value);
        EXPECT_EQ(reply.hr, E_FAIL);
        EXPECT_EQ(reply.description, text);
    }
    const DispatchReply disciplines = PutProperty(*size, L"Disciplines", TextVector({L"Process"}));
    EXPECT_EQ(disciplines.hr, E_FAIL);
    EXPECT_EQ(disciplines.description, text);
    const DispatchReply properties = PutProperty(*size, L"CustomProperties", TextMatrix(2, 1, 1, {L"k", L"v"}));
    EXPECT_EQ(properties.hr, E_FAIL);
    EXPECT_EQ(properties.description, text);
    EXPECT_EQ(ArrayShape(GetProperty(*size, L"CustomProperties").result), (std::vector<std::wstring>{L"2@1", L"0@1"}));
}

} // namespace
