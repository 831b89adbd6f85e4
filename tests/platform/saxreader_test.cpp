/*
 * Drives the reader made by CreateSAXXMLReader over fixture files and over files written for one
 * test. The usual path is ParseFile, which attaches a fresh SaxRecorder as content and error
 * handler, parses one path and returns the HRESULT with the recorded lines for comparison with a
 * written list. A test that needs the recorder during or after the parse, or the reader for a
 * second parse, sets them up itself. The react callback turns the recorder into a handler that
 * fails, throws, counts or starts another parse. Tests share no state but the fixture folder's
 * path.
 */
#include "platform/expatsaxreader.h"
#include "platform/format.h"
#include "platform/hresult.h"
#include "platform/saxinterfaces.h"
#include "platform/saxxmlreader.h"
#include "platform/utf8.h"
#include "platform/windows1252.h"
#include "platform/saxrecorder.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vx::com::ComPtr;
using vx::sax::ISAXXMLReader;
using vxtest::SaxRecorder;

// The macro has to be a string literal, since it is joined to "/sax/" by literal concatenation.
// The closing slash lets Fixture append a bare file name.
const std::wstring kSaxDir = vx::Utf8ToWide(VX_FIXTURES_DIR "/sax/");

std::wstring Fixture(const wchar_t* name) { return kSaxDir + name; }

// The same recorder takes both roles, so content events and errors land in one list in the order
// they happen. The checks are EXPECT because ASSERT macros need a function that returns void.
ComPtr<ISAXXMLReader> NewReader(SaxRecorder& recorder)
{
    ComPtr<ISAXXMLReader> reader;
    EXPECT_EQ(vx::sax::CreateSAXXMLReader(reader), S_OK);
    EXPECT_EQ(reader->putContentHandler(&recorder), S_OK);
    EXPECT_EQ(reader->putErrorHandler(&recorder), S_OK);
    return reader;
}

// Outcome of one parse, copied out of the recorder so that it outlives both the recorder and the
// reader.
struct Parsed {
    HRESULT hr = S_OK;
    std::vector<std::wstring> events;
};

// Parses with a fresh recorder; `react` decides the handler results.
Parsed ParseFile(const std::wstring& path, std::function<HRESULT(const std::wstring&)> react = {})
{
    ComPtr<SaxRecorder> recorder = vx::com::MakeRef<SaxRecorder>();
    recorder->react = std::move(react);
    Parsed result;
    // The temporary reader lives until the end of this statement; the recorder is held by its own
    // pointer, so its events can still be read on the next line.
    result.hr = NewReader(*recorder)->parseURL(path.c_str());
    result.events = recorder->events;
    return result;
}

// Result of a handler that stops the parse at the event that starts with `at`.
std::function<HRESULT(const std::wstring&)> StopAt(std::wstring at, HRESULT hr = E_ABORT)
{
    // Matching by prefix lets a test name an event without its tail: "start stop" matches "start
    // stop stop" but not "startDocument". Other events get S_OK and the parse goes on.
    return [at, hr](const std::wstring& event) { return event.starts_with(at) ? hr : S_OK; };
}

TEST(SaxReader, ReportsTheEventsOfASampleInOrderWithNamespacesHidden)
{
    const Parsed parsed = ParseFile(Fixture(L"sample.xml"));
    EXPECT_EQ(parsed.hr, S_OK);
    // Prefix mappings open before the element that declares them and close after its end, in
    // reverse order. The default namespace has an empty prefix, hence "=urn:lib" and the trailing
    // space in the last "endPrefixMapping ". The xmlns declarations do not show up as attributes.
    const std::vector<std::wstring> expected = {
        L"putDocumentLocator",
        L"startDocument",
        L"startPrefixMapping =urn:lib",
        L"startPrefixMapping p=urn:p",
        L"start {urn:lib}lib lib name name=Pumps & valves {urn:p}ver p:ver=2",
        L"chars \n",
        L"pi render mode=\"fast\"",
        L"chars \n",
        L"start {urn:lib}item item id id=1",
        L"chars caf\u00e9 <\U0001F600>",
        L"end {urn:lib}item item",
        L"chars \n",
        L"start {urn:p}empty p:empty",
        L"end {urn:p}empty p:empty",
        L"chars \n",
        L"start {urn:lib}text text",
        L"chars a<b",
        L"end {urn:lib}text text",
        L"chars \n",
        L"end {urn:lib}lib lib",
        L"endPrefixMapping p",
        L"endPrefixMapping ",
        L"endDocument",
    };
    EXPECT_EQ(parsed.events, expected);
}

TEST(SaxReader, MalformedFileGivesExactlyOneFatalErrorWithOneBasedPosition)
{
    const Parsed parsed = ParseFile(Fixture(L"malformed.xml"));
    // The reader's code is 0x8004E000 plus Expat's error number; 7 is its tag mismatch, which
    // gives 0x8004E007 as in the fatalError line below.
    const HRESULT mismatchedTag = MakeHResult(0x8004E000u + 7);
    EXPECT_EQ(parsed.hr, mismatchedTag);
    const std::vector<std::wstring> expected = {
        L"putDocumentLocator",
        L"startDocument",
        L"start root root",
        L"chars \n  ",
        L"start a a",
        L"fatalError 2:8 8004E007 mismatched tag",
    };
    EXPECT_EQ(parsed.events, expected);
}

TEST(SaxReader, EmptyFileIsAFatalErrorAtLineOneColumnOne)
{
    const Parsed parsed = ParseFile(Fixture(L"empty.xml"));
    EXPECT_LT(parsed.hr, 0);
    ASSERT_FALSE(parsed.events.empty());
    // Expat's error 3 is "no element found", so the code ends in 003. The position is 1:1, not
    // 0:0, although nothing was read.
    EXPECT_EQ(parsed.events.back(), L"fatalError 1:1 8004E003 no element found");
    // Leaves room for just two events ahead of the error; in the malformed case those are
    // putDocumentLocator and startDocument.
    EXPECT_EQ(parsed.events.size(), 3u);
}

TEST(SaxReader, MissingFileIsOneFatalErrorNamingThePathWithoutLocator)
{
    const std::wstring path = Fixture(L"no such file.xml");
    const Parsed parsed = ParseFile(path);
    // Win32 error 2, file not found, becomes 0x80070002, the number printed in the event.
    EXPECT_EQ(parsed.hr, HResultFromWin32(2));
    // The "-" is what the recorder writes for a null locator. Neither putDocumentLocator nor
    // startDocument may come first, because opening the file fails before a document begins.
    const std::vector<std::wstring> expected = {L"fatalError - 80070002 No such file or directory: " + path};
    EXPECT_EQ(parsed.events, expected);
}

TEST(SaxReader, FolderInsteadOfFileIsAFatalError)
{
    const Parsed parsed = ParseFile(kSaxDir);
    EXPECT_LT(parsed.hr, 0);
    ASSERT_FALSE(parsed.events.empty());
    // The wording and code for a folder are not pinned down; the test asks for a failure without a
    // position whose text contains the path.
    EXPECT_TRUE(parsed.events.back().starts_with(L"fatalError - ")) << parsed.events.back();
    EXPECT_NE(parsed.events.back().find(kSaxDir), std::wstring::npos);
}

TEST(SaxReader, ReadsEveryEncodingTheSystemsFilesUse)
{
    struct Case {
        const wchar_t* file;
        std::wstring value;
    };
    // Each value holds characters that would come out wrong under a neighbouring encoding.
    // Windows-1252 leaves byte 0x81 unassigned, and it is expected to come through as U+0081.
    // U+1F600 lies outside the basic plane, so the UTF-16 files need a surrogate pair for it in
    // either byte order.
    const Case cases[] = {
        {L"windows1252.xml", L"\u20ac\u0178\u00e9\u0081"},
        {L"latin1.xml", L"\u00e9\u00ff"},
        {L"utf8bom.xml", L"\u20ac\u00e9\U0001F600"},
        {L"utf16le.xml", L"\u20ac\u00e9\U0001F600"},
        {L"utf16be.xml", L"\u20ac\u00e9\U0001F600"},
    };
    for (const Case& c : cases) {
        const Parsed parsed = ParseFile(Fixture(c.file));
        EXPECT_EQ(parsed.hr, S_OK) << c.file;
        const std::vector<std::wstring> expected = {L"putDocumentLocator", L"startDocument",
                                                    L"start r r v v=" + c.value, L"end r r", L"endDocument"};
        EXPECT_EQ(parsed.events, expected) << c.file;
    }
}

// A folder of its own for files a test writes, removed afterwards.
class TempFolder {
public:
    // Takes the name as UTF-8 and returns the full path in the wide form that parseURL expects.
    // The file lasts as long as this object, so keep the folder alive until the parse is over.
    std::wstring Write(const std::string& name, const std::string& bytes) const
    {
        vxtest::WriteBytes(folder_.File(name), bytes);
        return vx::Utf8ToWide(folder_.File(name));
    }
    // Tests assert this before writing, since an empty path means that there is no folder to write
    // to.
    bool Made() const { return !folder_.Path().empty(); }

private:
    vxtest::ScopedTempFolder folder_;
};

// Well past the 64 KiB read size, with a malformed tag on the last line, so the
// positions must carry across reads.
TEST(SaxReader, ReadsFilesLargerThanOneChunk)
{
    const TempFolder folder;
    ASSERT_TRUE(folder.Made());
    constexpr int kLines = 20000;
    std::string document = "<root>\n";
    // A line is 16 bytes, as U+00E9 takes two in UTF-8, so the document has 7 + 20000 * 16 + 6 =
    // 320013 bytes, nearly five reads of 64 KiB.
    for (int i = 0; i < kLines; ++i) document += "<e v=\"\xC3\xA9\">x</e>\n";
    document += "</bad>";
    int starts = 0;
    // Counting in the callback checks that each start tag arrived whole with its two-byte
    // character intact, also where a read ends inside a line.
    const Parsed parsed = ParseFile(folder.Write("large.xml", document), [&](const std::wstring& event) {
        if (event == L"start e e v v=\u00e9") ++starts;
        return S_OK;
    });
    EXPECT_EQ(starts, kLines);
    EXPECT_EQ(parsed.events.back(), vx::Format(L"fatalError %d:3 8004E007 mismatched tag", kLines + 2));
}

TEST(SaxReader, OpensFilesWhoseNamesAreNotAscii)
{
    const TempFolder folder;
    ASSERT_TRUE(folder.Made());
    const std::wstring path = folder.Write("Biblioth\xC3\xA8que \xE2\x82\xAC.xml", "<r/>");
    EXPECT_EQ(ParseFile(path).hr, S_OK);
    EXPECT_EQ(ParseFile(L"file://" + path).hr, S_OK);
}

// Nested entity definitions that would expand to gigabytes are refused by the
// engine's amplification limit instead of being expanded.
TEST(SaxReader, RefusesExponentialEntityExpansion)
{
    const TempFolder folder;
    ASSERT_TRUE(folder.Made());
    std::string document = "<!DOCTYPE r [\n<!ENTITY e0 \"0123456789\">\n";
    // Each level refers to the one before it ten times. From the 10 characters of e0, e9 would
    // grow to 10 * 10^9 = 10^10 characters.
    for (int i = 1; i <= 9; ++i)
        document += vx::WideToUtf8(vx::Format(L"<!ENTITY e%d \"&e%d;&e%d;&e%d;&e%d;&e%d;&e%d;&e%d;&e%d;&e%d;&e%d;\">\n", i,
                                              i - 1, i - 1, i - 1, i - 1, i - 1, i - 1, i - 1, i - 1, i - 1, i - 1));
    document += "]>\n<r>&e9;</r>";
    ComPtr<SaxRecorder> recorder = vx::com::MakeRef<SaxRecorder>();
    ComPtr<ISAXXMLReader> reader;
    ASSERT_EQ(vx::sax::CreateSAXXMLReader(reader), S_OK);
    // No content handler is set, so the recorder can receive nothing but errors and the count of
    // one below means exactly one report.
    ASSERT_EQ(reader->putErrorHandler(recorder.Get()), S_OK);
    const HRESULT hr = reader->parseURL(folder.Write("laughs.xml", document).c_str());
    EXPECT_LT(hr, 0);
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_NE(recorder->events[0].find(L"amplification"), std::wstring::npos) << recorder->events[0];
}

TEST(SaxReader, WindowsCodePageMapsEveryByte)
{
    EXPECT_EQ(vx::sax::Windows1252ToUnicode(0x41), U'A');
    // 0x80 to 0x9F is the range where Windows-1252 departs from Latin-1. 0x80 and 0x9F are its
    // ends, 0x8D is an unassigned byte that maps to the control character of the same number, and
    // 0xA0 is the first value past it.
    EXPECT_EQ(vx::sax::Windows1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(vx::sax::Windows1252ToUnicode(0x8D), U'\u008D');
    EXPECT_EQ(vx::sax::Windows1252ToUnicode(0x9F), U'\u0178');
    EXPECT_EQ(vx::sax::Windows1252ToUnicode(0xA0), U'\u00A0');
    EXPECT_EQ(vx::sax::Windows1252ToUnicode(0xFF), U'\u00FF');
}

TEST(SaxReader, NeverLoadsExternalEntitiesOrTheExternalSubset)
{
    const Parsed parsed = ParseFile(Fixture(L"external.xml"));
    EXPECT_EQ(parsed.hr, S_OK);
    // The full comparison below would fail too, but this loop names the event that carries the
    // foreign text.
    for (const std::wstring& event : parsed.events) EXPECT_EQ(event.find(L"LEAKED"), std::wstring::npos) << event;
    // The element's text is just the two brackets: nothing is put between them, no skippedEntity
    // event appears and the parse still succeeds.
    const std::vector<std::wstring> expected = {L"putDocumentLocator", L"startDocument", L"start r r",
                                                L"chars []", L"end r r", L"endDocument"};
    EXPECT_EQ(parsed.events, expected);
}

TEST(SaxReader, HandlerFailureStopsAtOnceAndIsTheResult)
{
    struct Case {
        const wchar_t* stopAt;
        std::vector<std::wstring> expected;
    };
    // Differs from the reader's own 0x8004E000 codes, so finding it as the result shows that the
    // handler's value is passed through unchanged.
    const HRESULT failure = MakeHResult(0x8004C001u);
    // Each list ends with the event whose handler failed. No fatalError follows, so a stop asked
    // for by a handler is not reported to the error handler, and a failure in endDocument counts
    // even though the document is complete.
    const Case cases[] = {
        {L"startDocument", {L"putDocumentLocator", L"startDocument"}},
        // The engine still delivers the end of an empty element stopped in its start tag.
        {L"start stop", {L"putDocumentLocator", L"startDocument", L"start root root", L"start stop stop"}},
        {L"end stop",
         {L"putDocumentLocator", L"startDocument", L"start root root", L"start stop stop", L"end stop stop"}},
        {L"chars",
         {L"putDocumentLocator", L"startDocument", L"start root root", L"start stop stop", L"end stop stop",
          L"start after after", L"chars text"}},
        {L"endDocument",
         {L"putDocumentLocator", L"startDocument", L"start root root", L"start stop stop", L"end stop stop",
          L"start after after", L"chars text", L"end after after", L"end root root", L"endDocument"}},
    };
    for (const Case& c : cases) {
        const Parsed parsed = ParseFile(Fixture(L"stop.xml"), StopAt(c.stopAt, failure));
        EXPECT_EQ(parsed.hr, failure) << c.stopAt;
        EXPECT_EQ(parsed.events, c.expected) << c.stopAt;
    }
}

TEST(SaxReader, ExceptionInAHandlerLeavesTheParseAndStopsIt)
{
    ComPtr<SaxRecorder> recorder = vx::com::MakeRef<SaxRecorder>();
    recorder->react = [](const std::wstring& event) -> HRESULT {
        if (event == L"start stop stop") throw std::runtime_error("handler failed");
        return S_OK;
    };
    ComPtr<ISAXXMLReader> reader = NewReader(*recorder);
    EXPECT_THROW(
        {
            try {
                (void)reader->parseURL(Fixture(L"stop.xml").c_str());
            } catch (const std::runtime_error& e) {
                // EXPECT_THROW checks just the type. The message is compared here, and the rethrow
                // hands the same exception on to the macro.
                EXPECT_STREQ(e.what(), "handler failed");
                throw;
            }
        },
        std::runtime_error);
    // After the throw neither the matching end event nor a fatalError may be recorded.
    EXPECT_EQ(recorder->events.back(), L"start stop stop");
    // The reader is usable again afterwards.
    recorder->events.clear();
    // An empty callback makes the recorder answer S_OK again; the handlers set by NewReader stay
    // attached for the second parse.
    recorder->react = nullptr;
    EXPECT_EQ(reader->parseURL(Fixture(L"stop.xml").c_str()), S_OK);
    EXPECT_EQ(recorder->events.back(), L"endDocument");
}

TEST(SaxReader, ExceptionInTheErrorHandlerLeavesTheParse)
{
    ComPtr<SaxRecorder> recorder = vx::com::MakeRef<SaxRecorder>();
    recorder->react = [](const std::wstring& event) -> HRESULT {
        // Here the exception comes from the report of the parse error, not from a content event,
        // so it must replace the HRESULT that parseURL would have returned.
        if (event.starts_with(L"fatalError")) throw std::runtime_error("reported");
        return S_OK;
    };
    EXPECT_THROW((void)NewReader(*recorder)->parseURL(Fixture(L"malformed.xml").c_str()), std::runtime_error);
}

TEST(SaxReader, LocatorGivesOneBasedLinesAndColumnsDuringCallbacks)
{
    ComPtr<SaxRecorder> recorder = vx::com::MakeRef<SaxRecorder>();
    std::vector<std::wstring> positions;
    // Captures the recorder pointer by reference. A copy stored in the recorder's own callback
    // would keep the object alive for good.
    recorder->react = [&](const std::wstring& event) {
        // The trailing space keeps startDocument and startPrefixMapping out.
        if (event.starts_with(L"start ")) positions.push_back(event + L" @" + recorder->Position());
        return S_OK;
    };
    EXPECT_EQ(NewReader(*recorder)->parseURL(Fixture(L"malformed.xml").c_str()), MakeHResult(0x8004E007u));
    // During a start event the locator points at the tag's "<", not past the tag.
    const std::vector<std::wstring> expected = {L"start root root @1:1", L"start a a @2:3"};
    EXPECT_EQ(positions, expected);
    // Kept after the parse, without the engine behind it.
    EXPECT_EQ(recorder->Position(), L"2:8");
}

TEST(SaxReader, ParseStartedInsideAHandlerRunsIndependently)
{
    ComPtr<SaxRecorder> outer = vx::com::MakeRef<SaxRecorder>();
    ComPtr<SaxRecorder> inner = vx::com::MakeRef<SaxRecorder>();
    // Starts as a failure so that the check below also fails if the nested parse never runs.
    HRESULT innerResult = E_FAIL;
    outer->react = [&](const std::wstring& event) {
        // The inner parse has its own reader and recorder and runs to its end while the outer one
        // waits inside this callback.
        if (event == L"end include include") innerResult = NewReader(*inner)->parseURL(Fixture(L"nested_inner.xml").c_str());
        return S_OK;
    };
    EXPECT_EQ(NewReader(*outer)->parseURL(Fixture(L"nested_outer.xml").c_str()), S_OK);
    EXPECT_EQ(innerResult, S_OK);
    const std::vector<std::wstring> outerExpected = {L"putDocumentLocator", L"startDocument", L"start outer outer",
                                                     L"start include include", L"end include include",
                                                     L"start tail tail", L"end tail tail", L"end outer outer",
                                                     L"endDocument"};
    const std::vector<std::wstring> innerExpected = {L"putDocumentLocator", L"startDocument", L"start inner inner",
                                                     L"start leaf leaf", L"end leaf leaf", L"end inner inner",
                                                     L"endDocument"};
    EXPECT_EQ(outer->events, outerExpected);
    EXPECT_EQ(inner->events, innerExpected);
}

TEST(SaxReader, NestedFailureDoesNotStopTheOuterParse)
{
    ComPtr<SaxRecorder> outer = vx::com::MakeRef<SaxRecorder>();
    ComPtr<SaxRecorder> inner = vx::com::MakeRef<SaxRecorder>();
    inner->react = StopAt(L"start leaf");
    // Starts as success, the opposite of the expected E_ABORT, so a nested parse that never ran is
    // noticed.
    HRESULT innerResult = S_OK;
    outer->react = [&](const std::wstring& event) {
        if (event == L"end include include") innerResult = NewReader(*inner)->parseURL(Fixture(L"nested_inner.xml").c_str());
        // The outer handler drops the inner result; returning it here would stop the outer parse
        // as well.
        return S_OK;
    };
    EXPECT_EQ(NewReader(*outer)->parseURL(Fixture(L"nested_outer.xml").c_str()), S_OK);
    EXPECT_EQ(innerResult, E_ABORT);
    EXPECT_EQ(outer->events.back(), L"endDocument");
    EXPECT_EQ(inner->events.back(), L"start leaf leaf");
}

TEST(SaxReader, AcceptsLocalFileURLs)
{
    const std::wstring path = Fixture(L"stop.xml");
    EXPECT_EQ(vx::sax::LocalPathFromURL(L"file://" + path), path);
    EXPECT_EQ(vx::sax::LocalPathFromURL(L"FILE://localhost" + path), path);
    // Escapes are decoded as UTF-8, so %C3%A9 becomes one letter, while the cut-off "%2" at the
    // end stays as written.
    EXPECT_EQ(vx::sax::LocalPathFromURL(L"file:///a%20b/%C3%A9%2"), L"/a b/\u00e9%2");
    // "%00" is kept as text, because a decoded null would end the path early when it is used as a
    // C string.
    EXPECT_EQ(vx::sax::LocalPathFromURL(L"file:///etc/passwd%00.xml"), L"/etc/passwd%00.xml");
    // A host other than localhost is not a local path, so the whole URL comes back unchanged.
    EXPECT_EQ(vx::sax::LocalPathFromURL(L"file://server/share/x.xml"), L"file://server/share/x.xml");
    EXPECT_EQ(vx::sax::LocalPathFromURL(L"relative/x.xml"), L"relative/x.xml");
    EXPECT_EQ(ParseFile(L"file://" + path).hr, S_OK);
}

TEST(SaxReader, WorksWithoutHandlers)
{
    ComPtr<ISAXXMLReader> reader;
    ASSERT_EQ(vx::sax::CreateSAXXMLReader(reader), S_OK);
    EXPECT_EQ(reader->parseURL(Fixture(L"sample.xml").c_str()), S_OK);
    // Without an error handler the returned HRESULT is the one sign of the failure, and it must be
    // the same code as with one.
    EXPECT_EQ(reader->parseURL(Fixture(L"malformed.xml").c_str()), MakeHResult(0x8004E007u));
    EXPECT_EQ(reader->parseURL(nullptr), E_POINTER);
}

TEST(SaxReader, FactoryFailureCanBeForced)
{
    ComPtr<ISAXXMLReader> reader;
    {
        // The forced failure lasts as long as this object, so the inner block is what lets the
        // call after it succeed.
        const vx::sax::ScopedSAXReaderCreationFailure failing(E_NOINTERFACE);
        EXPECT_EQ(vx::sax::CreateSAXXMLReader(reader), E_NOINTERFACE);
        EXPECT_FALSE(reader);
    }
    EXPECT_EQ(vx::sax::CreateSAXXMLReader(reader), S_OK);
    EXPECT_TRUE(reader);
}

TEST(SaxReader, InterfacesAnswerQueryInterfaceByTheirOwnIds)
{
    ComPtr<ISAXXMLReader> reader;
    ASSERT_EQ(vx::sax::CreateSAXXMLReader(reader), S_OK);
    void* face = nullptr;
    EXPECT_EQ(reader->QueryInterface(vx::sax::kIID_ISAXXMLReader, &face), S_OK);
    EXPECT_EQ(face, reader.Get());
    // QueryInterface added a reference that the raw pointer does not manage, so it is given back
    // by hand.
    reader->Release();
    EXPECT_EQ(reader->QueryInterface(vx::sax::kIID_ISAXLocator, &face), E_NOINTERFACE);
    // The pointer still held the reader's address before the failed call, so this shows that the
    // failure clears it.
    EXPECT_EQ(face, nullptr);
}

} // namespace
