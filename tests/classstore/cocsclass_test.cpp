#include "classstore/classwrapperfixture.h"
#include "classstore/csclass.h"
#include "platform/systemmessage.h"
#include "support/disconnectedreplies.h"
#include "support/comidentity.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::ArrayShape;
using vxtest::AttributeNames;
using vxtest::CallMethod;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::PutProperty;
using vxtest::ReplyText;
using vxtest::TextMatrix;
using vxtest::TextVector;
using vxtest::ThreadErrorDescription;

using Names = std::vector<std::wstring>;

using vxtest::kDisconnected;

using vxtest::IdentityOf;

com::Variant Vector(std::initializer_list<com::Variant> elements, std::int32_t lowerBound)
{
    com::SafeArrayPtr vector;
    EXPECT_EQ(com::SafeArray::Create(com::VT_VARIANT, {{static_cast<std::uint32_t>(elements.size()), lowerBound}},
                                     vector),
              S_OK);
    std::int32_t index = lowerBound;
    for (const com::Variant& element : elements) EXPECT_EQ(vector->PutElement({index++}, element), S_OK);
    return com::Variant::FromArray(std::move(vector));
}

class ClassMembers : public vxtest::ClassWrapperTest {
protected:
    ClassMembers() : pump(WrapClass(L"Pump")) {}

    Names SuperClassesOf(const wchar_t* name) const
    {
        return ArrayShape(GetProperty(*WrapClass(name), L"SuperClasses").result);
    }

    com::ComPtr<IBXRClass> pump;
};

TEST_F(ClassMembers, GettersGiveTheMergedTexts)
{
    struct Case {
        const wchar_t* item;
        const wchar_t* member;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"Pump", L"Name", L"Pump"},
        {L"Pump", L"DisplayName", L"Pump"},
        {L"Pump", L"Description", L"Centrifugal or positive displacement pump."},
        {L"Pump", L"CategoryName", L"Rotating"},
        {L"Equipment", L"Description", L"Equipment of the pump station."},
        {L"Equipment", L"CategoryName", L"General"},
        {L"Pipe", L"DisplayName", L"Pipe run"},
        {L"Pipe", L"CategoryName", L"Piping"},
        {L"Motor", L"DisplayName", L""},
        {L"Motor", L"Description", L"(null)"},
        {L"Skid", L"CategoryName", L"(null)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)) << " of "
                                        << std::string(c.item, c.item + wcslen(c.item)));
        const DispatchReply reply = GetProperty(*WrapClass(c.item), c.member);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(ReplyText(reply), c.expected);
    }
}

// Pump's own attributes come first, then its role attribute Driver, then the
// attributes of Equipment.
TEST_F(ClassMembers, AttributesFollowTheLocalOnlyFlag)
{
    const Names all{L"5@1", L"Tag", L"Rated Flow", L"Motor", L"Driver", L"Weight"};
    const Names local{L"4@1", L"Tag", L"Rated Flow", L"Motor", L"Driver"};
    struct Case {
        const char* name;
        std::vector<com::Variant> args;
        Names expected;
    };
    const Case cases[] = {
        {"left out", {}, all},
        {"missing", {com::Variant::Missing()}, all},
        {"empty", {com::Variant()}, all},
        {"null", {com::Variant::Null()}, all},
        {"False", {com::Variant::FromBool(false)}, all},
        {"text 0", {vxtest::Arg(L"0")}, all},
        {"True", {com::Variant::FromBool(true)}, local},
        {"text yes", {vxtest::Arg(L"yes")}, local},
        {"text ON", {vxtest::Arg(L"ON")}, local},
        {"I4 2", {com::Variant::FromI4(2)}, local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DispatchReply reply = vxtest::CallByName(*pump, L"Attributes", com::MemberKind::PropGet, c.args);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(AttributeNames(reply), c.expected);
    }
    ExpectError(GetProperty(*pump, L"Attributes", L"maybe"), E_INVALIDARG, L"Optional argument was not a boolean");
    ExpectError(CallMethod(*pump, L"FindAttribute", L"Tag", L"maybe"), E_INVALIDARG,
                L"Optional argument was not a boolean");
}

TEST_F(ClassMembers, FindAttributeSearchesTheInheritanceListUnlessLocalOnly)
{
    struct Case {
        const wchar_t* name;
        std::vector<com::Variant> flag;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"tag", {}, L"Tag"},
        {L"weight", {}, L"Weight"},
        {L"weight", {com::Variant::FromBool(false)}, L"Weight"},
        {L"weight", {com::Variant::FromBool(true)}, nullptr},
        {L"driver", {vxtest::Arg(L"true")}, L"Driver"},
        {L"nope", {}, nullptr},
        {nullptr, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.name != nullptr ? std::string(c.name, c.name + wcslen(c.name)) : "null"));
        std::vector<com::Variant> args{vxtest::Arg(c.name)};
        args.insert(args.end(), c.flag.begin(), c.flag.end());
        const DispatchReply reply = vxtest::CallByName(*pump, L"FindAttribute", com::MemberKind::Method, args);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(reply.errorText, L"(none)");
        ASSERT_EQ(reply.result.vt(), com::VT_DISPATCH);
        if (c.expected == nullptr) {
            EXPECT_FALSE(reply.result.object());
            continue;
        }
        ASSERT_TRUE(reply.result.object());
        EXPECT_EQ(ReplyText(GetProperty(*reply.result.object(), L"Name")), c.expected);
    }
}

// Every way to an attribute gives its one wrapper.
TEST_F(ClassMembers, AttributesAreHandedOutAsTheirOneWrapper)
{
    IBXRClassAttribute* direct = nullptr;
    ASSERT_EQ(Item(L"Pump").FindAttribute(L"Tag", true)->GetInterface(&direct), S_OK);
    const auto held = com::ComPtr<IBXRClassAttribute>::Adopt(direct);
    const DispatchReply found = CallMethod(*pump, L"FindAttribute", L"TAG");
    const DispatchReply listed = GetProperty(*pump, L"Attributes");
    com::Variant first;
    ASSERT_EQ(listed.result.array()->GetElement({1}, first), S_OK);
    EXPECT_EQ(IdentityOf(*found.result.object()), IdentityOf(*held));
    EXPECT_EQ(IdentityOf(*first.object()), IdentityOf(*held));
}

TEST_F(ClassMembers, AddAttributePutsEachNewOneBehindTheFirst)
{
    const auto skid = WrapClass(L"Skid");
    for (const wchar_t* name : {L"A", L"B", L"C"}) {
        const DispatchReply reply = CallMethod(*skid, L"AddAttribute", name);
        EXPECT_EQ(reply.hr, S_OK);
        ASSERT_TRUE(reply.result.object());
        EXPECT_EQ(ReplyText(GetProperty(*reply.result.object(), L"Name")), name);
    }
    EXPECT_EQ(AttributeNames(GetProperty(*skid, L"Attributes", true)), (Names{L"3@1", L"A", L"C", L"B"}));
    EXPECT_EQ(AttributeNames(GetProperty(*skid, L"Attributes")), (Names{L"4@1", L"A", L"C", L"B", L"Weight"}));
    EXPECT_TRUE(Root().IsModified());
}

TEST_F(ClassMembers, OverrideInheritedAttributeFindsOrMakesTheOwnAttribute)
{
    const DispatchReply made = CallMethod(*pump, L"OverrideInheritedAttribute", L"weight");
    EXPECT_EQ(made.hr, S_OK);
    ASSERT_TRUE(made.result.object());
    EXPECT_EQ(ReplyText(GetProperty(*made.result.object(), L"Name")), L"weight");
    EXPECT_EQ(ReplyText(GetProperty(*made.result.object(), L"Type")), L"Real");
    EXPECT_EQ(AttributeNames(GetProperty(*pump, L"Attributes", true)),
              (Names{L"5@1", L"Tag", L"weight", L"Rated Flow", L"Motor", L"Driver"}));

    const DispatchReply own = CallMethod(*pump, L"OverrideInheritedAttribute", L"Tag");
    EXPECT_EQ(own.hr, S_OK);
    const DispatchReply tag = CallMethod(*pump, L"FindAttribute", L"Tag");
    EXPECT_EQ(IdentityOf(*own.result.object()), IdentityOf(*tag.result.object()));

    ExpectError(CallMethod(*pump, L"OverrideInheritedAttribute", L"nope"), E_FAIL,
                L"The attribute nope does not exist in any of this classes super classes");
}

TEST_F(ClassMembers, AttributesCannotBeAddedWhereNoDefinitionTakesThem)
{
    LockFile("Project/Piping.vxci");
    const auto motor = WrapClass(L"Motor");
    const DispatchReply added = CallMethod(*motor, L"AddAttribute", L"Voltage");
    ExpectError(added, E_FAIL, L"Unable to extend class Motor");
    ExpectError(CallMethod(*motor, L"OverrideInheritedAttribute", L"Weight"), E_FAIL, L"Unable to extend class Motor");
    EXPECT_EQ(AttributeNames(GetProperty(*motor, L"Attributes", true)), (Names{L"2@1", L"Speed", L"Pump"}));
}

TEST_F(ClassMembers, SuperClassesKeepTheirOrderAndDuplicates)
{
    EXPECT_EQ(SuperClassesOf(L"Pump"), (Names{L"1@1", L"Equipment"}));
    EXPECT_EQ(CallMethod(*pump, L"AddSuperClass", L"Pipe").hr, S_OK);
    EXPECT_EQ(CallMethod(*pump, L"AddSuperClass", L"Pipe").hr, S_OK);
    EXPECT_EQ(SuperClassesOf(L"Pump"), (Names{L"3@1", L"Equipment", L"Pipe", L"Pipe"}));

    EXPECT_EQ(PutProperty(*pump, L"SuperClasses", TextVector({L"", L"Motor", nullptr, L"equipment"}, 0)).hr, S_OK);
    EXPECT_EQ(SuperClassesOf(L"Pump"), (Names{L"2@1", L"Equipment", L"Motor"}));
    EXPECT_TRUE(Root().IsModified());
}

TEST_F(ClassMembers, SuperClassArraysAreReadWholeBeforeAnythingChanges)
{
    ExpectError(PutProperty(*pump, L"SuperClasses", Vector({vxtest::Arg(L"Pipe"), com::Variant::FromI4(5)}, 1)),
                DISP_E_TYPEMISMATCH, com::FormatSystemMessage(DISP_E_TYPEMISMATCH));
    ExpectError(PutProperty(*pump, L"SuperClasses", TextMatrix(1, 1, 1, {L"Pipe"})), E_INVALIDARG,
                L"Safe array is not a 1-Dimensional vector");
    ExpectError(PutProperty(*pump, L"SuperClasses", com::Variant::FromArray(nullptr)), E_POINTER,
                com::FormatSystemMessage(E_POINTER));
    EXPECT_EQ(SuperClassesOf(L"Pump"), (Names{L"1@1", L"Equipment"}));
    EXPECT_FALSE(Root().IsModified());
}

// A superclass change that any library would refuse is refused whole.
TEST_F(ClassMembers, SuperClassChangesThatCannotBeStoredAreRefused)
{
    LockFile("Project/Piping.vxci");
    struct Case {
        const char* name;
        const wchar_t* item;
        com::Variant names;
        HRESULT hr;
        Names after;
    };
    const Case cases[] = {
        {"unchanged in a locked file", L"Motor", TextVector({L"EQUIPMENT"}), S_OK, {L"1@1", L"Equipment"}},
        {"a name added to a locked file", L"Motor", TextVector({L"Equipment", L"Pipe"}), E_FAIL,
         {L"1@1", L"Equipment"}},
        {"a name removed from a locked file", L"Motor", TextVector({}), E_FAIL, {L"1@1", L"Equipment"}},
        {"a compiled name removed while another is added", L"Skid", TextVector({L"Pipe"}), E_FAIL,
         {L"1@1", L"Equipment"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DispatchReply reply = PutProperty(*WrapClass(c.item), L"SuperClasses", c.names);
        EXPECT_EQ(reply.hr, c.hr);
        if (Failed(c.hr)) {
            EXPECT_EQ(reply.description, L"Class " + std::wstring(c.item) + L" is not in an editable library");
        }
        EXPECT_EQ(SuperClassesOf(c.item), c.after);
    }
    ExpectError(CallMethod(*WrapClass(L"Motor"), L"AddSuperClass", L"Pipe"), E_FAIL,
                L"Class Motor is not in an editable library");
    EXPECT_EQ(SuperClassesOf(L"Motor"), (Names{L"1@1", L"Equipment"}));
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(ClassMembers, CustomPropertiesTravelAsATwoByNMatrix)
{
    const DispatchReply read = GetProperty(*pump, L"CustomProperties");
    EXPECT_EQ(ArrayShape(read.result), (Names{L"2@1", L"2@1", L"Owner", L"Ops", L"Rev", L"3"}));
    EXPECT_EQ(ArrayShape(GetProperty(*WrapClass(L"Equipment"), L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"Legacy", L"yes", L"Owner", L"Ops"}));
    EXPECT_EQ(ReplyText(GetProperty(*pump, L"CustomProperty", L"owner")), L"Ops");
    const DispatchReply missing = GetProperty(*pump, L"CustomProperty", L"missing");
    EXPECT_EQ(missing.hr, S_OK);
    EXPECT_EQ(ReplyText(missing), L"");

    const DispatchReply again = PutProperty(*pump, L"CustomProperties", read.result);
    EXPECT_EQ(again.hr, S_OK);
    EXPECT_EQ(again.errorText, L"(none)");
    EXPECT_FALSE(Root().IsModified());

    EXPECT_EQ(PutProperty(*pump, L"CustomProperty", L"Colour", L"red").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*pump, L"CustomProperty", L"COLOUR")), L"red");
    EXPECT_EQ(PutProperty(*pump, L"CustomProperties", TextMatrix(2, 2, 0, {L"b", L"2", L"b", L"3"})).hr, S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*pump, L"CustomProperties").result), (Names{L"2@1", L"1@1", L"b", L"3"}));
    EXPECT_EQ(PutProperty(*pump, L"CustomProperties", TextMatrix(2, 0, 1, {})).hr, S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*pump, L"CustomProperties").result), (Names{L"2@1", L"0@1"}));
    EXPECT_TRUE(Root().IsModified());
}

TEST_F(ClassMembers, CustomPropertyMatricesOfAWrongShapeChangeNothing)
{
    const std::wstring notTwo = L"Properties Matrix x-first dimension must be 2";
    ExpectError(PutProperty(*pump, L"CustomProperties", TextMatrix(3, 1, 1, {L"a", L"b", L"c"})), E_FAIL, notTwo);
    ExpectError(PutProperty(*pump, L"CustomProperties", com::Variant::FromArray(nullptr)), E_FAIL, notTwo);
    ExpectError(PutProperty(*pump, L"CustomProperties", TextVector({L"a", L"b"})), E_INVALIDARG,
                L"Safe array is not a 2-Dimensional vector");
    com::SafeArrayPtr numbers;
    ASSERT_EQ(com::SafeArray::Create(com::VT_VARIANT, {{2, 1}, {1, 1}}, numbers), S_OK);
    ASSERT_EQ(numbers->PutElement({1, 1}, vxtest::Arg(L"a")), S_OK);
    ASSERT_EQ(numbers->PutElement({2, 1}, com::Variant::FromI4(1)), S_OK);
    ExpectError(PutProperty(*pump, L"CustomProperties", com::Variant::FromArray(std::move(numbers))),
                DISP_E_TYPEMISMATCH, com::FormatSystemMessage(DISP_E_TYPEMISMATCH));
    EXPECT_EQ(ArrayShape(GetProperty(*pump, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"Owner", L"Ops", L"Rev", L"3"}));
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(ClassMembers, TextPutsReachTheClass)
{
    struct Case {
        const wchar_t* member;
        const wchar_t* value;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"DisplayName", L" Pompe ", L"Pompe"},
        {L"Description", L"Moves water.", L"Moves water."},
        {L"CategoryName", L"Hydraulic", L"Hydraulic"},
        {L"Name", L"Pumpe", L"Pumpe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        const DispatchReply reply = PutProperty(*pump, c.member, c.value);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(reply.errorText, L"(none)");
        EXPECT_EQ(ReplyText(GetProperty(*pump, c.member)), c.expected);
    }
    EXPECT_EQ(store.FindClass(L"Pumpe"), &Item(L"Pumpe"));
    EXPECT_EQ(store.FindClass(L"Pump"), nullptr);
    EXPECT_TRUE(Root().IsModified());
}

TEST_F(ClassMembers, AnUnchangedValueIsASilentSuccess)
{
    for (const auto& [member, value] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
             {L"Name", L"Pump"}, {L"DisplayName", L" Pump\t"}, {L"CategoryName", L" rotating"}}) {
        const DispatchReply reply = PutProperty(*pump, member, value);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(reply.errorText, L"(none)");
        EXPECT_FALSE(Root().IsModified()) << std::string(member, member + wcslen(member));
    }
    EXPECT_EQ(PutProperty(*pump, L"CustomProperty", L"OWNER", L"ops").hr, S_OK);
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(PutProperty(*WrapClass(L"Motor"), L"CustomProperties", TextMatrix(2, 0, 1, {})).hr, S_OK);
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(ClassMembers, NamesTakenOrInLockedLibrariesAreRefused)
{
    LockFile("Project/Piping.vxci");
    struct Case {
        const char* name;
        const wchar_t* item;
        const wchar_t* newName;
        HRESULT hr;
        const wchar_t* description;
    };
    const Case cases[] = {
        {"another class's name", L"Pump", L"pipe", E_FAIL, L"A class with the name pipe already exists"},
        {"a definition in a locked file beside a writable one", L"Pipe", L"Tube", E_FAIL,
         L"Class Pipe is not in an editable library"},
        {"a definition in the compiled store", L"Equipment", L"Gear", E_FAIL,
         L"Class Equipment is not in an editable library"},
        {"an empty name", L"Pump", L"", E_INVALIDARG, L"The name of Pump cannot be empty"},
        {"a null name", L"Pump", nullptr, E_INVALIDARG, L"The name of Pump cannot be empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wrapper = WrapClass(c.item);
        ExpectError(PutProperty(*wrapper, L"Name", c.newName), c.hr, c.description);
        EXPECT_EQ(ReplyText(GetProperty(*wrapper, L"Name")), c.item);
    }
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(PutProperty(*pump, L"Name", L"PUMP").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*pump, L"Name")), L"PUMP");
}

TEST_F(ClassMembers, PutsThatCannotBeStoredAreRefused)
{
    LockFile("Project/Piping.vxci");
    const auto motor = WrapClass(L"Motor");
    const std::wstring text = L"Class Motor is not in an editable library";
    ExpectError(PutProperty(*motor, L"DisplayName", L"Drive"), E_FAIL, text);
    ExpectError(PutProperty(*motor, L"Description", L"d"), E_FAIL, text);
    ExpectError(PutProperty(*motor, L"CategoryName", L"c"), E_FAIL, text);
    ExpectError(PutProperty(*motor, L"CustomProperty", L"k", L"v"), E_FAIL, text);
    ExpectError(PutProperty(*motor, L"CustomProperties", TextMatrix(2, 1, 1, {L"k", L"v"})), E_FAIL, text);
    EXPECT_EQ(ReplyText(GetProperty(*motor, L"DisplayName")), L"");
    EXPECT_EQ(ArrayShape(GetProperty(*motor, L"CustomProperties").result), (Names{L"2@1", L"0@1"}));
    EXPECT_FALSE(Root().IsModified());
}

// A text that a library file cannot hold is refused before the member runs,
// naming the character, and the class keeps what it had.
TEST_F(ClassMembers, TextsALibraryFileCannotHoldAreRefusedNamingTheCharacter)
{
    const std::wstring notStored = std::wstring(L"Not") + static_cast<wchar_t>(0xFFFE);
    const std::vector<const wchar_t*> texts = {L"Name", L"DisplayName", L"Description", L"CategoryName"};
    std::vector<std::wstring> before;
    for (const wchar_t* member : texts) before.push_back(ReplyText(GetProperty(*pump, member)));
    struct Case {
        const char* name;
        std::function<DispatchReply()> call;
        const wchar_t* named;
    };
    const Case cases[] = {
        {"Name", [&] { return PutProperty(*pump, L"Name", L"Pu\x01mp"); }, L"U+0001"},
        {"DisplayName", [&] { return PutProperty(*pump, L"displayname", L"Back\x08"); }, L"U+0008"},
        {"Description", [&] { return PutProperty(*pump, L"Description", L"Line\tone\r\n\x1b[1m"); }, L"U+001B"},
        {"CategoryName", [&] { return PutProperty(*pump, L"CategoryName", notStored.c_str()); }, L"U+FFFE"},
        {"CustomProperty key", [&] { return PutProperty(*pump, L"CustomProperty", L"K\x02", L"v"); }, L"U+0002"},
        {"CustomProperty value", [&] { return PutProperty(*pump, L"CustomProperty", L"Owner", L"\x1f"); },
         L"U+001F"},
        {"CustomProperties",
         [&] { return PutProperty(*pump, L"CustomProperties", TextMatrix(2, 1, 1, {L"k", L"v\x03"})); }, L"U+0003"},
        {"SuperClasses",
         [&] { return PutProperty(*pump, L"SuperClasses", Vector({vxtest::Arg(L"Equip\x04ment")}, 1)); },
         L"U+0004"},
        {"AddSuperClass", [&] { return CallMethod(*pump, L"AddSuperClass", L"Skid\x05"); }, L"U+0005"},
        {"AddAttribute", [&] { return CallMethod(*pump, L"AddAttribute", L"Head\x06"); }, L"U+0006"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectError(c.call(), E_INVALIDARG,
                    L"The text holds the character " + std::wstring(c.named) +
                        L", which a library file cannot store.");
    }
    std::vector<std::wstring> after;
    for (const wchar_t* member : texts) after.push_back(ReplyText(GetProperty(*pump, member)));
    EXPECT_EQ(after, before);
    EXPECT_EQ(ArrayShape(GetProperty(*pump, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"Owner", L"Ops", L"Rev", L"3"}));
    EXPECT_EQ(SuperClassesOf(L"Pump"), (Names{L"1@1", L"Equipment"}));
    EXPECT_EQ(store.FindClass(L"Pump")->FindAttribute(L"Head\x06", true), nullptr);
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(ClassMembers, TheItemHandsOutOneWrapper)
{
    EXPECT_EQ(WrapClass(L"Pump").Get(), pump.Get());
    auto& wrapper = static_cast<CoCSClass&>(*pump);
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXRClass::kIID), S_OK);
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXRClassAttribute::kIID), S_FALSE);
    EXPECT_EQ(wrapper.GetClassInfo().coclassName, L"BXRClass");
    EXPECT_EQ(wrapper.GetType(), ItemClass);
    EXPECT_EQ(std::wstring(wrapper.GetName()), L"Pump");
    EXPECT_EQ(wrapper.GetGUID(), Item(L"Pump").GetGUID());
}

// Pipe is deleted: its wrapper lives on while the client holds it.
class DeletedClassMembers : public vxtest::ClassWrapperTest {
protected:
    DeletedClassMembers() : pipe(WrapClass(L"Pipe")) { EXPECT_TRUE(Item(L"Pipe").Delete(nullptr)); }

    com::ComPtr<IBXRClass> pipe;
};

TEST_F(DeletedClassMembers, EveryMemberAnswersTheDisconnectError)
{
    struct Case {
        const char* name;
        DispatchReply reply;
    };
    const Case cases[] = {
        {"get Name", GetProperty(*pipe, L"Name")},
        {"put Name", PutProperty(*pipe, L"Name", L"Tube")},
        {"get DisplayName", GetProperty(*pipe, L"DisplayName")},
        {"put DisplayName", PutProperty(*pipe, L"DisplayName", L"x")},
        {"get Description", GetProperty(*pipe, L"Description")},
        {"put Description", PutProperty(*pipe, L"Description", L"x")},
        {"get CategoryName", GetProperty(*pipe, L"CategoryName")},
        {"put CategoryName", PutProperty(*pipe, L"CategoryName", L"x")},
        {"get Attributes", GetProperty(*pipe, L"Attributes", L"maybe")},
        {"FindAttribute", CallMethod(*pipe, L"FindAttribute", L"Diameter")},
        {"AddAttribute", CallMethod(*pipe, L"AddAttribute", L"Length")},
        {"get SuperClasses", GetProperty(*pipe, L"SuperClasses")},
        {"put SuperClasses", PutProperty(*pipe, L"SuperClasses", com::Variant::FromArray(nullptr))},
        {"OverrideInheritedAttribute", CallMethod(*pipe, L"OverrideInheritedAttribute", L"Weight")},
        {"get CustomProperty", GetProperty(*pipe, L"CustomProperty", L"k")},
        {"put CustomProperty", PutProperty(*pipe, L"CustomProperty", L"k", L"v")},
        {"get CustomProperties", GetProperty(*pipe, L"CustomProperties")},
        {"put CustomProperties", PutProperty(*pipe, L"CustomProperties", com::Variant::FromArray(nullptr))},
        {"AddSuperClass", CallMethod(*pipe, L"AddSuperClass", L"Pump")},
    };
    vxtest::ExpectEveryReplyDisconnected(cases);
    auto& wrapper = static_cast<CoCSClass&>(*pipe);
    EXPECT_FALSE(wrapper.IsConnected());
    EXPECT_THROW((void)wrapper.GetName(), VXComException);
}

// A getter of a text tests its out pointer first; the others test the
// disconnection first.
TEST_F(DeletedClassMembers, OutPointersAreCheckedBeforeOrAfterTheDisconnectTest)
{
    const com::Variant missing = com::Variant::Missing();
    const com::Bstr name(L"Diameter");
    struct Case {
        const char* name;
        std::function<HRESULT()> call;
        HRESULT hr;
    };
    const Case cases[] = {
        {"get Name", [&] { return pipe->get_Name(nullptr); }, E_POINTER},
        {"get DisplayName", [&] { return pipe->get_DisplayName(nullptr); }, E_POINTER},
        {"get Description", [&] { return pipe->get_Description(nullptr); }, E_POINTER},
        {"get CategoryName", [&] { return pipe->get_CategoryName(nullptr); }, E_POINTER},
        {"get Attributes", [&] { return pipe->get_Attributes(missing, nullptr); }, E_UNEXPECTED},
        {"FindAttribute", [&] { return pipe->FindAttribute(name, missing, nullptr); }, E_UNEXPECTED},
        {"AddAttribute", [&] { return pipe->AddAttribute(name, nullptr); }, E_UNEXPECTED},
        {"get SuperClasses", [&] { return pipe->get_SuperClasses(nullptr); }, E_UNEXPECTED},
        {"OverrideInheritedAttribute", [&] { return pipe->OverrideInheritedAttribute(name, nullptr); }, E_UNEXPECTED},
        {"get CustomProperty", [&] { return pipe->get_CustomProperty(name, nullptr); }, E_UNEXPECTED},
        {"get CustomProperties", [&] { return pipe->get_CustomProperties(nullptr); }, E_UNEXPECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), c.hr);
        EXPECT_EQ(ThreadErrorDescription(), c.hr == E_POINTER ? com::FormatSystemMessage(E_POINTER) : kDisconnected);
    }
}

TEST_F(ClassMembers, ConnectedMembersRefuseANullOutPointerAndSetOutputsToNull)
{
    const com::Variant missing = com::Variant::Missing();
    const std::wstring pointerText = com::FormatSystemMessage(E_POINTER);
    EXPECT_EQ(pump->get_Attributes(missing, nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), pointerText);
    EXPECT_EQ(pump->get_SuperClasses(nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), pointerText);
    EXPECT_EQ(pump->AddAttribute(com::Bstr(L"X"), nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), pointerText);
    EXPECT_EQ(AttributeNames(GetProperty(*pump, L"Attributes", true)).front(), L"4@1");

    int somewhere = 0;
    IBXRClassAttribute* stale = reinterpret_cast<IBXRClassAttribute*>(&somewhere);
    EXPECT_EQ(pump->FindAttribute(com::Bstr(L"nope"), missing, &stale), S_OK);
    EXPECT_EQ(stale, nullptr);
}

TEST_F(DeletedClassMembers, ReleasedWrappersAreFreed)
{
    pipe.Reset();
    EXPECT_EQ(CoCSInstances::Live(), 0);
}

} // namespace
