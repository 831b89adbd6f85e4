/*
 * Runs the schema-driven SAX parser over small XML documents and checks the handler calls it
 * makes, the result it returns and the error it leaves on the thread. The fixture writes a
 * document given as text to a temporary folder and parses it with a fresh recording parser.
 * Handler calls become text lines in a shared log, whose react hook can answer a line with an
 * abort, a failure, an exception or a nested parse. The log grows from parse to parse until a test
 * clears it. The last tests convert single values without a parser.
 */
#include "globalinclude/errortext.h"
#include "globalinclude/saxschemacontenthandler.h"
#include "globalinclude/saxschemaparser.h"
#include "globalinclude/schemavalue.h"
#include "platform/errorinfo.h"
#include "platform/hresult.h"
#include "platform/saxxmlreader.h"
#include "platform/utf8.h"
#include "globalinclude/saxschemarecorder.h"
#include "support/scoped_locale.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vxtest::CallLog;
using vxtest::FixtureParser;

// Ends in a slash, so file names are appended to it directly.
const std::wstring kSaxDir = vx::Utf8ToWide(VX_FIXTURES_DIR "/sax/");

// The error left on the thread by a failed parse.
struct ThreadError {
    // The whole chain as one text, its elements separated by "\r\n".
    std::wstring text;
    std::wstring source;
    std::wstring first;  // the newest element of the chain

    // Leaves all fields empty when the thread holds no error, so a comparison with an expected
    // text then fails instead of crashing. With a single element there is no "\r\n", and first
    // equals text.
    static ThreadError Take()
    {
        ThreadError error;
        const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
        if (!info) return error;
        error.text = std::wstring(info->GetDescription().View());
        error.source = std::wstring(info->GetSource().View());
        error.first = error.text.substr(0, error.text.find(L"\r\n"));
        return error;
    }
    std::wstring Description() const { return std::wstring(GetVXErrorDescription(vx::com::Bstr(text)).View()); }
    // The value of an attribute of the newest element.
    std::wstring Attribute(const std::wstring& name) const
    {
        // The leading space keeps a name from matching the tail of a longer attribute name, and
        // the opening quote keeps it from matching a prefix.
        const std::size_t start = first.find(L" " + name + L"=\"");
        if (start == std::wstring::npos) return L"<absent>";
        // The 3 covers the space, the equals sign and the opening quote: for HR the value starts 2
        // + 3 = 5 characters after the match.
        const std::size_t value = start + name.size() + 3;
        return first.substr(value, first.find(L'"', value) - value);
    }
};

class SAXSchemaParserTest : public ::testing::Test {
protected:
    // Clears the thread's error, which outlives a single test, so that Take cannot pick up one
    // from an earlier test.
    void SetUp() override
    {
        vx::com::SetErrorInfo(nullptr);
        ASSERT_FALSE(folder_.Path().empty());
    }

    // Writes the bytes as given and returns the wide path that the parser takes.
    std::wstring Write(const std::string& name, const std::string& utf8)
    {
        vxtest::WriteBytes(folder_.File(name), utf8);
        return vx::Utf8ToWide(folder_.File(name));
    }

    // Parses the document with a fresh recording parser.
    HRESULT Parse(const std::string& document, bool tolerant = true, bool ignoreCase = false)
    {
        // The parser lives only for this call, but the lines and child handlers it produces stay
        // in log_.
        FixtureParser parser(L"root", log_);
        parser.tolerant = tolerant;
        parser.ignoreCase = ignoreCase;
        const HRESULT hr = parser.Parse(Write("doc.xml", document).c_str());
        // Copied out because the parser is destroyed on return. When a handler throws, this line
        // is not reached and the previous value stays.
        aborted_ = parser.aborted;
        return hr;
    }

    vxtest::ScopedTempFolder folder_;
    // Shared by all parses of one test. Clearing its lines keeps both react and the child
    // handlers.
    CallLog log_;
    bool aborted_ = false;
};

// Lib is a known element, yet it is not reported, because it lies inside the element being
// skipped.
TEST_F(SAXSchemaParserTest, TolerantModeIgnoresAnUnknownRootWithAllItHolds)
{
    EXPECT_EQ(Parse(R"(<Other><Lib Name="x"><Desc>d</Desc></Lib></Other>)"), S_OK);
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(log_.lines.empty()) << log_.lines.front();
    EXPECT_FALSE(aborted_);
}

TEST_F(SAXSchemaParserTest, StrictModeFailsOnAnUnknownElementNamingIt)
{
    EXPECT_EQ(Parse(R"(<Other><Lib Name="x"/></Other>)", false), E_FAIL);
    const ThreadError error = ThreadError::Take();
    EXPECT_EQ(error.Description(), L"Unexpected element <Other>");
    EXPECT_TRUE(error.Attribute(L"Activity").starts_with(L"Parsing element Other(Ln 1")) << error.first;
    EXPECT_EQ(error.source, L"SAXSchemaParser::startElement()");
    EXPECT_TRUE(log_.lines.empty());
}

// Lib is in the schema but not among the children allowed under Lib. Strict mode rejects it, while
// tolerant mode hands it to a handler like a listed child, unlike an element the schema does not
// know at all.
TEST_F(SAXSchemaParserTest, ElementNotListedUnderItsParentDependsOnTheMode)
{
    EXPECT_EQ(Parse("<Lib><Lib/></Lib>", false), E_FAIL);
    EXPECT_EQ(ThreadError::Take().Description(), L"Unexpected element <Lib>");

    // The strict parse may already have logged calls for the outer Lib before it failed on the
    // inner one.
    log_.lines.clear();
    EXPECT_EQ(Parse("<Lib><Lib/></Lib>"), S_OK);
    // A child handler is named after its element, so the outer and the inner Lib give identical
    // lines. In EndChildElement the first name comes from the element id and the second from the
    // child handler.
    const std::vector<std::wstring> expected = {
        L"root.GetChildHandler(Lib)", L"Lib.StartElement(Lib)",          L"Lib.GetChildHandler(Lib)",
        L"Lib.StartElement(Lib)",     L"Lib.EndElement(Lib)",            L"Lib.EndChildElement(Lib, Lib)",
        L"Lib.EndElement(Lib)",       L"root.EndChildElement(Lib, Lib)",
    };
    EXPECT_EQ(log_.lines, expected);
}

// A value that cannot be read does not end the parse: the handler gets a default marked as failed
// and the result stays S_OK.
TEST_F(SAXSchemaParserTest, ConvertsAttributeAndElementValues)
{
    EXPECT_EQ(Parse(R"(<Lib Name="a&amp;b" Ver="12abc" Scale="abc" On="T">)"
                    R"(<Count/><Desc/><Count>3000000000</Count><Count>abc</Count><Count>-3000000000</Count>)"
                    R"(<Ratio>2.5e1x</Ratio><Ratio/><Flag>Off</Flag><Flag>maybe</Flag><Desc>x &lt; y</Desc></Lib>)"),
              S_OK);
    // Numbers are read as far as they go: "12abc" gives 12 and "2.5e1x" gives 25. A long out of
    // range is clamped, 3000000000 to 2147483647, without being marked as failed. The text "abc"
    // gives a plain 0 as a long but a failed NaN as a double, whereas an empty element fails for
    // both. An empty string element arrives as null and is not a failure.
    const std::vector<std::wstring> expected = {
        L"root.GetChildHandler(Lib)",
        L"Lib.StartElement(Lib)",
        L"Lib.SetAttribute(Name: string \"a&b\")",
        L"Lib.SetAttribute(Ver: long 12)",
        L"Lib.SetAttribute(Scale: double NaN failed)",
        L"Lib.SetAttribute(On: bool true)",
        L"Lib.SetElementValue(Count: long 0 failed)",
        L"Lib.SetElementValue(Desc: string null)",
        L"Lib.SetElementValue(Count: long 2147483647)",
        L"Lib.SetElementValue(Count: long 0)",
        L"Lib.SetElementValue(Count: long -2147483648)",
        L"Lib.SetElementValue(Ratio: double 25)",
        L"Lib.SetElementValue(Ratio: double NaN failed)",
        L"Lib.SetElementValue(Flag: bool false)",
        L"Lib.SetElementValue(Flag: bool false failed)",
        L"Lib.SetElementValue(Desc: string \"x < y\")",
        L"Lib.EndElement(Lib)",
        L"root.EndChildElement(Lib, Lib)",
    };
    EXPECT_EQ(log_.lines, expected);
}

TEST_F(SAXSchemaParserTest, UnknownAttributeDependsOnTheModeAndNamespaceDeclarationsAreNotAttributes)
{
    EXPECT_EQ(Parse(R"(<Lib Bogus="1"/>)", false), E_FAIL);
    const ThreadError error = ThreadError::Take();
    EXPECT_EQ(error.Description(), L"Unexpected Attribute Bogus");
    EXPECT_EQ(error.source, L"SAXSchemaParser::startElement()");

    log_.lines.clear();
    EXPECT_EQ(Parse(R"(<Lib Bogus="1" Ver="2"/>)"), S_OK);
    EXPECT_EQ(log_.lines.at(2), L"Lib.SetAttribute(Ver: long 2)");
    EXPECT_EQ(log_.lines.size(), 5u);

    // Strict mode gives this check its force: a namespace declaration taken for an attribute would
    // fail just as Bogus does. The prefix on Ver is no failure either.
    EXPECT_EQ(Parse(R"(<Lib xmlns="urn:x" xmlns:p="urn:p" p:Ver="4"/>)", false), S_OK);
}

// Id is an attribute of Item in the schema, which does not make it acceptable on Desc: tolerant
// mode drops it and strict mode fails.
TEST_F(SAXSchemaParserTest, SimpleElementsHaveNoAttributeList)
{
    // The rows after a simple element belong to other elements, never to it.
    EXPECT_EQ(Parse(R"(<Lib><Desc Id="7">t</Desc></Lib>)"), S_OK);
    // The value follows directly after the two opening calls for Lib, with no SetAttribute line
    // between them.
    EXPECT_EQ(log_.lines.at(2), L"Lib.SetElementValue(Desc: string \"t\")");
    EXPECT_EQ(Parse(R"(<Lib><Desc Id="7">t</Desc></Lib>)", false), E_FAIL);
    EXPECT_EQ(ThreadError::Take().Description(), L"Unexpected Attribute Id");
}

TEST_F(SAXSchemaParserTest, NamesAreComparedWithRegardToCaseUnlessAskedOtherwise)
{
    const std::string document = R"(<lib NAME="n"><desc>t</desc></lib>)";
    EXPECT_EQ(Parse(document), S_OK);
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_EQ(Parse(document, false), E_FAIL);
    EXPECT_EQ(ThreadError::Take().Description(), L"Unexpected element <lib>");

    // The log needs no clearing here, since neither parse above reached a handler. The expected
    // lines show the schema's spelling, not the document's, because the recorder derives names
    // from ids.
    EXPECT_EQ(Parse(document, true, true), S_OK);
    const std::vector<std::wstring> expected = {
        L"root.GetChildHandler(Lib)",
        L"Lib.StartElement(Lib)",
        L"Lib.SetAttribute(Name: string \"n\")",
        L"Lib.SetElementValue(Desc: string \"t\")",
        L"Lib.EndElement(Lib)",
        L"root.EndChildElement(Lib, Lib)",
    };
    EXPECT_EQ(log_.lines, expected);
}

// An abort skips the rest of the document but still closes what is open, from the inside out, so
// handlers can rely on their end calls. The second Item is therefore never seen.
TEST_F(SAXSchemaParserTest, AbortEndsEveryOpenElementAndIsSuccess)
{
    log_.react = [](const std::wstring& line) {
        return line == L"Item.SetAttribute(Id: string \"1\")" ? E_SAXSCHEMA_ABORT : S_OK;
    };
    EXPECT_EQ(Parse(R"(<Lib><Item Id="1"/><Item Id="2"/></Lib>)"), S_OK);
    EXPECT_TRUE(aborted_);
    // SetUp cleared the thread's error, so an abort must not have set a new one.
    EXPECT_FALSE(vx::com::GetErrorInfo());
    // The final root.EndElement is particular to an aborted parse: the lists for complete parses
    // end with root.EndChildElement.
    const std::vector<std::wstring> expected = {
        L"root.GetChildHandler(Lib)",
        L"Lib.StartElement(Lib)",
        L"Lib.GetChildHandler(Item)",
        L"Item.StartElement(Item)",
        L"Item.SetAttribute(Id: string \"1\")",
        L"Item.EndElement(Item)",
        L"Lib.EndChildElement(Item, Item)",
        L"Lib.EndElement(Lib)",
        L"root.EndChildElement(Lib, Lib)",
        L"root.EndElement(root)",
    };
    EXPECT_EQ(log_.lines, expected);
}

// Covers two more places an abort can come from. Count is a simple element without a handler of
// its own, so the first closing call after its value goes to Lib.
TEST_F(SAXSchemaParserTest, AbortFromCharactersAndFromASimpleValueEndsTheOpenElements)
{
    const std::wstring tail[] = {L"Lib.EndElement(Lib)", L"root.EndChildElement(Lib, Lib)", L"root.EndElement(root)"};
    for (const wchar_t* stopAt : {L"Lib.Characters(x)", L"Lib.SetElementValue(Count: long 1)"}) {
        log_.lines.clear();
        // Each Parse overwrites aborted_, so the check below concerns this round alone.
        log_.react = [stopAt](const std::wstring& line) { return line == stopAt ? E_SAXSCHEMA_ABORT : S_OK; };
        EXPECT_EQ(Parse("<Lib>x<Count>1</Count><Desc>later</Desc></Lib>"), S_OK) << stopAt;
        EXPECT_TRUE(aborted_);
        // Guards the unsigned subtraction below, which would wrap around on a shorter log.
        ASSERT_GE(log_.lines.size(), 4u);
        // The three closing calls take the last places, so the line that triggered the abort must
        // be the fourth from the end.
        EXPECT_EQ(log_.lines[log_.lines.size() - 4], stopAt);
        EXPECT_TRUE(std::equal(std::begin(tail), std::end(tail), log_.lines.end() - 3)) << stopAt;
    }
}

// The abort starts at Item, and Lib then fails while being closed. That failure replaces the
// success an abort normally gives, and root gets no further calls.
TEST_F(SAXSchemaParserTest, FailureWhileAbortingIsTheResult)
{
    log_.react = [](const std::wstring& line) {
        if (line == L"Item.StartElement(Item)") return E_SAXSCHEMA_ABORT;
        if (line == L"Lib.EndElement(Lib)") return E_ACCESSDENIED;
        return S_OK;
    };
    EXPECT_EQ(Parse(R"(<Lib><Item/></Lib>)"), E_ACCESSDENIED);
    EXPECT_EQ(log_.lines.back(), L"Lib.EndElement(Lib)");
    // The position is that of Item, where reading stopped, although the failing call was the one
    // on Lib.
    EXPECT_TRUE(ThreadError::Take().Attribute(L"Activity").starts_with(L"Parsing element Item(Ln 1"));
}

// Unlike an abort, a failure closes nothing: the failing call is the last line of the log.
TEST_F(SAXSchemaParserTest, HandlerFailureEndsTheParseWithItsErrorAndPosition)
{
    log_.react = [](const std::wstring& line) {
        return line == L"Item.SetAttribute(Id: string \"2\")" ? E_INVALIDARG : S_OK;
    };
    EXPECT_EQ(Parse("<Lib>\n<Item Id=\"1\"/>\n<Item Id=\"2\"/>\n<Item Id=\"3\"/></Lib>"), E_INVALIDARG);
    EXPECT_EQ(log_.lines.back(), L"Item.SetAttribute(Id: string \"2\")");
    const ThreadError error = ThreadError::Take();
    EXPECT_TRUE(error.Attribute(L"Activity").starts_with(L"Parsing element Item(Ln 3, Col ")) << error.first;
    // The code is stored under its symbolic name, not as a number.
    EXPECT_EQ(error.Attribute(L"HR"), L"E_INVALIDARG");
    EXPECT_EQ(error.source, L"SAXSchemaParser::startElement()");
}

// The text of a simple element is complete only at its end tag, so its value is delivered from
// there and a failure carries that method as its source.
TEST_F(SAXSchemaParserTest, FailureAtAnEndTagNamesTheEndElementMethod)
{
    log_.react = [](const std::wstring& line) { return line == L"Lib.SetElementValue(Flag: bool true)" ? E_FAIL : S_OK; };
    EXPECT_EQ(Parse("<Lib><Flag>yes</Flag></Lib>"), E_FAIL);
    const ThreadError error = ThreadError::Take();
    EXPECT_EQ(error.source, L"SAXSchemaParser::endElement()");
    EXPECT_TRUE(error.Attribute(L"Activity").starts_with(L"Parsing element Flag(Ln 1")) << error.first;
}

// The reader's own code is returned, not a general E_FAIL. Column 14 is the name in the wrong end
// tag: <Lib> fills columns 1 to 5, <Item> 6 to 11, and "</" 12 and 13.
TEST_F(SAXSchemaParserTest, MalformedFileGivesTheReadersFatalErrorWithPosition)
{
    const HRESULT hr = Parse("<Lib><Item></Lib>");
    EXPECT_EQ(hr, MakeHResult(0x8004E007u));
    const ThreadError error = ThreadError::Take();
    EXPECT_EQ(error.Description(), L"MSXML Fatal error: mismatched tag");
    EXPECT_EQ(error.Attribute(L"Activity"), L"Parsing XML (Ln 1, Col 14)");
    // A single element in the chain shows that the parser adds no second entry on top of the
    // reader's error.
    EXPECT_EQ(error.text.find(L"\r\n"), std::wstring::npos) << error.text;
}

// Nothing was read, so there is no position and the Activity attribute is missing. The check asks
// only for a negative result, which any failed HRESULT is.
TEST_F(SAXSchemaParserTest, MissingFileGivesAnErrorNamingThePath)
{
    FixtureParser parser(L"root", log_);
    const std::wstring path = kSaxDir + L"missing.xml";
    EXPECT_LT(parser.Parse(path.c_str()), 0);
    const ThreadError error = ThreadError::Take();
    EXPECT_EQ(error.Description(), L"MSXML Fatal error: No such file or directory: " + path);
    EXPECT_EQ(error.Attribute(L"Activity"), L"<absent>");
}

TEST_F(SAXSchemaParserTest, MissingReaderGivesItsOwnText)
{
    // It needs a name to last through the parse: a temporary would be destroyed at the end of this
    // statement.
    const vx::sax::ScopedSAXReaderCreationFailure failing(E_NOINTERFACE);
    EXPECT_EQ(Parse("<Lib/>"), E_NOINTERFACE);
    EXPECT_EQ(ThreadError::Take().Description(), L"Could not connect to MSXML6 parser");
}

// Uses the content handler directly, since the test must call its error methods as a reader would
// while a parse is running.
TEST_F(SAXSchemaParserTest, OnlyTheFirstReaderErrorOfAParseIsKept)
{
    vx::com::ComPtr<SAXSchemaParserImpl::ContentHandler> handler;
    ASSERT_EQ(SAXSchemaParserImpl::ContentHandler::CreateInstance(vxtest::kFixtureSchema, handler), S_OK);
    vxtest::Recording<DefaultSAXSchemaElementHandler> root(L"root", log_);
    // Both errors are reported from within the first handler call. Returning S_OK afterwards lets
    // reading go on to the malformed end tag, so all three reports belong to one parse.
    log_.react = [&](const std::wstring& line) {
        if (line == L"root.GetChildHandler(Lib)") {
            EXPECT_EQ(handler->fatalError(nullptr, L"first", E_ACCESSDENIED), E_ACCESSDENIED);
            EXPECT_EQ(handler->error(nullptr, L"second", E_FAIL), E_FAIL);
        }
        return S_OK;
    };
    // The document is malformed too: the reader's own report comes third.
    EXPECT_EQ(handler->ParseURL(Write("doc.xml", "<Lib><Item></Lib>").c_str(), &root), E_ACCESSDENIED);
    const ThreadError error = ThreadError::Take();
    EXPECT_EQ(error.Description(), L"MSXML Fatal error: first");
    EXPECT_EQ(error.Attribute(L"HR"), L"E_ACCESSDENIED");
}

// The files are read from disk as they are, because Parse would write a document of its own. The
// euro sign is a telling character: windows-1252 has it, Latin-1 does not.
TEST_F(SAXSchemaParserTest, EveryInputEncodingGivesTheSameCalls)
{
    const std::vector<std::wstring> expected = {
        L"root.GetChildHandler(Lib)",
        L"Lib.StartElement(Lib)",
        L"Lib.SetAttribute(Name: string \"\u20acuro\")",
        L"Lib.SetAttribute(Ver: long 3)",
        L"Lib.SetElementValue(Desc: string \"caf\u00e9\")",
        L"Lib.EndElement(Lib)",
        L"root.EndChildElement(Lib, Lib)",
    };
    for (const wchar_t* file : {L"lib_utf8bom.xml", L"lib_utf16le.xml", L"lib_windows1252.xml"}) {
        log_.lines.clear();
        FixtureParser parser(L"root", log_);
        EXPECT_EQ(parser.Parse((kSaxDir + file).c_str()), S_OK) << file;
        EXPECT_EQ(log_.lines, expected) << file;
    }
}

// The nested parse runs inside a handler call of the outer one, which must afterwards go on with
// Count as if nothing had happened.
TEST_F(SAXSchemaParserTest, ParseStartedFromAHandlerLeavesTheOuterParseIntact)
{
    // The name differs from doc.xml, so the outer document is not overwritten while it is being
    // read.
    const std::wstring inner = Write("inner.xml", R"(<Lib Ver="9"><Count>7</Count></Lib>)");
    CallLog innerLog;
    // Starts as a failure so that a nested parse that never ran would be noticed.
    HRESULT innerResult = E_UNEXPECTED;
    log_.react = [&](const std::wstring& line) {
        if (line == L"Item.EndElement(Item)") {
            FixtureParser nested(L"inner", innerLog);
            innerResult = nested.Parse(inner.c_str());
        }
        return S_OK;
    };
    EXPECT_EQ(Parse(R"(<Lib><Item Id="1"/><Count>5</Count></Lib>)"), S_OK);
    EXPECT_EQ(innerResult, S_OK);
    const std::vector<std::wstring> outerExpected = {
        L"root.GetChildHandler(Lib)",      L"Lib.StartElement(Lib)",  L"Lib.GetChildHandler(Item)",
        L"Item.StartElement(Item)",        L"Item.SetAttribute(Id: string \"1\")", L"Item.EndElement(Item)",
        L"Lib.EndChildElement(Item, Item)", L"Lib.SetElementValue(Count: long 5)",  L"Lib.EndElement(Lib)",
        L"root.EndChildElement(Lib, Lib)",
    };
    const std::vector<std::wstring> innerExpected = {
        L"inner.GetChildHandler(Lib)", L"Lib.StartElement(Lib)", L"Lib.SetAttribute(Ver: long 9)",
        L"Lib.SetElementValue(Count: long 7)", L"Lib.EndElement(Lib)", L"inner.EndChildElement(Lib, Lib)",
    };
    EXPECT_EQ(log_.lines, outerExpected);
    EXPECT_EQ(innerLog.lines, innerExpected);
}

// The first Item triggers the malformed inner parse, and the second makes the outer parse fail for
// a reason of its own.
TEST_F(SAXSchemaParserTest, NestedFailureDoesNotReplaceTheOuterError)
{
    const std::wstring inner = Write("inner.xml", "<Lib><Item></Lib>");
    CallLog innerLog;
    HRESULT innerResult = S_OK;
    log_.react = [&](const std::wstring& line) {
        if (line == L"Item.EndElement(Item)") {
            FixtureParser nested(L"inner", innerLog);
            innerResult = nested.Parse(inner.c_str());
            // Removes the inner error, so whatever Take finds at the end was set by the outer
            // parse.
            vx::com::SetErrorInfo(nullptr);
        }
        return S_OK;
    };
    EXPECT_EQ(Parse(R"(<Lib><Item/><Item Bogus="1"/></Lib>)", false), E_FAIL);
    EXPECT_EQ(innerResult, MakeHResult(0x8004E007u));
    EXPECT_EQ(ThreadError::Take().Description(), L"Unexpected Attribute Bogus");
}

TEST_F(SAXSchemaParserTest, ExceptionFromAHandlerLeavesTheParse)
{
    log_.react = [](const std::wstring& line) -> HRESULT {
        if (line == L"Lib.StartElement(Lib)") throw std::runtime_error("handler broke");
        return S_OK;
    };
    EXPECT_THROW(Parse("<Lib><Desc>t</Desc></Lib>"), std::runtime_error);
    // The line is logged before react runs, so the throwing call is still recorded.
    EXPECT_EQ(log_.lines.back(), L"Lib.StartElement(Lib)");
    // The parser is usable again: the failed run left no registration behind.
    log_.react = nullptr;
    log_.lines.clear();
    EXPECT_EQ(Parse("<Lib/>"), S_OK);
    // An empty Lib gives four lines: GetChildHandler, StartElement, EndElement and
    // EndChildElement.
    EXPECT_EQ(log_.lines.size(), 4u);
}

// Desc gets one value although its text holds two references and a line break. The white space
// directly inside Lib is not gathered with it but goes to Characters in place.
TEST_F(SAXSchemaParserTest, SimpleElementTextArrivesWhole)
{
    // The reader splits character data at entities and line breaks.
    EXPECT_EQ(Parse("<Lib> <Desc>a&amp;b\nc&#x1F600;</Desc>\n</Lib>"), S_OK);
    const std::vector<std::wstring> expected = {
        L"root.GetChildHandler(Lib)", L"Lib.StartElement(Lib)", L"Lib.Characters( )",
        L"Lib.SetElementValue(Desc: string \"a&b\nc\U0001F600\")", L"Lib.Characters(\n)", L"Lib.EndElement(Lib)",
        L"root.EndChildElement(Lib, Lib)",
    };
    EXPECT_EQ(log_.lines, expected);
}

// One table has the unknown kind in an element row, the other in the attribute list of a valid
// element, and each gives its own message. The parsers keep pointers to these tables, so the
// tables are declared first and outlive them.
TEST_F(SAXSchemaParserTest, BrokenSchemaTablesAreReported)
{
    constexpr auto kBadKind = static_cast<SchemaEntryKind>(13);
    const SchemaEntry badElement[] = {
        {SchemaEntryKind::Root, nullptr, 0}, {kBadKind, L"Lib", 1}, {SchemaEntryKind::End, nullptr, 0}};
    const SchemaEntry badAttribute[] = {{SchemaEntryKind::Root, nullptr, 0},
                                        {SchemaEntryKind::Complex, L"Lib", 1},
                                        {kBadKind, L"Ver", 2},
                                        {SchemaEntryKind::EndOfList, nullptr, 0},
                                        {SchemaEntryKind::End, nullptr, 0}};
    const std::wstring path = Write("doc.xml", R"(<Lib Ver="1"/>)");
    FixtureParser elementParser(L"root", log_, badElement);
    EXPECT_EQ(elementParser.Parse(path.c_str()), E_FAIL);
    EXPECT_EQ(ThreadError::Take().Description(), L"Bad XML schema definition (unknown element type specified)");
    FixtureParser attributeParser(L"root", log_, badAttribute);
    EXPECT_EQ(attributeParser.Parse(path.c_str()), E_FAIL);
    EXPECT_EQ(ThreadError::Take().Description(), L"Error in schema definition unknown type for attribute Ver");
}

// An unreadable text is not an error result: the call returns S_OK, the value is false and only
// the failed flag tells it from a real false. Surrounding space is not skipped, so " true" fails,
// although numbers accept it in front.
TEST(ConvertSchemaValue, ReadsTruthValuesWithoutRegardToCase)
{
    struct Case {
        const wchar_t* text;
        bool value;
        bool failed;
    };
    const Case cases[] = {
        {L"1", true, false},     {L"TRUE", true, false},  {L"On", true, false},   {L"yes", true, false},
        {L"t", true, false},     {L"0", false, false},    {L"False", false, false}, {L"OFF", false, false},
        {L"no", false, false},   {L"F", false, false},    {L"2", false, true},    {L" true", false, true},
        {L"", false, true},      {nullptr, false, true},
    };
    for (const Case& c : cases) {
        SchemaValue value;
        EXPECT_EQ(ConvertSchemaValue(SchemaValueType::Bool, c.text, value), S_OK);
        EXPECT_EQ(value.type, SchemaValueType::Bool);
        EXPECT_EQ(value.value.boolValue, c.value) << (c.text ? c.text : L"null");
        EXPECT_EQ(value.failed, c.failed) << (c.text ? c.text : L"null");
    }
}

// German uses a decimal comma, so a conversion that followed the locale would stop at the point
// and read 2 instead of 2.5.
TEST(ConvertSchemaValue, ReadsNumbersWithAPointInEveryLocale)
{
    VX_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    SchemaValue value;
    EXPECT_EQ(ConvertSchemaValue(SchemaValueType::Double, L" 2.5", value), S_OK);
    EXPECT_EQ(value.value.doubleValue, 2.5);
    EXPECT_FALSE(value.failed);
    EXPECT_EQ(ConvertSchemaValue(SchemaValueType::Double, L"", value), S_OK);
    // NaN is unequal even to itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(value.value.doubleValue));
    EXPECT_TRUE(value.failed);
    EXPECT_EQ(ConvertSchemaValue(SchemaValueType::Long, L"  -42", value), S_OK);
    EXPECT_EQ(value.value.longValue, -42);
    EXPECT_EQ(ConvertSchemaValue(SchemaValueType::Long, nullptr, value), S_OK);
    EXPECT_EQ(value.value.longValue, 0);
    EXPECT_TRUE(value.failed);
}

// A wrong type, unlike an unreadable text, makes the call itself fail and sets the thread's error,
// which is cleared first so that an older one cannot pass for it.
TEST(ConvertSchemaValue, UnknownTypeFails)
{
    vx::com::SetErrorInfo(nullptr);
    SchemaValue value;
    EXPECT_EQ(ConvertSchemaValue(static_cast<SchemaValueType>(4), L"1", value), E_FAIL);
    const vx::com::ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(GetVXErrorDescription(info->GetDescription()), vx::com::Bstr(L"Unknown data type specified for conversion"));
}

} // namespace
