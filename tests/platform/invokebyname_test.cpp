/*
 * Calls members of a test object by name and checks what happens to the values on the way in and
 * out. InvokeByName looks up the name and kind first, then fits the arguments to the parameters,
 * then runs the member and gathers its result, its out values and any error info. The tests follow
 * that path: argument changes and their failures, refusals before binding, the member's own
 * outcome, and the reference counts of interfaces that pass through. The toy object records what
 * it received, so most tests look both at the reply and at the object.
 */
#include "platform/dispatch.h"
#include "platform/errorinfo.h"
#include "platform/invokebyname.h"
#include "platform/safearray.h"
#include "platform/variant.h"
#include "support/fakecomobject.h"
#include "support/toydispatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace vx::com;
using vxtest::ToyObject;

// A null pointer gives a null text, which the test on null and empty texts relies on.
Variant Text(const wchar_t* text) { return Variant::FromText(Bstr(text)); }

// Gives each test a new toy object, so values recorded by one call cannot reach another test, and
// an empty error slot for the thread.
class InvokeByNameTest : public ::testing::Test {
protected:
    void SetUp() override { SetErrorInfo(nullptr); }
    void TearDown() override { SetErrorInfo(nullptr); }

    // Arguments go in from first to last, and argErr counts from the same end: a bad second
    // argument of Scale is reported as 1.
    InvokeResult Call(std::wstring_view name, MemberKind kind, const std::vector<Variant>& args)
    {
        return InvokeByName(*toy, name, kind, args);
    }

    ComPtr<ToyObject> toy = MakeRef<ToyObject>();
};

// argErr is empty when no single argument is to blame. The expected result counts only where hr is
// S_OK.
struct BindCase {
    const char* label;
    std::wstring_view member;
    std::vector<Variant> args;
    HRESULT hr;
    std::optional<std::uint32_t> argErr;
    std::int32_t result;
};

TEST_F(InvokeByNameTest, CoercesTypedArgumentsAndNamesTheOneThatFails)
{
    // The by-reference case stores this variable's address, so it has to live as long as the
    // table.
    std::int32_t referenced = 41;
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The text
    // 2147483648 is one more than a 32-bit integer holds, hence an overflow and not a type
    // mismatch. True becomes -1, the value of VARIANT_TRUE. With too few arguments argErr names
    // the first parameter left without a value, with too many the first surplus argument, and with
    // two bad ones the first of them.
    const BindCase cases[] = {
        {"text to int", L"Echo", {Text(L"3")}, S_OK, std::nullopt, 3},
        {"text with blanks", L"Echo", {Text(L" 12 ")}, S_OK, std::nullopt, 12},
        {"text not a number", L"Echo", {Text(L"x")}, DISP_E_TYPEMISMATCH, 0, 0},
        {"decimal comma", L"Echo", {Text(L"2,5")}, DISP_E_TYPEMISMATCH, 0, 0},
        {"half to even, down", L"Echo", {Variant::FromR8(2.5)}, S_OK, std::nullopt, 2},
        {"half to even, up", L"Echo", {Variant::FromR8(3.5)}, S_OK, std::nullopt, 4},
        {"negative half", L"Echo", {Variant::FromR8(-2.5)}, S_OK, std::nullopt, -2},
        {"real beyond int", L"Echo", {Variant::FromR8(3e9)}, DISP_E_OVERFLOW, 0, 0},
        {"text beyond int", L"Echo", {Text(L"2147483648")}, DISP_E_OVERFLOW, 0, 0},
        {"short integer", L"Echo", {Variant::FromI2(-5)}, S_OK, std::nullopt, -5},
        {"boolean", L"Echo", {Variant::FromBool(true)}, S_OK, std::nullopt, -1},
        {"empty", L"Echo", {Variant()}, S_OK, std::nullopt, 0},
        {"null", L"Echo", {Variant::Null()}, DISP_E_TYPEMISMATCH, 0, 0},
        {"by reference", L"Echo", {Variant::RefI4(&referenced)}, S_OK, std::nullopt, 41},
        {"left out", L"Echo", {}, DISP_E_PARAMNOTFOUND, 0, 0},
        {"one too many", L"Echo", {Variant::FromI4(1), Variant::FromI4(2)}, DISP_E_BADPARAMCOUNT, 1, 0},
        {"two texts", L"Scale", {Text(L"6"), Text(L"7")}, S_OK, std::nullopt, 42},
        {"second not a number", L"Scale", {Variant::FromI4(2), Text(L"x")}, DISP_E_TYPEMISMATCH, 1, 0},
        {"first beyond, second bad", L"Scale", {Variant::FromR8(1e10), Text(L"x")}, DISP_E_OVERFLOW, 0, 0},
        {"second left out", L"Scale", {Variant::FromI4(2)}, DISP_E_PARAMNOTFOUND, 1, 0},
        {"second marked left out", L"Scale", {Variant::FromI4(2), Variant::Missing()}, DISP_E_PARAMNOTFOUND, 1, 0},
    };
    for (const BindCase& c : cases) {
        const InvokeResult reply = Call(c.member, MemberKind::Method, c.args);
        EXPECT_EQ(reply.hr, c.hr) << c.label;
        EXPECT_EQ(reply.argErr, c.argErr) << c.label;
        // In this table a failure always comes from binding, so the member must not have run at
        // all.
        EXPECT_EQ(reply.memberCalled, c.hr == S_OK) << c.label;
        if (c.hr != S_OK) continue;
        ASSERT_EQ(reply.result.vt(), VT_I4) << c.label;
        EXPECT_EQ(reply.result.i4(), c.result) << c.label;
    }
}

TEST_F(InvokeByNameTest, HandsVariantArgumentsOverUnchanged)
{
    // The second parameter is itself a variant and may be left out. The member then sees an error
    // value holding DISP_E_PARAMNOTFOUND, just as if the caller had passed Missing(). For the
    // typed parameter of Scale the same marker is a failure.
    ASSERT_EQ(Call(L"Note", MemberKind::Method, {Text(L"a")}).hr, S_OK);
    ASSERT_EQ(toy->noteExtra.vt(), VT_ERROR);
    EXPECT_EQ(toy->noteExtra.error(), DISP_E_PARAMNOTFOUND);

    ASSERT_EQ(Call(L"Note", MemberKind::Method, {Text(L"a"), Variant::Missing()}).hr, S_OK);
    ASSERT_EQ(toy->noteExtra.vt(), VT_ERROR);
    EXPECT_EQ(toy->noteExtra.error(), DISP_E_PARAMNOTFOUND);

    std::int32_t target = 5;
    ASSERT_EQ(Call(L"Note", MemberKind::Method, {Text(L"a"), Variant::RefI4(&target)}).hr, S_OK);
    EXPECT_EQ(toy->noteExtra.vt(), VT_BYREF | VT_I4);
    // Changed after the call: reading 9 and not 5 shows that the member received the reference
    // itself and not the value behind it.
    target = 9;
    Variant seen;
    ASSERT_EQ(toy->noteExtra.ReadValue(seen), S_OK);
    EXPECT_EQ(seen.i4(), 9);

    Variant inner = Text(L"inner");
    ASSERT_EQ(Call(L"Note", MemberKind::Method, {Text(L"a"), Variant::RefVariant(&inner)}).hr, S_OK);
    EXPECT_EQ(toy->noteExtra.vt(), VT_BYREF | VT_VARIANT);
    // The address is compared, so a reference to a copy of the inner variant would not pass.
    EXPECT_EQ(toy->noteExtra.refVariant(), &inner);
}

TEST_F(InvokeByNameTest, KeepsNullAndEmptyTextsApart)
{
    ASSERT_EQ(Call(L"Note", MemberKind::Method, {Text(nullptr)}).hr, S_OK);
    EXPECT_TRUE(toy->noted.IsNull());
    ASSERT_EQ(Call(L"Note", MemberKind::Method, {Text(L"")}).hr, S_OK);
    EXPECT_FALSE(toy->noted.IsNull());
    EXPECT_TRUE(toy->noted.IsEmpty());
    // An empty value changes into an empty text, not a null one.
    ASSERT_EQ(Call(L"Note", MemberKind::Method, {Variant()}).hr, S_OK);
    EXPECT_FALSE(toy->noted.IsNull());
    EXPECT_TRUE(toy->noted.IsEmpty());
}

SafeArrayPtr ZeroBasedMatrix()
{
    SafeArrayPtr array;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_EQ(SafeArray::Create(VT_BSTR, {{2, 0}, {0, 0}}, array), S_OK);
    return array;
}

TEST_F(InvokeByNameTest, HandsArraysOverWhateverTheirShape)
{
    Variant matrix = Variant::FromArray(ZeroBasedMatrix());
    // Remembers the address only. The array stays owned by matrix, which has to outlive the
    // comparisons below.
    SafeArray* const given = matrix.array();
    // The caller's own array, not a copy of it.
    ASSERT_EQ(InvokeByName(*toy, L"Items", MemberKind::PropPut, std::span<const Variant>(&matrix, 1)).hr, S_OK);
    EXPECT_EQ(toy->items, given);

    // Starts from a non-null pointer, so the null checked next can come only from the call.
    toy->items = given;
    ASSERT_EQ(Call(L"Items", MemberKind::PropPut, {Variant::FromArray(nullptr)}).hr, S_OK);
    EXPECT_EQ(toy->items, nullptr);

    // The array is also found through a reference to the variant that holds it.
    ASSERT_EQ(Call(L"Items", MemberKind::PropPut, {Variant::RefVariant(&matrix)}).hr, S_OK);
    EXPECT_EQ(toy->items, given);
}

TEST_F(InvokeByNameTest, RefusesValuesThatAreNoArray)
{
    // An empty or null variant does not stand for a null array. That has to be passed as an array
    // value whose pointer is null, as the test before does.
    const Variant values[] = {Text(L"a"), Variant(), Variant::FromI4(1), Variant::Null()};
    for (const Variant& value : values) {
        const InvokeResult reply = Call(L"Items", MemberKind::PropPut, {value});
        EXPECT_EQ(reply.hr, DISP_E_TYPEMISMATCH) << value.vt();
        EXPECT_EQ(reply.argErr, 0u) << value.vt();
    }
}

TEST_F(InvokeByNameTest, ChangesBooleansAsTheRuntimeDoes)
{
    struct Case {
        Variant value;
        HRESULT hr;
        VARIANT_BOOL stored;
    };
    const Case cases[] = {
        {Text(L"True"), S_OK, VARIANT_TRUE},
        {Text(L"false"), S_OK, VARIANT_FALSE},
        {Variant::FromI4(2), S_OK, VARIANT_TRUE},
        {Text(L"maybe"), DISP_E_TYPEMISMATCH, VARIANT_FALSE},
    };
    for (const Case& c : cases) {
        // Reset before each case, so VARIANT_TRUE can come only from the call. The integer 2 is
        // stored as VARIANT_TRUE and not as 2, and the refused text leaves the property as it was.
        toy->enabled = VARIANT_FALSE;
        EXPECT_EQ(Call(L"Enabled", MemberKind::PropPut, {c.value}).hr, c.hr);
        EXPECT_EQ(toy->enabled, c.stored);
    }
    toy->enabled = VARIANT_TRUE;
    const InvokeResult reply = Call(L"Enabled", MemberKind::PropGet, {});
    ASSERT_EQ(reply.result.vt(), VT_BOOL);
    EXPECT_EQ(reply.result.boolVal(), VARIANT_TRUE);
}

TEST_F(InvokeByNameTest, BindsInterfaceArgumentsByTheirInterface)
{
    const ComPtr<ToyObject> other = MakeRef<ToyObject>();
    other->name = L"other";
    const ComPtr<vxtest::FakeComObject> dispatchOnly = MakeRef<vxtest::FakeComObject>(true);
    const ComPtr<vxtest::FakeComObject> unknownOnly = MakeRef<vxtest::FakeComObject>(false);

    InvokeResult reply = Call(L"NameOf", MemberKind::Method, {Variant::FromDispatch(ComPtr<IUnknownBase>(other))});
    EXPECT_EQ(reply.hr, S_OK);
    EXPECT_EQ(reply.result.text(), Bstr(L"other"));
    // Only the local pointer is left: the argument list died with the call, and binding gave back
    // whatever reference it took.
    EXPECT_EQ(other->References(), 1u);

    // No object: the member gets null and answers S_FALSE, which stays S_FALSE.
    reply = Call(L"NameOf", MemberKind::Method, {Variant()});
    EXPECT_EQ(reply.hr, S_FALSE);
    EXPECT_TRUE(reply.result.text().IsNull());

    {
        // These variants hold references of their own. The block ends their lives before the
        // counts are checked, or the counts would be higher than 1.
        const Variant refused[] = {Variant::FromDispatch(ComPtr<IUnknownBase>(dispatchOnly)),
                                   Variant::FromUnknown(ComPtr<IUnknownBase>(unknownOnly)), Text(L"other")};
        for (const Variant& value : refused) {
            reply = Call(L"NameOf", MemberKind::Method, {value});
            // A text is refused with the same code as an object that lacks the wanted interface.
            EXPECT_EQ(reply.hr, DISP_E_TYPEMISMATCH) << value.vt();
            EXPECT_EQ(reply.argErr, 0u) << value.vt();
        }
    }
    // Binding kept no reference of what it refused.
    EXPECT_EQ(dispatchOnly->References(), 1u);
    EXPECT_EQ(unknownOnly->References(), 1u);
}

TEST_F(InvokeByNameTest, FindsPropertiesInAnyCaseUnderOneDispid)
{
    // Written under one spelling and read under another, the value must come from the same
    // property.
    EXPECT_EQ(Call(L"NAME", MemberKind::PropPut, {Text(L"Pump")}).hr, S_OK);
    const InvokeResult reply = Call(L"name", MemberKind::PropGet, {});
    EXPECT_EQ(reply.hr, S_OK);
    EXPECT_EQ(reply.result.text(), Bstr(L"Pump"));

    // A getter takes no arguments, so the first one is already surplus. A put without a value
    // lacks its first parameter, so both report index 0 with different codes.
    const InvokeResult extra = Call(L"Name", MemberKind::PropGet, {Text(L"x")});
    EXPECT_EQ(extra.hr, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(extra.argErr, 0u);
    const InvokeResult noValue = Call(L"Name", MemberKind::PropPut, {});
    EXPECT_EQ(noValue.hr, DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(noValue.argErr, 0u);
}

TEST_F(InvokeByNameTest, RefusesUnknownNamesAndWrongKindsBeforeBinding)
{
    // The arguments would be wrong for a getter too. That the name is reported, without an
    // argument index, shows that it is checked first.
    const InvokeResult unknown = Call(L"Nme", MemberKind::PropGet, {Text(L"x"), Text(L"y")});
    EXPECT_EQ(unknown.hr, DISP_E_UNKNOWNNAME);
    EXPECT_FALSE(unknown.argErr.has_value());
    // Count exists but cannot be written, which is a different failure from a name that is
    // unknown.
    const InvokeResult getOnly = Call(L"Count", MemberKind::PropPut, {Variant::FromI4(3)});
    EXPECT_EQ(getOnly.hr, DISP_E_MEMBERNOTFOUND);
    EXPECT_FALSE(getOnly.argErr.has_value());
    EXPECT_FALSE(getOnly.memberCalled);
}

// A null description means that the reply must carry no error info.
struct OutcomeCase {
    const char* label;
    HRESULT code;
    Variant errorText;
    const wchar_t* description;
};

TEST_F(InvokeByNameTest, ReturnsTheMembersOwnResultWithItsErrorInfoOnlyOnFailure)
{
    const OutcomeCase cases[] = {
        {"S_FALSE stays", S_FALSE, Variant(), nullptr},
        {"success drops a text", S_OK, Text(L"noise"), nullptr},
        {"S_FALSE drops a text", S_FALSE, Text(L"noise"), nullptr},
        {"failure keeps its text", E_FAIL, Text(L"why"), L"why"},
        {"failure without text", E_INVALIDARG, Variant(), nullptr},
        {"a code of no meaning", MakeHResult(0x8004C001u), Text(L"odd"), L"odd"},
    };
    for (const OutcomeCase& c : cases) {
        // The code goes in as the first argument and must come back unchanged as the call's own
        // result, with the second argument as the text to report.
        const InvokeResult reply = Call(L"Outcome", MemberKind::Method, {Variant::FromI4(c.code), c.errorText});
        EXPECT_EQ(reply.hr, c.code) << c.label;
        EXPECT_TRUE(reply.memberCalled) << c.label;
        // Success drops the text, and S_FALSE counts as success although it is not S_OK.
        if (c.description == nullptr) {
            EXPECT_FALSE(reply.errorInfo) << c.label;
        } else {
            ASSERT_TRUE(reply.errorInfo) << c.label;
            EXPECT_EQ(reply.errorInfo->GetDescription(), Bstr(c.description)) << c.label;
        }
        // The error info travels in the reply alone. If one stayed in the thread's slot, a later
        // failure could be blamed on the wrong text.
        EXPECT_FALSE(GetErrorInfo()) << c.label;
    }
}

TEST_F(InvokeByNameTest, ReturnsOutValuesInParameterOrderFromZeroedSlots)
{
    // The member's return value goes to result and its two out values to outs: for hello the
    // length 5 and the first letter h.
    const InvokeResult reply = Call(L"Split", MemberKind::Method, {Text(L"hello")});
    ASSERT_EQ(reply.hr, S_OK);
    ASSERT_EQ(reply.result.vt(), VT_BOOL);
    EXPECT_EQ(reply.result.boolVal(), VARIANT_TRUE);
    ASSERT_EQ(reply.outs.size(), 2u);
    ASSERT_EQ(reply.outs[0].vt(), VT_I4);
    EXPECT_EQ(reply.outs[0].i4(), 5);
    ASSERT_EQ(reply.outs[1].vt(), VT_BSTR);
    EXPECT_EQ(reply.outs[1].text(), Bstr(L"h"));

    // These are the contents the member found in its output slots before it wrote to them. All of
    // them have to start as zero, null or false, so a member that leaves one alone returns no
    // stray value.
    EXPECT_EQ(toy->slotsOnEntry.length, 0);
    EXPECT_TRUE(toy->slotsOnEntry.head.IsNull());
    EXPECT_EQ(toy->slotsOnEntry.nonEmpty, VARIANT_FALSE);

    const InvokeResult get = Call(L"Count", MemberKind::PropGet, {});
    ASSERT_EQ(get.result.vt(), VT_I4);
    EXPECT_EQ(get.result.i4(), 7);
    // A getter's value counts as its result and not as an out value.
    EXPECT_TRUE(get.outs.empty());

    const InvokeResult put = Call(L"Name", MemberKind::PropPut, {Text(L"x")});
    // A property put has nothing to return, so the result stays empty.
    EXPECT_EQ(put.result.vt(), VT_EMPTY);
}

TEST_F(InvokeByNameTest, GivesTheCallerOneReferenceOfAnInterfaceResult)
{
    const ComPtr<ToyObject> child = MakeRef<ToyObject>();
    toy->child = ComPtr<vxtest::IToy>(child);
    // One reference belongs to the local pointer and one to the toy object. The counts below are
    // measured against these two.
    ASSERT_EQ(child->References(), 2u);
    {
        const InvokeResult reply = Call(L"Child", MemberKind::PropGet, {});
        ASSERT_EQ(reply.hr, S_OK);
        ASSERT_EQ(reply.result.vt(), VT_DISPATCH);
        // Both sides are compared as IUnknownBase, because pointers to different bases of one
        // object need not have the same address.
        EXPECT_EQ(reply.result.object().Get(), static_cast<IUnknownBase*>(child.Get()));
        // The third reference belongs to the reply and must go when the block ends.
        EXPECT_EQ(child->References(), 3u);
    }
    EXPECT_EQ(child->References(), 2u);

    // A failed member's result is released, not handed out.
    toy->childResult = E_FAIL;
    const InvokeResult failed = Call(L"Child", MemberKind::PropGet, {});
    EXPECT_EQ(failed.hr, E_FAIL);
    EXPECT_EQ(failed.result.vt(), VT_EMPTY);
    EXPECT_EQ(child->References(), 2u);

    toy->childResult = S_OK;
    toy->child = nullptr;
    const InvokeResult none = Call(L"Child", MemberKind::PropGet, {});
    // A null object keeps its type: the result is still VT_DISPATCH and not empty, unlike the
    // failed call above.
    ASSERT_EQ(none.result.vt(), VT_DISPATCH);
    EXPECT_FALSE(none.result.object());
}

} // namespace
