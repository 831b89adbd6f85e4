/*
 * Checks how RunMethod turns an exception from a method body into an HRESULT and leaves the error
 * on the thread as a chain of VXError elements, newest first. A typical case fills a
 * VXComException record, runs a lambda that throws or rethrows through it, then takes the thread's
 * error info and compares description and source. That error info is shared by all code on the
 * thread, so the fixture clears it around each case. Taking it removes it, so a case that needs
 * both description and source takes it once and reads both from that pointer.
 */
#include "globalinclude/vxcomexception.h"
#include "platform/comerror.h"
#include "platform/errorinfo.h"
#include "platform/systemmessage.h"
#include "tracecapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using vx::com::ComPtr;
using vx::com::IErrorInfo;

class VXComExceptionTest : public ::testing::Test {
protected:
    // An error left on the thread would be chained into the next one raised, as
    // StaleThreadErrorIsChainedIntoTheNextError shows, and would add an element to the expected
    // text of an unrelated case.
    void SetUp() override { vx::com::SetErrorInfo(nullptr); }
    void TearDown() override { vx::com::SetErrorInfo(nullptr); }

    // Takes the thread's error info, as a client reading the error would.
    static ComPtr<IErrorInfo> TakeThreadError()
    {
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
        // A null result still goes back to the caller; Description and Source turn it into an
        // empty text, so the comparison fails instead of crashing.
        ComPtr<IErrorInfo> info = vx::com::GetErrorInfo();
        EXPECT_TRUE(info) << "no thread error info";
        return info;
    }
    static std::wstring Description(const ComPtr<IErrorInfo>& info)
    {
        // The text is copied, so the result stays valid after the error info is released.
        return info ? std::wstring(info->GetDescription().View()) : std::wstring();
    }
    static std::wstring Source(const ComPtr<IErrorInfo>& info)
    {
        return info ? std::wstring(info->GetSource().View()) : std::wstring();
    }
    static void SetThreadError(const wchar_t* description, const wchar_t* source = nullptr)
    {
        // Installs an error directly, with no record involved, so that a case can begin with one
        // already pending on the thread.
        vx::com::ErrorInfoFields fields;
        fields.description = description;
        fields.source = source;
        vx::com::SetErrorInfo(vx::com::CreateErrorInfo(std::move(fields)));
    }
};

// A method of a traced class that raises its own error.
HRESULT RaisingMethod()
{
    VXComException record;
    record.methodName = L"T::M";
    // The lambda raises through the same record that RunMethod was given. That is why the result
    // holds one element although the method has a name.
    return RunMethod(record, [&] { ThrowVXComException(record, E_INVALIDARG, L"bad %ls", L"v"); });
}

// An anonymous method that fails with E_FAIL "inner".
HRESULT InnerMethod()
{
    // methodName stays unset, which makes the frame anonymous: it adds no element of its own. The
    // error remains on the thread, where a caller picks it up with SetResult.
    VXComException record;
    return RunMethod(record, [&] { ThrowVXComException(record, E_FAIL, L"inner"); });
}

TEST_F(VXComExceptionTest, OwnErrorGivesExactlyOneElement)
{
    // The capture must exist before the call, since the line it looks for is written while the
    // exception is being caught.
    vxtest::TraceCapture capture;
    EXPECT_EQ(RaisingMethod(), E_INVALIDARG);
    const ComPtr<IErrorInfo> info = TakeThreadError();
    EXPECT_EQ(Description(info), L"<VXError Desc=\"bad v\" HR=\"E_INVALIDARG\" />");
    EXPECT_EQ(Source(info), L"T::M");
    // Only the tail of the trace line is compared. What stands before the bracket includes the
    // source position, which shifts with every edit here.
    EXPECT_NE(capture.Text().find(L") : ~~~~ Caught VXComException ~~~~\n"), std::wstring::npos);
}

TEST_F(VXComExceptionTest, EntryLineFollowsTheTraceLevel)
{
    vxtest::TraceCapture capture;
    VXComException record;
    record.methodName = L"T::M";
    record.traceLevel = 1;
    EXPECT_EQ(RunMethod(record, [] {}), S_OK);
    // Level 1 writes nothing at all, not even an empty piece; the entry line starts at level 2.
    // The capture spans both runs, so the exact comparison below also shows that the first run
    // stayed silent.
    EXPECT_TRUE(capture.pieces.empty());
    record.traceLevel = 2;
    EXPECT_EQ(RunMethod(record, [] {}), S_OK);
    EXPECT_EQ(capture.Text(), L"&VXKD& >>>> Enter T::M()\n");
}

TEST_F(VXComExceptionTest, NamedCallerRethrowsTheChainNewestFirst)
{
    VXComException record;
    record.methodName = L"Outer::M";
    const HRESULT hr = RunMethod(record, [&] {
        // SetResult moves the pending thread error into the record along with the code. Without
        // this step Rethrow would have no inner chain to build on.
        record.SetResult(InnerMethod());
        if (Failed(record.hr)) Rethrow(record);
    });
    EXPECT_EQ(hr, E_FAIL);
    const ComPtr<IErrorInfo> info = TakeThreadError();
    // The second element is the one InnerMethod raised. Rethrow puts one for Outer::M in front,
    // and as that has no message of its own it repeats the newest description, hence two equal
    // elements.
    EXPECT_EQ(Description(info),
              L"<VXError Desc=\"inner\" HR=\"E_FAIL\" />\r\n<VXError Desc=\"inner\" HR=\"E_FAIL\" />");
    EXPECT_EQ(Source(info), L"Outer::M");
}

TEST_F(VXComExceptionTest, NamedCallerWrapsAnErrorCaughtFromAHelper)
{
    const auto helper = [] {
        // The helper raises through a record of its own, not the frame's. The named frame
        // therefore treats the error as coming from elsewhere and wraps it, unlike in
        // RaisingMethod.
        VXComException own;
        ThrowVXComException(own, E_FAIL, L"inner");
    };
    VXComException record;
    record.methodName = L"Outer::M";
    EXPECT_EQ(RunMethod(record, helper), E_FAIL);
    const ComPtr<IErrorInfo> info = TakeThreadError();
    EXPECT_EQ(Description(info),
              L"<VXError Desc=\"inner\" HR=\"E_FAIL\" />\r\n<VXError Desc=\"inner\" HR=\"E_FAIL\" />");
    EXPECT_EQ(Source(info), L"Outer::M");
}

TEST_F(VXComExceptionTest, AnonymousCallerTakesAHelpersErrorUnchanged)
{
    // Without a methodName the same helper error passes through with its single element, where the
    // named frame of the case before gives two.
    VXComException record;
    EXPECT_EQ(RunMethod(record, [] {
                  VXComException own;
                  ThrowVXComException(own, E_FAIL, L"inner");
              }),
              E_FAIL);
    EXPECT_EQ(Description(TakeThreadError()), L"<VXError Desc=\"inner\" HR=\"E_FAIL\" />");
}

// With elements that differ, the order shows: the wrapping element comes first
// (repeating the newest description), the inner chain follows unchanged.
TEST_F(VXComExceptionTest, NamedCallerPutsItsElementInFrontOfALongerChain)
{
    const auto saving = [] {
        VXComException own;
        // Takes over the chain "inner"; the throw on the next line puts "while saving" in front,
        // so this lambda ends with two elements.
        own.SetResult(InnerMethod());
        ThrowVXComExceptionAt(own, SourceLocation::Current(), L"while %ls", L"saving");
    };
    // Read from the back: "inner" from InnerMethod, "while saving" from the lambda, and the front
    // element of the named frame, which repeats "while saving". The codes are all E_FAIL because
    // each step carries the inner one on.
    const std::wstring expected = L"<VXError Desc=\"while saving\" HR=\"E_FAIL\" />\r\n"
                                  L"<VXError Desc=\"while saving\" HR=\"E_FAIL\" />\r\n"
                                  L"<VXError Desc=\"inner\" HR=\"E_FAIL\" />";
    VXComException caught;
    caught.methodName = L"Outer::M";
    EXPECT_EQ(RunMethod(caught, saving), E_FAIL);
    ComPtr<IErrorInfo> info = TakeThreadError();
    EXPECT_EQ(Description(info), expected);
    EXPECT_EQ(Source(info), L"Outer::M");

    VXComException rethrown;
    rethrown.methodName = L"Outer::N";
    const HRESULT hr = RunMethod(rethrown, [&] {
        // Here the chain arrives as a return code instead of an exception. The anonymous frame
        // leaves its two elements as they are, SetResult collects them, and Rethrow adds the third
        // for Outer::N, so both routes must give the same text.
        VXComException anonymous;
        rethrown.SetResult(RunMethod(anonymous, saving));
        if (Failed(rethrown.hr)) Rethrow(rethrown);
    });
    EXPECT_EQ(hr, E_FAIL);
    info = TakeThreadError();
    EXPECT_EQ(Description(info), expected);
    EXPECT_EQ(Source(info), L"Outer::N");
}

TEST_F(VXComExceptionTest, NullOutPointerNamesTheMethodAndDropsOlderErrors)
{
    // An older error is pending on purpose. ThrowVXComException would chain it, but
    // CheckOutPointer starts afresh, so "old" must not show up in the description.
    SetThreadError(L"<VXError Desc=\"old\" HR=\"E_FAIL\" />");
    VXComException record;
    record.methodName = L"T::M";
    int* out = nullptr;
    EXPECT_EQ(RunMethod(record, [&] { CheckOutPointer(record, out); }), E_POINTER);
    const ComPtr<IErrorInfo> info = TakeThreadError();
    EXPECT_EQ(Description(info), L"<VXError Desc=\"Invalid pointer passed to method T::M\" Src=\"T::M\" HR=\"E_POINTER\" />");
    EXPECT_EQ(Source(info), L"T::M");
}

TEST_F(VXComExceptionTest, NullOutPointerTexts)
{
    struct Case {
        const wchar_t* methodName;
        const wchar_t* activity;
        const wchar_t* format;
        const wchar_t* expected;
    };
    // The wording of a system message belongs to the platform, so the expected texts are built
    // from it instead of being spelled out.
    const std::wstring system = vx::com::FormatSystemMessage(E_POINTER);
    const std::wstring anonymous = L"<VXError Desc=\"" + system + L"\" HR=\"E_POINTER\" />";
    // With an activity and no format, the default text becomes "Error while", the activity and the
    // system text in brackets; the activity also appears as an attribute.
    const std::wstring withActivity =
        L"<VXError Desc=\"Error while loading (" + system + L")\" Activity=\"loading\" HR=\"E_POINTER\" />";
    // The rows keep pointers into the strings above, so those strings must outlive the array and
    // stay unmodified.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, anonymous.c_str()},
        {nullptr, L"loading", nullptr, withActivity.c_str()},
        {L"T::M", nullptr, L"no %ls", L"<VXError Desc=\"no out\" Src=\"T::M\" HR=\"E_POINTER\" />"},
    };
    for (const Case& c : cases) {
        VXComException record;
        record.methodName = c.methodName;
        record.activity = c.activity;
        // The argument "out" is passed for every row but is used just by the one that has a
        // format, where "no %ls" becomes "no out". A null format selects the default texts.
        const HRESULT hr = RunMethod(record, [&] { CheckOutPointer(record, nullptr, c.format, L"out"); });
        EXPECT_EQ(hr, E_POINTER);
        EXPECT_EQ(Description(TakeThreadError()), c.expected);
    }
}

TEST_F(VXComExceptionTest, PresentOutPointerLetsTheBodyGoOn)
{
    VXComException record;
    int value = 0;
    int* out = &value;
    bool ranOn = false;
    EXPECT_EQ(RunMethod(record, [&] {
                  // A non-null pointer makes the check return normally; ranOn proves that the rest
                  // of the body was reached, which S_OK alone would not show.
                  CheckOutPointer(record, out);
                  ranOn = true;
              }),
              S_OK);
    EXPECT_TRUE(ranOn);
}

TEST_F(VXComExceptionTest, AnonymousRethrowNormalisesAPlainDescription)
{
    SetThreadError(L"Disk is gone", L"Foo");
    VXComException record;
    const HRESULT hr = RunMethod(record, [&] {
        // Collects the plain text "Disk is gone" together with its source from the thread.
        record.SetResult(E_FAIL);
        Rethrow(record);
    });
    EXPECT_EQ(hr, E_FAIL);
    const ComPtr<IErrorInfo> info = TakeThreadError();
    // The plain text is put into one element, and the foreign source becomes its Src attribute. An
    // anonymous frame has no name to offer, so the source of the error info stays "Foo".
    EXPECT_EQ(Description(info), L"<VXError Desc=\"Disk is gone\" Src=\"Foo\" HR=\"E_FAIL\" />");
    EXPECT_EQ(Source(info), L"Foo");
}

TEST_F(VXComExceptionTest, SuccessReturnsZeroAndInstallsNothing)
{
    VXComException record;
    record.methodName = L"T::M";
    EXPECT_EQ(RunMethod(record, [] {}), S_OK);
    EXPECT_FALSE(vx::com::GetErrorInfo());
}

TEST_F(VXComExceptionTest, ComErrorWithAForeignDescriptionGetsTheSystemText)
{
    vx::com::ErrorInfoFields fields;
    // A ComError's description is kept only when it is already VXError text. This one is not, so
    // it gives way to the system text for the code; compare the Rethrow case above, where a plain
    // thread description is kept.
    fields.description = L"access was denied";
    const vx::com::ComError error(E_ACCESSDENIED, vx::com::CreateErrorInfo(std::move(fields)));
    VXComException record;
    EXPECT_EQ(RunMethod(record, [&] { throw error; }), E_ACCESSDENIED);
    EXPECT_EQ(Description(TakeThreadError()),
              L"<VXError Desc=\"" + vx::com::FormatSystemMessage(E_ACCESSDENIED) + L"\" HR=\"E_ACCESSDENIED\" />");
}

TEST_F(VXComExceptionTest, ComErrorWithAnErrorTextKeepsItInTheChain)
{
    vx::com::ErrorInfoFields fields;
    fields.description = L"<VXError Desc=\"inner\" HR=\"E_FAIL\" />";
    const vx::com::ComError error(E_ACCESSDENIED, vx::com::CreateErrorInfo(std::move(fields)));
    vxtest::TraceCapture capture;
    VXComException record;
    EXPECT_EQ(RunMethod(record, [&] { throw error; }), E_ACCESSDENIED);
    // The new front element borrows the description "inner" but carries the code of the ComError,
    // E_ACCESSDENIED. The old element keeps E_FAIL behind it.
    EXPECT_EQ(Description(TakeThreadError()),
              L"<VXError Desc=\"inner\" HR=\"E_ACCESSDENIED\" />\r\n<VXError Desc=\"inner\" HR=\"E_FAIL\" />");
    EXPECT_NE(capture.Text().find(L") : !!!! VXComException Error !!!!\n"), std::wstring::npos);
}

TEST_F(VXComExceptionTest, NamedMethodWrapsAComError)
{
    VXComException record;
    record.methodName = L"T::M";
    // This ComError has only a code. Converting it gives one element with the system text, and the
    // named frame wraps that in a second, equal one.
    EXPECT_EQ(RunMethod(record, [] { throw vx::com::ComError(E_NOTIMPL); }), E_NOTIMPL);
    const ComPtr<IErrorInfo> info = TakeThreadError();
    const std::wstring element = L"<VXError Desc=\"" + vx::com::FormatSystemMessage(E_NOTIMPL) + L"\" HR=\"E_NOTIMPL\" />";
    EXPECT_EQ(Description(info), element + L"\r\n" + element);
    EXPECT_EQ(Source(info), L"T::M");
}

TEST_F(VXComExceptionTest, OtherExceptionsLeaveTheFrameUnchanged)
{
    vxtest::TraceCapture capture;
    VXComException record;
    // Caught by hand, because the text of the exception is checked as well as its type.
    try {
        (void)RunMethod(record, [] { throw std::runtime_error("boom"); });  // never returns: the exception passes
        FAIL() << "the exception did not pass";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "boom");
    }
    EXPECT_NE(capture.Text().find(L") : !!!! Unhandled Exception !!!!\n"), std::wstring::npos);
    // RunMethod only traces a foreign exception on its way through; it must not store a failure in
    // the record, as no HRESULT belongs to it.
    EXPECT_EQ(record.hr, S_OK);
}

TEST_F(VXComExceptionTest, SaxAbortIsATypeOfItsOwn)
{
    // Neither type may derive from the other. Otherwise a handler for VXComException would also
    // stop an abort, and it could not leave RunMethod as the last check here demands.
    static_assert(!std::is_base_of_v<VXComException, VXSAXAbortException>);
    static_assert(!std::is_base_of_v<VXSAXAbortException, VXComException>);
    VXComException record;
    record.methodName = L"SAXSchemaParser::ParseURL";
    record.SetErrorFormat(E_ABORT, L"stop");
    const VXSAXAbortException abort(record);
    EXPECT_EQ(abort.hr, E_ABORT);
    EXPECT_EQ(abort.errorInfo, record.errorInfo);
    EXPECT_EQ(abort.methodName, record.methodName);
    VXComException frame;
    EXPECT_THROW((void)RunMethod(frame, [&] { throw abort; }), VXSAXAbortException);
}

TEST_F(VXComExceptionTest, CopiesAndMovesShareTheErrorInfo)
{
    VXComException record;
    record.SetErrorFormat(E_FAIL, L"x");
    // ASSERT, since two null pointers would also compare equal and the checks below would then
    // prove nothing.
    ASSERT_TRUE(record.errorInfo);
    const VXComException copy(record);
    EXPECT_EQ(copy.errorInfo, record.errorInfo);
    const VXComException moved(std::move(record));
    EXPECT_EQ(moved.errorInfo, copy.errorInfo);
    // A move copies, so the source keeps its reference too.
    EXPECT_EQ(record.errorInfo, copy.errorInfo);
}

TEST_F(VXComExceptionTest, ThrowAtCarriesTheInnerDescriptionOver)
{
    vxtest::TraceCapture capture;
    VXComException record;
    record.activity = L"saving";
    const HRESULT hr = RunMethod(record, [&] {
        record.SetResult(InnerMethod());
        // A null format means no new message, so the front element takes over "inner" and adds
        // just the activity. With a message, as in the next case, the new text stands there
        // instead.
        ThrowVXComExceptionAt(record, SourceLocation::Current(), nullptr);
    });
    EXPECT_EQ(hr, E_FAIL);
    EXPECT_EQ(Description(TakeThreadError()),
              L"<VXError Desc=\"inner\" Activity=\"saving\" HR=\"E_FAIL\" />\r\n<VXError Desc=\"inner\" HR=\"E_FAIL\" />");
    EXPECT_NE(capture.Text().find(L"vxcomexception_test.cpp("), std::wstring::npos);
}

TEST_F(VXComExceptionTest, ThrowAtWithAMessageAddsIt)
{
    VXComException record;
    const HRESULT hr = RunMethod(record, [&] {
        record.SetResult(InnerMethod());
        ThrowVXComExceptionAt(record, SourceLocation::Current(), L"while %ls", L"saving");
    });
    EXPECT_EQ(hr, E_FAIL);
    EXPECT_EQ(Description(TakeThreadError()),
              L"<VXError Desc=\"while saving\" HR=\"E_FAIL\" />\r\n<VXError Desc=\"inner\" HR=\"E_FAIL\" />");
}

TEST_F(VXComExceptionTest, ThrowErrorAtRaisesItsOwnCode)
{
    VXComException record;
    record.methodName = L"T::M";
    // The code comes in as an argument instead of from the record, whose hr has not been set. The
    // error is raised through the frame's own record, so it stays at one element.
    const HRESULT hr = RunMethod(
        record, [&] { ThrowVXComErrorAt(record, SourceLocation::Current(), E_UNEXPECTED, L"%d items", 3); });
    EXPECT_EQ(hr, E_UNEXPECTED);
    EXPECT_EQ(Description(TakeThreadError()), L"<VXError Desc=\"3 items\" HR=\"E_UNEXPECTED\" />");
}

TEST_F(VXComExceptionTest, StaleThreadErrorIsChainedIntoTheNextError)
{
    // Nothing links this error to the one raised below. It is chained merely because it is still
    // pending on the thread when the throw happens.
    SetThreadError(L"<VXError Desc=\"stale\" HR=\"E_FAIL\" />");
    VXComException record;
    EXPECT_EQ(RunMethod(record, [&] { ThrowVXComException(record, E_INVALIDARG, L"new"); }), E_INVALIDARG);
    EXPECT_EQ(Description(TakeThreadError()),
              L"<VXError Desc=\"new\" HR=\"E_INVALIDARG\" />\r\n<VXError Desc=\"stale\" HR=\"E_FAIL\" />");
}

TEST_F(VXComExceptionTest, SetResultTakesTheThreadErrorOnlyForFailures)
{
    SetThreadError(L"kept");
    VXComException record;
    // S_FALSE is a success code, so the pending error must stay on the thread for whoever it
    // belongs to; the E_FAIL below then finds and takes it.
    record.SetResult(S_FALSE);
    EXPECT_EQ(record.hr, S_FALSE);
    EXPECT_FALSE(record.errorInfo);
    record.SetResult(E_FAIL);
    ASSERT_TRUE(record.errorInfo);
    EXPECT_EQ(Description(record.errorInfo), L"kept");
    EXPECT_FALSE(vx::com::GetErrorInfo());
    // A later success must drop the info held from the failure, or the record would pair S_OK with
    // an old error.
    record.SetResult(S_OK);
    EXPECT_FALSE(record.errorInfo);
}

TEST_F(VXComExceptionTest, GetResultReinstallsAnErrorTextAsItIs)
{
    SetThreadError(L"<VXError Desc=\"x\" HR=\"E_FAIL\" />");
    VXComException record;
    record.SetResult(E_FAIL);
    // Keeps the pointer for the comparison below: text that is already in VXError form is
    // reinstalled as the same object, not as a rebuilt copy.
    const ComPtr<IErrorInfo> held = record.errorInfo;
    EXPECT_EQ(record.GetResult(), E_FAIL);
    EXPECT_EQ(vx::com::GetErrorInfo(), held);
}

TEST_F(VXComExceptionTest, GetResultOfASuccessTouchesNothing)
{
    VXComException record;
    EXPECT_EQ(record.GetResult(), S_OK);
    EXPECT_FALSE(vx::com::GetErrorInfo());
}

} // namespace
