/*
 * Pins the exact text of the lines sent to a client: the ready line, success replies and failure
 * replies. Each test fills a reply, writes it through the fixture's handle table and compares the
 * whole line, or looks at what the writing did to the table. Writing is therefore not free of side
 * effects: objects in a successful reply gain client references, while a failed reply must leave
 * none behind.
 */
#include "platform/wirehandletable.h"
#include "platform/wiremessage.h"
#include "platform/wirereplywriter.h"
#include "support/fakecomobject.h"
#include "wiretestsupport.h"

#include <gtest/gtest.h>

namespace vx::com {
namespace {

class WireReplies : public ::testing::Test {
protected:
    vxtest::FakeInterfaceNamer namer;
    WireHandleTable handles{namer};
    ComPtr<vxtest::FakeComObject> item = MakeRef<vxtest::FakeComObject>();
};

// A code outside the eight that error texts name.
constexpr HRESULT kClassNotRegistered = MakeHResult(0x80040154u);

// A null description stays null and is written as null, not as an empty text; the case with id 13
// relies on this.
WireReply Failure(std::int64_t id, HRESULT hr, const wchar_t* description)
{
    WireReply reply;
    reply.id = id;
    reply.hr = hr;
    reply.description = Bstr(description);
    return reply;
}

TEST_F(WireReplies, TheReadyLineHandsOutTheApplicationAsHandleOne)
{
    // The name has to be set before the line is written, because the line carries it.
    namer.Name(*item, L"IBXRApplication");
    EXPECT_EQ(WriteWireReady(handles, *item, L"VXBXR.Application"),
              R"({"ready":true,"progid":"VXBXR.Application","object":1,"interface":"IBXRApplication"})");
    // The ready line itself counts as a client reference, just as an object in a reply does.
    EXPECT_EQ(handles.ClientReferences(1), 1u);
}

TEST_F(WireReplies, ASuccessKeepsItsExactCodeAndCarriesNoErrorFields)
{
    WireReply reply;
    reply.id = 9;
    // S_FALSE is 1, a success that is not zero. The line must keep that 1 and leave out the
    // description and source set below.
    reply.hr = S_FALSE;
    reply.description = Bstr(L"<VXError Desc=\"stale\" HR=\"E_FAIL\" />");
    reply.source = Bstr(L"VXBXR");
    EXPECT_EQ(WriteWireReply(reply, handles), R"({"id":9,"hr":1,"result":{"vt":"EMPTY"},"out":[]})");
}

TEST_F(WireReplies, AFailureCarriesItsNameDescriptionAndSource)
{
    struct Case {
        WireReply reply;
        const char* line;
    };
    WireReply typeMismatch = Failure(11, DISP_E_TYPEMISMATCH, L"<VXError Desc=\"Type mismatch.\" HR=\"0x80020005\" />");
    // Only this case sets the argument index; the others show that the key is missing when it is
    // unset.
    typeMismatch.argErr = 1;
    // The description holds a real carriage return and line feed. The expected raw string has them
    // as escapes, which keeps the reply on one line.
    WireReply chained = Failure(12, E_FAIL, L"<VXError Desc=\"outer\" HR=\"E_FAIL\" />\r\n<VXError Desc=\"inner\" HR=\"E_UNEXPECTED\" />");
    chained.source = Bstr(L"VXBXR.ClassStore");
    const Case cases[] = {
        {Failure(8, E_INVALIDARG, L"<VXError Desc=\"Empty library name given\" HR=\"E_INVALIDARG\" />"),
         R"({"id":8,"hr":-2147024809,"name":"E_INVALIDARG","description":"<VXError Desc=\"Empty library name given\" HR=\"E_INVALIDARG\" />","source":null})"},
        {typeMismatch,
         R"({"id":11,"hr":-2147352571,"name":"0x80020005","description":"<VXError Desc=\"Type mismatch.\" HR=\"0x80020005\" />","source":null,"argerr":1})"},
        {chained,
         R"({"id":12,"hr":-2147467259,"name":"E_FAIL","description":"<VXError Desc=\"outer\" HR=\"E_FAIL\" />\r\n<VXError Desc=\"inner\" HR=\"E_UNEXPECTED\" />","source":"VXBXR.ClassStore"})"},
        {Failure(13, kClassNotRegistered, nullptr),
         R"({"id":13,"hr":-2147221164,"name":"0x80040154","description":null,"source":null})"},
    };
    for (const Case& c : cases) EXPECT_EQ(WriteWireReply(c.reply, handles), c.line);
}

TEST_F(WireReplies, AFailureHandsOutNothing)
{
    WireReply reply = Failure(3, E_UNEXPECTED, L"<VXError Desc=\"This object has been disconnected\" HR=\"E_UNEXPECTED\" />");
    // An object in a reply that already failed: the table must stay empty, since the client would
    // never learn of a handle to release.
    reply.result = Variant::FromDispatch(ComPtr<IUnknownBase>(item.Get()));
    (void)WriteWireReply(reply, handles);
    EXPECT_EQ(handles.Size(), 0u);
}

TEST_F(WireReplies, AValueTheProtocolCannotCarryFailsTheReplyAndTakesBackItsHandles)
{
    WireReply reply;
    reply.id = 4;
    reply.result = Variant::FromDispatch(ComPtr<IUnknownBase>(item.Get()));
    // The result is a valid object and only this out value cannot be written, so a handle given
    // for the result must be taken back.
    reply.outs = {Variant::RefI4(nullptr)};
    // Counted after the reply has taken its own reference to the item, so a difference later could
    // only come from the table.
    const std::uint32_t referencesBefore = item->References();
    EXPECT_EQ(WriteWireReply(reply, handles),
              R"({"id":4,"hr":-2147352568,"name":"0x80020008","description":)"
              R"("<VXError Desc=\"The reply cannot carry its values: a reference without a target\" HR=\"0x80020008\" />","source":null})");
    EXPECT_EQ(handles.Size(), 0u);
    EXPECT_EQ(item->References(), referencesBefore);
}

TEST_F(WireReplies, AReferenceIsWrittenAsTheValueItReaches)
{
    std::int32_t target = 42;
    WireReply reply;
    reply.id = 5;
    // The line shows a plain I4 with 42; nothing in it tells the client that the value was held by
    // reference.
    reply.result = Variant::RefI4(&target);
    EXPECT_EQ(WriteWireReply(reply, handles), R"({"id":5,"hr":0,"result":{"vt":"I4","v":42},"out":[]})");
}

} // namespace
} // namespace vx::com
