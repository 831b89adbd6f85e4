/*
 * Calls members of a ToyObject by name and checks what comes back to the caller: the code, the
 * result, the index of a faulty argument and the error text. A call can fail before the member
 * runs, through the member's own return code, or through an exception, and each way has its own
 * rule for the error text. The error info of the thread is shared by all calls, so the fixture
 * empties it around each test and many replies are checked for having left nothing there.
 */
#include "globalinclude/dispatchinvoke.h"
#include "globalinclude/tracecapture.h"
#include "platform/errorinfo.h"
#include "platform/variant.h"
#include "support/dispatchcall.h"
#include "support/fakecomobject.h"
#include "support/toydispatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using vx::com::Bstr;
using vx::com::ComPtr;
using vx::com::MemberKind;
using vx::com::Variant;
using vxtest::CallByName;
using vxtest::CallMethod;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::ToyException;
using vxtest::ToyObject;

// The error info belongs to the thread and would outlive a test, hence the clearing at both ends.
// GoogleTest builds a new fixture for each test, so a changed toy is not seen by the next one.
class DispatchInvokeTest : public ::testing::Test {
protected:
    void SetUp() override { vx::com::SetErrorInfo(nullptr); }
    void TearDown() override { vx::com::SetErrorInfo(nullptr); }

    // The next call answers as if nothing had gone before.
    void ExpectNextCallWorks()
    {
        const DispatchReply reply = GetProperty(*toy, L"Name");
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(reply.result.text(), Bstr(L"toy"));
        EXPECT_EQ(reply.errorText, L"(none)");
    }

    ComPtr<ToyObject> toy = vx::com::MakeRef<ToyObject>();
};

// The value in thrown is passed to the member as its argument and selects the exception.
struct ExceptionCase {
    const char* label;
    ToyException thrown;
    HRESULT hr;
    const wchar_t* errorText;
};

TEST_F(DispatchInvokeTest, KeepsEveryExceptionInsideTheBoundary)
{
    // Only running out of memory keeps a code of its own. The two others become E_UNEXPECTED with
    // the name of the member in the text, and a standard exception adds its message after a colon.
    const ExceptionCase cases[] = {
        {"out of memory", ToyException::OutOfMemory, E_OUTOFMEMORY,
         LR"(<VXError Desc="Not enough memory resources are available to complete this operation." HR="E_OUTOFMEMORY" />)"},
        {"unknown type", ToyException::Unknown, E_UNEXPECTED,
         LR"(<VXError Desc="Unexpected exception in IToy::Explode" HR="E_UNEXPECTED" />)"},
        {"standard exception", ToyException::Standard, E_UNEXPECTED,
         LR"(<VXError Desc="Unexpected exception in IToy::Explode: gear '7' slipped" HR="E_UNEXPECTED" />)"},
    };
    for (const ExceptionCase& c : cases) {
        // The name is given in lower case while the expected texts say Explode: members are found
        // without regard to case, and the text uses the declared spelling.
        const DispatchReply reply = CallMethod(*toy, L"explode", static_cast<int>(c.thrown));
        EXPECT_EQ(reply.hr, c.hr) << c.label;
        // The text the member left before it threw is not chained in.
        EXPECT_EQ(reply.errorText, c.errorText) << c.label;
        // The arguments were accepted and the failure came later, so no argument is blamed.
        EXPECT_FALSE(reply.argErr.has_value()) << c.label;
        EXPECT_EQ(reply.result.vt(), vx::com::VT_EMPTY) << c.label;
        EXPECT_FALSE(reply.errorLeftOnThread) << c.label;
        ExpectNextCallWorks();
    }
}

TEST_F(DispatchInvokeTest, TracesAnUnexpectedException)
{
    // Has to exist before the call, since trace output without a sink is lost.
    const vxtest::TraceCapture trace;
    const DispatchReply reply = CallMethod(*toy, L"Explode", static_cast<int>(ToyException::Unknown));
    EXPECT_EQ(reply.hr, E_UNEXPECTED);
    // The search stops at the bracket, so the test does not depend on the line number in that
    // source file.
    EXPECT_NE(trace.Text().find(L"dispatchinvoke.cpp("), std::wstring::npos) << trace.Text();
    EXPECT_NE(trace.Text().find(L") : !!!! Unhandled Exception !!!!\n"), std::wstring::npos) << trace.Text();
}

// argErr counts the arguments from 0 in the order of args. It is empty when the failure is not
// tied to an argument.
struct BindingCase {
    const char* label;
    MemberKind kind;
    std::wstring_view member;
    std::vector<Variant> args;
    HRESULT hr;
    std::optional<std::uint32_t> argErr;
    const wchar_t* errorText;
};

TEST_F(DispatchInvokeTest, DescribesFailuresBeforeTheMemberWithTheSystemText)
{
    // For a missing argument the index is the place where it should have been: Scale with one
    // argument gives 1. For too many it is the first surplus one: Explode with two also gives 1.
    // The number 1e12 is of a usable type but too large for the parameter, so it is an overflow
    // and not a type mismatch.
    const BindingCase cases[] = {
        {"unknown name", MemberKind::Method, L"Explod", {}, DISP_E_UNKNOWNNAME, std::nullopt,
         LR"(<VXError Desc="Unknown name." HR="0x80020006" />)"},
        {"put of a get-only property", MemberKind::PropPut, L"Count", {Variant::FromI4(1)}, DISP_E_MEMBERNOTFOUND,
         std::nullopt, LR"(<VXError Desc="Member not found." HR="0x80020003" />)"},
        {"not a number", MemberKind::Method, L"Scale", {Variant::FromI4(1), vxtest::Arg(L"x")}, DISP_E_TYPEMISMATCH, 1,
         LR"(<VXError Desc="Type mismatch." HR="0x80020005" />)"},
        {"beyond range", MemberKind::Method, L"Echo", {Variant::FromR8(1e12)}, DISP_E_OVERFLOW, 0,
         LR"(<VXError Desc="Out of present range." HR="0x8002000a" />)"},
        {"left out", MemberKind::Method, L"Scale", {Variant::FromI4(1)}, DISP_E_PARAMNOTFOUND, 1,
         LR"(<VXError Desc="Parameter not found." HR="0x80020004" />)"},
        {"too many", MemberKind::Method, L"Explode", {Variant::FromI4(1), Variant::FromI4(2)}, DISP_E_BADPARAMCOUNT, 1,
         LR"(<VXError Desc="Invalid number of parameters." HR="0x8002000e" />)"},
    };
    for (const BindingCase& c : cases) {
        const DispatchReply reply = CallByName(*toy, c.member, c.kind, c.args);
        EXPECT_EQ(reply.hr, c.hr) << c.label;
        EXPECT_EQ(reply.argErr, c.argErr) << c.label;
        EXPECT_EQ(reply.errorText, c.errorText) << c.label;
        EXPECT_FALSE(reply.errorLeftOnThread) << c.label;
    }
}

TEST_F(DispatchInvokeTest, PassesTheMembersOwnErrorTextOnUnchanged)
{
    const wchar_t* own = L"<VXError Desc=\"Index should be between 1 and Count (inclusive)\" HR=\"E_INVALIDARG\" />";
    // The first argument is the code that the member returns, the second the error text it leaves
    // behind.
    const DispatchReply reply = CallMethod(*toy, L"Outcome", static_cast<int>(E_INVALIDARG), own);
    EXPECT_EQ(reply.hr, E_INVALIDARG);
    EXPECT_EQ(reply.errorText, own);
    // errorText is the whole element, description only the value of its Desc attribute.
    EXPECT_EQ(reply.description, L"Index should be between 1 and Count (inclusive)");
}

TEST_F(DispatchInvokeTest, LeavesNoErrorForTheNextCall)
{
    // A success that left a text behind carries none and leaves none.
    const DispatchReply quiet = CallMethod(*toy, L"Outcome", 0, L"noise");
    EXPECT_EQ(quiet.hr, S_OK);
    EXPECT_EQ(quiet.errorText, L"(none)");
    EXPECT_FALSE(quiet.errorLeftOnThread);

    // The code 1 is S_FALSE. It is a success too, so the code gets through and the text is
    // dropped.
    const DispatchReply kept = CallMethod(*toy, L"Outcome", 1, L"noise");
    EXPECT_EQ(kept.hr, S_FALSE);
    EXPECT_EQ(kept.errorText, L"(none)");

    // A member that fails without a text is answered with the bare code. The system text is filled
    // in only for failures before the member runs.
    const DispatchReply bare = CallMethod(*toy, L"Outcome", static_cast<int>(E_FAIL));
    EXPECT_EQ(bare.hr, E_FAIL);
    EXPECT_EQ(bare.errorText, L"(none)");

    // An error left on the thread by someone else is not chained into a reply.
    vx::com::ErrorInfoFields stale;
    stale.description = L"<VXError Desc=\"stale\" HR=\"E_FAIL\" />";
    vx::com::SetErrorInfo(vx::com::CreateErrorInfo(std::move(stale)));
    // The toy has no member of this name, so the call fails before any member could replace the
    // stale text.
    const DispatchReply refused = CallMethod(*toy, L"Nothing");
    EXPECT_EQ(refused.errorText, LR"(<VXError Desc="Unknown name." HR="0x80020006" />)");
}

TEST_F(DispatchInvokeTest, ReachesOnlyObjectsWithADispatchFace)
{
    // The answer is not the one for an unknown name: without the interface the lookup of the name
    // is never reached.
    const ComPtr<vxtest::FakeComObject> plain = vx::com::MakeRef<vxtest::FakeComObject>(false);
    EXPECT_EQ(CallMethod(*plain, L"Anything").hr, E_NOINTERFACE);
}

// A put given a text that a library file cannot hold is not called; the
// answer names the character. Other methods, and names that do not exist,
// answer as before.
TEST_F(DispatchInvokeTest, PutsOfTextsALibraryFileCannotHoldAreNotCalled)
{
    const DispatchReply put = CallByName(*toy, L"name", MemberKind::PropPut, {vxtest::Arg(L"Bad\x01")});
    EXPECT_EQ(put.hr, E_INVALIDARG);
    EXPECT_EQ(put.description, L"The text holds the character U+0001, which a library file cannot store.");
    EXPECT_FALSE(put.errorLeftOnThread);
    // The old name shows that the setter did not run, which the returned code alone would not
    // prove.
    EXPECT_EQ(toy->name, Bstr(L"toy"));

    vx::com::SafeArrayPtr items;
    ASSERT_EQ(vx::com::SafeArray::Create(vx::com::VT_VARIANT, {{2, 0}}, items), S_OK);
    ASSERT_EQ(items->PutElement({0}, Variant::FromI4(1)), S_OK);
    // The bad text is in the second element, behind a harmless number, so the check has to go
    // through the elements of an array.
    ASSERT_EQ(items->PutElement({1}, vxtest::Arg(L"\x1b")), S_OK);
    const DispatchReply array =
        CallByName(*toy, L"Items", MemberKind::PropPut, {Variant::FromArray(std::move(items))});
    EXPECT_EQ(array.hr, E_INVALIDARG);
    EXPECT_NE(array.description.find(L"U+001B"), std::wstring::npos);
    EXPECT_EQ(toy->items, nullptr);

    // Note is a method and not a put, so the same character passes and arrives unchanged.
    EXPECT_EQ(CallMethod(*toy, L"Note", L"kept\x01").hr, S_OK);
    EXPECT_EQ(toy->noted, Bstr(L"kept\x01"));
    // The name is looked up before the text is checked, so the unknown name decides the answer.
    EXPECT_EQ(CallByName(*toy, L"Nothing", MemberKind::PropPut, {vxtest::Arg(L"\x01")}).hr, DISP_E_UNKNOWNNAME);
    ExpectNextCallWorks();
}

} // namespace
