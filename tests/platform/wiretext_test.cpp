/*
 * Checks that text crosses the wire intact in both directions. UTF-8 bytes and JSON escapes in a
 * request become wide text, and wide text in a reply becomes UTF-8 again. The fixture drives
 * ReadWireRequest one way and WriteWireReply the other, both over one handle table that is filled
 * before each test. Input that is not valid Unicode is expected to come out as U+FFFD rather than
 * to fail the line.
 */
#include "platform/utf8.h"
#include "platform/wirehandletable.h"
#include "platform/wirereplywriter.h"
#include "platform/wirerequestreader.h"
#include "support/fakecomobject.h"
#include "wiretestsupport.h"

#include <gtest/gtest.h>

#include <string>

namespace vx::com {
namespace {

class WireText : public ::testing::Test {
protected:
    // The requests in Sent address object 1, so the application has to enter the table first; the
    // ready line itself is not needed.
    void SetUp() override { (void)WriteWireReady(handles, *application, L"VXBXR.Application"); }

    // The text the line sends as its one argument.
    std::wstring Sent(const std::string& argument)
    {
        // The argument is spliced in as raw JSON, so it must bring its own quotes or braces.
        const std::string line = R"({"id":1,"object":1,"member":"Name","invoke":"put","args":[)" + argument + "]}";
        const WireReadResult read = ReadWireRequest(line, handles);
        if (!read.request) return L"refused: " + std::wstring(read.refusal.description.View());
        const Variant& value = read.request->args.at(0);
        if (value.vt() != VT_BSTR) return L"not a text";
        return value.text().IsNull() ? L"<null>" : std::wstring(value.text().View());
    }

    // The reply line that returns the text.
    std::string Returned(std::wstring text)
    {
        WireReply reply;
        reply.id = 1;
        reply.result = Variant::FromText(Bstr(std::move(text)));
        return WriteWireReply(reply, handles);
    }

    vxtest::FakeInterfaceNamer namer;
    // Built from namer, so it must stay declared after it: members are constructed in declaration
    // order.
    WireHandleTable handles{namer};
    ComPtr<vxtest::FakeComObject> application = MakeRef<vxtest::FakeComObject>();
};

TEST_F(WireText, TextsTravelAsUtf8BothWays)
{
    const std::wstring text = L"Gr\u00FC\u00DFe \u6771\u4EAC \U0001F600";
    // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
    // and the e would become part of it.
    EXPECT_EQ(Sent("\"Gr\xC3\xBC\xC3\x9F" "e \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80\""), text);
    EXPECT_EQ(Sent(R"("Gr\u00fc\u00DFe \u6771\u4eac \ud83d\ude00")"), text);
    EXPECT_EQ(Returned(text), "{\"id\":1,\"hr\":0,\"result\":{\"vt\":\"BSTR\",\"v\":\"Gr\xC3\xBC\xC3\x9F" "e \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80\"},\"out\":[]}");
}

TEST_F(WireText, LoneSurrogatesReadAsReplacementCharacters)
{
    struct Case {
        const char* argument;
        std::wstring text;
    };
    const Case cases[] = {
        {R"("a\ud800b")", L"a\uFFFDb"},
        {R"("\udc00")", L"\uFFFD"},
        {R"("\ud800")", L"\uFFFD"},
        {R"("\ude00\ud83d")", L"\uFFFD\uFFFD"},
        {R"("\ud800\u0041")", L"\uFFFDA"},
        {R"("\\ud800")", L"\\ud800"},
        {R"("\"\ud800")", L"\"\uFFFD"},
        {"\"\xED\xA0\x80\"", L"\uFFFD\uFFFD\uFFFD"},
        {"\"a\xFF\"", L"a\uFFFD"},
        {"{\"vt\":\"BSTR\",\"v\":\"\\udbff\"}", L"\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(Sent(c.argument), c.text);
    }
}

TEST_F(WireText, ALoneSurrogateInAReturnedTextIsWrittenAsAReplacementCharacter)
{
    std::wstring text = L"a";
    text += static_cast<wchar_t>(0xD800);
    EXPECT_EQ(Returned(text), "{\"id\":1,\"hr\":0,\"result\":{\"vt\":\"BSTR\",\"v\":\"a\xEF\xBF\xBD\"},\"out\":[]}");
}

TEST_F(WireText, AnEmbeddedNulIsKeptInTheText)
{
    // The length is passed because a wstring built from the pointer alone would end at the NUL.
    EXPECT_EQ(Sent(R"("a\u0000b")"), std::wstring(L"a\0b", 3));
    EXPECT_EQ(Returned(std::wstring(L"a\0b", 3)), R"({"id":1,"hr":0,"result":{"vt":"BSTR","v":"a\u0000b"},"out":[]})");
}

TEST_F(WireText, KeysAndNamesAreReadThroughTheSameCodec)
{
    const WireReadResult read = ReadWireRequest("{\"id\":1,\"create\":\"VXBXR.\xC3\xA9t\xFF\"}", handles);
    ASSERT_TRUE(read.request.has_value());
    EXPECT_EQ(read.request->progId, L"VXBXR.\u00E9t\uFFFD");
}

} // namespace
} // namespace vx::com
