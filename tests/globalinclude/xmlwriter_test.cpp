/*
 * Drives the XML file writer through its interface and checks the exact bytes it writes, what a
 * SAX reader sees in them, and how errors behave. Most cases open a writer on a file in a
 * temporary folder, issue calls and then compare the file after Close. Two rules run through the
 * error cases: the first failure sticks until the next Open, and the target file is replaced only
 * by a successful Close. The text of a failure travels in the thread's error info, which the
 * fixture clears around each case.
 */
#include "globalinclude/errortext.h"
#include "globalinclude/ivxxmlwriter.h"
#include "globalinclude/vxxmlfilewriter.h"
#include "platform/errorinfo.h"
#include "platform/safefile.h"
#include "platform/variant.h"
#include "support/scoped_locale.h"
#include "support/scoped_temp_folder.h"
#include "xmlreadback.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using vx::com::ComPtr;
using vx::com::Variant;
using Events = std::vector<std::wstring>;

// The UTF-8 byte order mark and the declaration, without a line end: with indenting on, the line
// break is written in front of the next element instead.
const std::string kHead = "\xEF\xBB\xBF<?xml version=\"1.0\"?>";

class XmlWriterTest : public ::testing::Test {
protected:
    // Cases that expect no error info, and those that compare whole error texts, depend on a
    // thread without leftovers.
    void SetUp() override { vx::com::SetErrorInfo(nullptr); }
    void TearDown() override { vx::com::SetErrorInfo(nullptr); }

    // The same file in two spellings: the wide path goes to the writer, the narrow one to the file
    // system calls.
    std::wstring Target() const { return temp_.WideFile("lib.vxcl"); }
    std::string NativeTarget() const { return temp_.File("lib.vxcl"); }
    std::string Bytes() const { return vxtest::ReadBytes(NativeTarget()); }

    ComPtr<ivxXMLFileWriter> OpenWriter()
    {
        ComPtr<ivxXMLFileWriter> writer;
        // EXPECT instead of ASSERT, because this function returns a value. The test for null below
        // keeps StartDocument from being called on a writer that was not created.
        EXPECT_EQ(CreateXMLFileWriter(Target().c_str(), 0, writer.ReleaseAndGetAddressOf()), S_OK);
        if (writer) {
            EXPECT_EQ(writer->StartDocument(), S_OK);
        }
        return writer;
    }

    // The whole error text the last failure left on the thread, and its first Desc.
    static std::wstring ThreadErrorText()
    {
        // Taking the info removes it from the thread. A text can thus be read once per failure,
        // and finding one after a later call shows that this call installed it again.
        const ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
        return info ? std::wstring(info->GetDescription().View()) : std::wstring();
    }
    static std::wstring Desc(const std::wstring& errorText)
    {
        return std::wstring(GetVXErrorDescription(vx::com::Bstr(errorText)).View());
    }
    static std::wstring ThreadDesc() { return Desc(ThreadErrorText()); }

    // Nothing but the target may be left in the folder.
    void ExpectNoLeftovers() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // No file at all is accepted too, as a case may fail before its target exists. A scratch
        // file left beside the target would be a second name, or a wrong one.
        EXPECT_LE(names.size(), 1u);
        if (names.size() == 1) {
            EXPECT_EQ(names[0], "lib.vxcl");
        }
    }

    vxtest::ScopedTempFolder temp_;
};

TEST_F(XmlWriterTest, TypicalSequence)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    EXPECT_EQ(writer->StartElement(L"root"), S_OK);
    EXPECT_EQ(writer->AttributeString(L"a", L"v"), S_OK);
    EXPECT_EQ(writer->StartElement(L"child"), S_OK);
    EXPECT_EQ(writer->WriteText(L"t"), S_OK);
    EXPECT_EQ(writer->EndElement(L"child"), S_OK);
    EXPECT_EQ(writer->EndElement(L"root"), S_OK);
    EXPECT_EQ(writer->Close(), S_OK);
    EXPECT_FALSE(vx::com::GetErrorInfo());
    // Each element starts on its own line, two blanks deeper per level. The text "t" keeps
    // </child> on the same line, because a break there would become part of the content.
    EXPECT_EQ(Bytes(), kHead + "\r\n<root a=\"v\">\r\n  <child>t</child>\r\n</root>");
    EXPECT_EQ(vxtest::XmlReadBack::Read(Target()), (Events{L"<root", L"@a=v", L"<child", L"t", L"</child>", L"</root>"}));
    ExpectNoLeftovers();
}

TEST_F(XmlWriterTest, NestedEmptyElement)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    EXPECT_EQ(writer->StartElement(L"a"), S_OK);
    EXPECT_EQ(writer->StartElement(L"b"), S_OK);
    EXPECT_EQ(writer->EndElement(L"b"), S_OK);
    EXPECT_EQ(writer->EndElement(L"a"), S_OK);
    EXPECT_EQ(writer->Close(), S_OK);
    // An element closed with nothing inside collapses to <b/>. The reader still reports a start
    // and an end for it, as the next check shows.
    EXPECT_EQ(Bytes(), kHead + "\r\n<a>\r\n  <b/>\r\n</a>");
    EXPECT_EQ(vxtest::XmlReadBack::Read(Target()), (Events{L"<a", L"<b", L"</b>", L"</a>"}));
}

TEST_F(XmlWriterTest, WithoutIndentingNoLineBreakAtAll)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    bool indent = false;
    EXPECT_EQ(writer->GetIndent(&indent), S_OK);
    EXPECT_TRUE(indent);
    // Switched off before the first element, so even the break in front of the root is left out.
    EXPECT_EQ(writer->SetIndent(false), S_OK);
    EXPECT_EQ(writer->GetIndent(&indent), S_OK);
    EXPECT_FALSE(indent);
    EXPECT_EQ(writer->StartElement(L"a"), S_OK);
    EXPECT_EQ(writer->StartElement(L"b"), S_OK);
    EXPECT_EQ(writer->ElementLong(L"n", 1), S_OK);
    EXPECT_EQ(writer->EndElement(L"b"), S_OK);
    // The line feed in the value is written as &#10;, which is why the search for raw line ends
    // below can demand that there are none.
    EXPECT_EQ(writer->ElementString(L"c", L"x\ny"), S_OK);
    EXPECT_EQ(writer->EndElement(L"a"), S_OK);
    EXPECT_EQ(writer->Close(), S_OK);
    EXPECT_EQ(Bytes(), kHead + "<a><b><n>1</n></b><c>x&#10;y</c></a>");
    EXPECT_EQ(Bytes().find_first_of("\r\n"), std::string::npos);
}

TEST_F(XmlWriterTest, EscapingInAttributesAndText)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    const std::wstring awkward = L"a\"b<c>&'\r\nd\te";
    EXPECT_EQ(writer->StartElement(L"r"), S_OK);
    EXPECT_EQ(writer->AttributeString(L"d", awkward.c_str()), S_OK);
    // A null value is not a missing attribute: it is written as n="".
    EXPECT_EQ(writer->AttributeString(L"n", nullptr), S_OK);
    EXPECT_EQ(writer->WriteText(awkward.c_str()), S_OK);
    EXPECT_EQ(writer->EndElement(L"r"), S_OK);
    EXPECT_EQ(writer->Close(), S_OK);
    // The same text differs in one place: the tab is &#9; in the attribute but raw in the element,
    // since a reader would turn a raw tab in an attribute into a blank.
    EXPECT_EQ(Bytes(), kHead +
                           "\r\n<r d=\"a&quot;b&lt;c&gt;&amp;&apos;&#13;&#10;d&#9;e\" n=\"\">"
                           "a&quot;b&lt;c&gt;&amp;&apos;&#13;&#10;d\te</r>");
    EXPECT_EQ(vxtest::XmlReadBack::Read(Target()), (Events{L"<r", L"@d=" + awkward, L"@n=", awkward, L"</r>"}));
}

// Texts that carry their length are written as the same texts as C strings: a
// view into a longer text stops at its end, and a NUL ends a text at once.
TEST_F(XmlWriterTest, TextsWithTheirLengthWriteAsCStrings)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    const std::wstring source = L"a<b\u00E9c";
    const std::wstring withNul(L"v&\0w", 4);
    EXPECT_EQ(writer->StartElement(L"r"), S_OK);
    // The view ends after "a<b" while the string behind it goes on; a writer that ignored the
    // length would carry on with the next character.
    EXPECT_EQ(writer->AttributeText(L"part", std::wstring_view(source).substr(0, 3)), S_OK);
    EXPECT_EQ(writer->AttributeText(L"nul", withNul), S_OK);
    EXPECT_EQ(writer->AttributeText(L"empty", {}), S_OK);
    EXPECT_EQ(writer->ElementText(L"part", std::wstring_view(source).substr(1, 4)), S_OK);
    EXPECT_EQ(writer->ElementText(L"nul", withNul), S_OK);
    // This view begins with the NUL, so it counts as empty and the element collapses to <lead/>.
    EXPECT_EQ(writer->ElementText(L"lead", std::wstring_view(withNul).substr(2)), S_OK);
    EXPECT_EQ(writer->ElementText(L"empty", {}), S_OK);
    EXPECT_EQ(writer->EndElement(L"r"), S_OK);
    EXPECT_EQ(writer->Close(), S_OK);
    // The literal is split after \xA9, because the letter c that follows is a hex digit and would
    // be read as part of the escape.
    EXPECT_EQ(Bytes(), kHead +
                           "\r\n<r part=\"a&lt;b\" nul=\"v&amp;\" empty=\"\">"
                           "\r\n  <part>&lt;b\xC3\xA9" "c</part>\r\n  <nul>v&amp;</nul>\r\n  <lead/>\r\n  <empty/>\r\n</r>");
}

// Names that carry their length are views into one longer text: each is
// written to its own end, and an empty one is refused as a missing name is.
TEST_F(XmlWriterTest, NamesWithTheirLengthEndWhereTheViewEnds)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    // One string holds "root", "size", "open" and "item" back to back with no NUL between them, so
    // each name's end is known from its view alone. "si" and "it" are shorter cuts that end inside
    // a word.
    const std::wstring names = L"rootsizeopenitem";
    const std::wstring_view all(names);
    EXPECT_EQ(writer->StartElement(all.substr(0, 4)), S_OK);
    EXPECT_EQ(writer->AttributeLong(all.substr(4, 4), -12), S_OK);
    EXPECT_EQ(writer->AttributeBool(all.substr(8, 4), true), S_OK);
    EXPECT_EQ(writer->AttributeText(all.substr(4, 2), L"v"), S_OK);
    EXPECT_EQ(writer->ElementText(all.substr(12), std::wstring_view(L"x")), S_OK);
    EXPECT_EQ(writer->StartElement(all.substr(12, 2)), S_OK);
    EXPECT_EQ(writer->EndElement(all.substr(12, 2)), S_OK);
    EXPECT_EQ(writer->EndElement(all.substr(0, 4)), S_OK);
    EXPECT_EQ(writer->Close(), S_OK);
    EXPECT_EQ(Bytes(), kHead + "\r\n<root size=\"-12\" open=\"1\" si=\"v\">\r\n  <item>x</item>\r\n  <it/>\r\n</root>");
    // Opening again gives the writer a clean state, so the refusal below comes from the empty
    // name.
    EXPECT_EQ(writer->Open(Target().c_str(), 0), S_OK);
    EXPECT_EQ(writer->StartElement(all.substr(0, 0)), E_INVALIDARG);
    EXPECT_EQ(ThreadDesc(), L"An XML Element must have a name");
}

// A misuse of the writer, after the calls that lead up to it.
struct Misuse {
    const char* what;
    // Receives a writer on which StartDocument has already run, makes the calls leading up to the
    // mistake and returns the code of the wrong call.
    std::function<HRESULT(ivxXMLFileWriter&)> misuse;
    HRESULT hr;
    const wchar_t* desc;  // null: the system's text, not looked at
};

// Leaves the start tag of r open, the one state in which attributes are accepted, so a failing
// attribute call must have another cause.
HRESULT InElement(ivxXMLFileWriter& writer, const std::function<HRESULT(ivxXMLFileWriter&)>& misuse)
{
    EXPECT_EQ(writer.StartElement(L"r"), S_OK);
    return misuse(writer);
}

// Each row gets a fresh writer. Note the two codes for a missing name: E_FAIL for an attribute,
// E_INVALIDARG for an element.
const Misuse kMisuses[] = {
    {"one end too many",
     [](ivxXMLFileWriter& w) {
         // ElementString opens and closes "a" itself, so the EndElement that follows has nothing
         // left to close.
         EXPECT_EQ(w.ElementString(L"a", L"v"), S_OK);
         return w.EndElement(L"a");
     },
     E_FAIL, L"Cannot close more XML elements than are currently open"},
    {"attribute before any element", [](ivxXMLFileWriter& w) { return w.AttributeString(L"a", L"v"); }, E_FAIL,
     L"Cannot write attributes outside of an element start"},
    {"attribute after text",
     [](ivxXMLFileWriter& w) {
         return InElement(w, [](ivxXMLFileWriter& in) {
             // Writing text completes the start tag, after which an attribute has no place to go.
             EXPECT_EQ(in.WriteText(L"t"), S_OK);
             return in.AttributeLong(L"a", 1);
         });
     },
     E_FAIL, L"Cannot write attributes outside of an element start"},
    {"attribute without a name",
     [](ivxXMLFileWriter& w) { return InElement(w, [](ivxXMLFileWriter& in) { return in.AttributeString(nullptr, L"v"); }); },
     E_FAIL, L"An XML Attribute must have a name and a value"},
    {"element without a name", [](ivxXMLFileWriter& w) { return w.StartElement(nullptr); }, E_INVALIDARG,
     L"An XML Element must have a name"},
    {"text attribute without a name",
     [](ivxXMLFileWriter& w) { return InElement(w, [](ivxXMLFileWriter& in) { return in.AttributeText(L"", L"v"); }); },
     E_FAIL, L"An XML Attribute must have a name and a value"},
    {"text attribute after text",
     [](ivxXMLFileWriter& w) {
         return InElement(w, [](ivxXMLFileWriter& in) {
             // A child element completes the parent's start tag just as text does.
             EXPECT_EQ(in.ElementText(L"e", L"t"), S_OK);
             return in.AttributeText(L"a", L"v");
         });
     },
     E_FAIL, L"Cannot write attributes outside of an element start"},
    {"text element without a name", [](ivxXMLFileWriter& w) { return w.ElementText(nullptr, L"v"); }, E_INVALIDARG,
     L"An XML Element must have a name"},
    {"value element with an empty name", [](ivxXMLFileWriter& w) { return w.ElementLong(L"", 1); }, E_INVALIDARG,
     L"An XML Element must have a name"},
    {"attribute of a type with no text",
     [](ivxXMLFileWriter& w) {
         // A 64-bit integer is refused even though it is a number; the smaller integer types are
         // accepted in VariantsByCategoryWithoutConversion.
         return InElement(w, [](ivxXMLFileWriter& in) { return in.AttributeVariant(L"a", Variant::FromI8(5)); });
     },
     E_FAIL, L"Could not convert attribute value to a string"},
    {"missing attribute value",
     [](ivxXMLFileWriter& w) {
         // Missing is not the same as empty or null: those two are written as an empty value,
         // while this one is an error.
         return InElement(w, [](ivxXMLFileWriter& in) { return in.AttributeVariant(L"a", Variant::Missing()); });
     },
     E_FAIL, L"Could not convert attribute value to a string"},
    {"attribute number out of range",
     [](ivxXMLFileWriter& w) {
         // 4294967295 is above 2147483647, the largest signed 32-bit value. It is reported as an
         // overflow instead of being written as -1.
         return InElement(w, [](ivxXMLFileWriter& in) { return in.AttributeVariant(L"a", Variant::FromUI4(0xFFFFFFFFu)); });
     },
     DISP_E_OVERFLOW, nullptr},
    {"element of a type with no text",
     [](ivxXMLFileWriter& w) {
         return InElement(w, [](ivxXMLFileWriter& in) { return in.ElementVariant(L"e", Variant::FromUnknown(nullptr)); });
     },
     E_FAIL, L"Could not convert element value to a string"},
    {"no place for the indent flag", [](ivxXMLFileWriter& w) { return w.GetIndent(nullptr); }, E_POINTER, nullptr},
};

// The first misuse sticks: every later call, Close included, fails with it and
// its text, and the old file keeps its bytes.
TEST_F(XmlWriterTest, MisuseSticksAndCloseKeepsTheOldFile)
{
    for (const Misuse& row : kMisuses) {
        SCOPED_TRACE(row.what);
        // The old content must exist before the writer is opened; its survival is what shows that
        // nothing is replaced before a successful Close.
        vxtest::WriteBytes(NativeTarget(), "old bytes");
        const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
        // The writer is dereferenced next, so a null one has to end the case here.
        ASSERT_TRUE(writer);
        EXPECT_EQ(row.misuse(*writer), row.hr);
        // Read at once, and once only, because reading takes the text off the thread.
        const std::wstring text = ThreadErrorText();
        if (row.desc != nullptr) {
            EXPECT_EQ(Desc(text), row.desc);
        }
        // This call would be correct on a healthy writer. It must fail with the first code and put
        // the first text back on the thread, not report something of its own.
        EXPECT_EQ(writer->ElementString(L"later", L"v"), row.hr);
        EXPECT_EQ(ThreadErrorText(), text);
        EXPECT_EQ(writer->SetIndent(false), row.hr);
        EXPECT_EQ(writer->WriteChars(L"x", 1), row.hr);
        EXPECT_EQ(writer->Close(), row.hr);
        EXPECT_EQ(ThreadErrorText(), text);
        // Close does not clear the failure either; a second Close reports it again, and only Open
        // resets it.
        EXPECT_EQ(writer->Close(), row.hr);
        EXPECT_EQ(Bytes(), "old bytes");
        ExpectNoLeftovers();
    }
}

TEST_F(XmlWriterTest, CloseWithAnElementOpenKeepsTheOldFile)
{
    vxtest::WriteBytes(NativeTarget(), "old bytes");
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    EXPECT_EQ(writer->StartElement(L"a"), S_OK);
    EXPECT_EQ(writer->ElementString(L"b", L"v"), S_OK);
    // "b" is complete, but "a" is still open, so the document is unfinished and may not replace
    // the old file.
    EXPECT_EQ(writer->Close(), E_FAIL);
    EXPECT_EQ(ThreadDesc(), L"Cannot close the file while XML elements are still open");
    // The call that would have completed the document comes too late: the refused Close is now the
    // sticking failure, and its text is repeated.
    EXPECT_EQ(writer->EndElement(L"a"), E_FAIL);
    EXPECT_EQ(ThreadDesc(), L"Cannot close the file while XML elements are still open");
    EXPECT_EQ(writer->Close(), E_FAIL);
    EXPECT_EQ(Bytes(), "old bytes");
    ExpectNoLeftovers();
}

// Open starts a new document: the failure of the last one is gone.
TEST_F(XmlWriterTest, OpeningAgainAfterAFailureStartsClean)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    EXPECT_EQ(writer->EndElement(L"a"), E_FAIL);
    EXPECT_EQ(writer->Close(), E_FAIL);
    EXPECT_EQ(writer->Open(Target().c_str(), 0), S_OK);
    EXPECT_EQ(writer->ElementString(L"r", L"new"), S_OK);
    EXPECT_EQ(writer->Close(), S_OK);
    // StartDocument is not called after the second Open, so the declaration is missing while the
    // byte order mark is still there: the mark comes from opening the file.
    EXPECT_EQ(Bytes(), "\xEF\xBB\xBF\r\n<r>new</r>");
}

// Opening another file while the first holds a failure drops the first file's
// content and reports its failure.
TEST_F(XmlWriterTest, OpeningAnotherFileReportsThePendingFailure)
{
    vxtest::WriteBytes(NativeTarget(), "old bytes");
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    // The unfinished element is the pending failure; it surfaces when Open closes the first file.
    EXPECT_EQ(writer->StartElement(L"open"), S_OK);
    const std::wstring second = temp_.WideFile("second.vxcl");
    EXPECT_EQ(writer->Open(second.c_str(), 0), E_FAIL);
    EXPECT_EQ(Bytes(), "old bytes");
    // The failure of the first file is returned before the second one comes into being.
    EXPECT_FALSE(std::filesystem::exists(temp_.File("second.vxcl")));
}



// The same bytes whatever the locale's decimal point.
void WriteNumbers(ivxXMLFileWriter& writer)
{
    EXPECT_EQ(writer.StartElement(L"r"), S_OK);
    // The expected texts fit 16 significant digits. With 17 this value would read
    // 0.10000000000000001.
    EXPECT_EQ(writer.AttributeDouble(L"x", 0.1), S_OK);
    EXPECT_EQ(writer.AttributeDouble(L"big", 1e20), S_OK);
    // 1e60 has no exact double; the nearest one lies slightly below it, and at 16 digits it prints
    // as 9.999999999999999e+59.
    EXPECT_EQ(writer.AttributeDouble(L"unset", -1e60), S_OK);
    // Written as a difference because 2147483648 does not fit an int, so its negation would not be
    // an int constant.
    EXPECT_EQ(writer.AttributeLong(L"l", -2147483647 - 1), S_OK);
    EXPECT_EQ(writer.AttributeBool(L"t", true), S_OK);
    EXPECT_EQ(writer.AttributeBool(L"f", false), S_OK);
    EXPECT_EQ(writer.ElementLong(L"n", 0), S_OK);
    EXPECT_EQ(writer.ElementDouble(L"d", 2.5), S_OK);
    EXPECT_EQ(writer.ElementBool(L"b", true), S_OK);
    // Empty and null strings give the same result, a collapsed element.
    EXPECT_EQ(writer.ElementString(L"e", L""), S_OK);
    EXPECT_EQ(writer.ElementString(L"z", nullptr), S_OK);
    EXPECT_EQ(writer.ElementString(L"s", L"v"), S_OK);
    EXPECT_EQ(writer.EndElement(L"r"), S_OK);
}

// Built from kHead during static initialisation. This works because kHead is defined earlier in
// the same source file and is therefore initialised first.
const std::string kNumbers =
    kHead +
    "\r\n<r x=\"0.1\" big=\"1e+20\" unset=\"-9.999999999999999e+59\" l=\"-2147483648\" t=\"1\" f=\"0\">"
    "\r\n  <n>0</n>\r\n  <d>2.5</d>\r\n  <b>1</b>\r\n  <e/>\r\n  <z/>\r\n  <s>v</s>\r\n</r>";

TEST_F(XmlWriterTest, NumbersInTheCLocale)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    WriteNumbers(*writer);
    EXPECT_EQ(writer->Close(), S_OK);
    EXPECT_EQ(Bytes(), kNumbers);
}

TEST_F(XmlWriterTest, NumbersInACommaDecimalLocale)
{
    // Has to come before the numbers are written. German uses a decimal comma, so formatting that
    // followed the locale would give "0,1" where the expected bytes say "0.1".
    VX_REQUIRE_LOCALE(german, "de_DE.UTF-8");
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    WriteNumbers(*writer);
    EXPECT_EQ(writer->Close(), S_OK);
    EXPECT_EQ(Bytes(), kNumbers);
}

TEST_F(XmlWriterTest, CDataSplitAroundTheEndMarker)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    EXPECT_EQ(writer->StartElement(L"c"), S_OK);
    // An empty or null text writes no section at all, not even an empty one, as the expected bytes
    // show.
    EXPECT_EQ(writer->WriteCDATA(L""), S_OK);
    EXPECT_EQ(writer->WriteCDATA(nullptr), S_OK);
    EXPECT_EQ(writer->WriteCDATA(L"a]]>b"), S_OK);
    EXPECT_EQ(writer->EndElement(L"c"), S_OK);
    EXPECT_EQ(writer->Close(), S_OK);
    EXPECT_EQ(Bytes(), kHead + "\r\n<c><![CDATA[a]]><![CDATA[]]]]><![CDATA[>b]]></c>");
    // The three sections come back as one text, so the split is invisible to a reader.
    EXPECT_EQ(vxtest::XmlReadBack::Read(Target()), (Events{L"<c", L"a]]>b", L"</c>"}));
}

// A reader turns every carriage return inside a section into a line feed, and
// the file's own line ends add one before every line feed; a carriage return
// therefore leaves the section as a character reference.
TEST_F(XmlWriterTest, CDataKeepsCarriageReturnsAndLineBreaks)
{
    // Covers a carriage return before a line feed, one on its own, a lone line feed and a carriage
    // return at the very end.
    const std::wstring text = L"one\r\ntwo\rthree\nfour\r";
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    EXPECT_EQ(writer->StartElement(L"c"), S_OK);
    EXPECT_EQ(writer->WriteCDATA(text.c_str()), S_OK);
    EXPECT_EQ(writer->EndElement(L"c"), S_OK);
    EXPECT_EQ(writer->Close(), S_OK);
    EXPECT_EQ(vxtest::XmlReadBack::Read(Target()), (Events{L"<c", text, L"</c>"}));
}

TEST_F(XmlWriterTest, AwkwardCharactersReadBackUnchanged)
{
    std::wstring value = L"\u00E9\u00DF\u4E2D\U0001F600 \"q\" 'a' <&> ]]> line\nnext\r\n\ttab";
    std::wstring unholdable = L"x";
    // Six values that XML cannot hold, two of them a lone surrogate and a number past 0x10FFFF.
    // Each must come back as one U+FFFD, hence the six in the next line.
    for (const std::uint32_t c : {0x1u, 0xBu, 0x1Fu, 0xFFFEu, 0xD800u, 0x110000u}) unholdable += static_cast<wchar_t>(c);
    const std::wstring replaced = L"x" + std::wstring(6, static_cast<wchar_t>(0xFFFD));

    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    EXPECT_EQ(writer->StartElement(L"r"), S_OK);
    EXPECT_EQ(writer->AttributeString(L"v", value.c_str()), S_OK);
    EXPECT_EQ(writer->AttributeString(L"u", unholdable.c_str()), S_OK);
    EXPECT_EQ(writer->ElementString(L"t", value.c_str()), S_OK);
    // The count of 1 limits the output to the "x" in front. The element after it is still
    // indented, so the reader sees "x\n  " as text: the line end reads back as a line feed and the
    // two blanks remain.
    EXPECT_EQ(writer->WriteChars(unholdable.c_str(), 1), S_OK);
    EXPECT_EQ(writer->ElementString(L"u", unholdable.c_str()), S_OK);
    EXPECT_EQ(writer->EndElement(L"r"), S_OK);
    EXPECT_EQ(writer->Close(), S_OK);
    EXPECT_EQ(vxtest::XmlReadBack::Read(Target()),
              (Events{L"<r", L"@v=" + value, L"@u=" + replaced, L"<t", value, L"</t>", L"x\n  ", L"<u", replaced, L"</u>",
                      L"</r>"}));
}

TEST_F(XmlWriterTest, VariantsByCategoryWithoutConversion)
{
    // Kept in a local variable because the variant below only refers to it, as does the one for
    // inner. Both must stay alive until the call has been made.
    double date = 45000.25;
    Variant inner = Variant::FromI2(7);
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    EXPECT_EQ(writer->StartElement(L"r"), S_OK);
    EXPECT_EQ(writer->AttributeVariant(L"empty", Variant()), S_OK);
    EXPECT_EQ(writer->AttributeVariant(L"null", Variant::Null()), S_OK);
    EXPECT_EQ(writer->AttributeVariant(L"i", Variant::FromUI1(200)), S_OK);
    EXPECT_EQ(writer->AttributeVariant(L"r", Variant::FromR4(0.5f)), S_OK);
    // A date is written as its plain number, 45000.25, not as a calendar date.
    EXPECT_EQ(writer->AttributeVariant(L"d", Variant::RefDate(&date)), S_OK);
    EXPECT_EQ(writer->AttributeVariant(L"s", Variant::FromText(vx::com::Bstr(L"1.5<"))), S_OK);
    EXPECT_EQ(writer->AttributeVariant(L"ns", Variant::FromText(vx::com::Bstr())), S_OK);
    EXPECT_EQ(writer->AttributeVariant(L"b", Variant::FromBool(true)), S_OK);
    // The reference is followed, so the inner value 7 is what gets written.
    EXPECT_EQ(writer->AttributeVariant(L"ref", Variant::RefVariant(&inner)), S_OK);
    EXPECT_EQ(writer->ElementVariant(L"e", Variant()), S_OK);
    EXPECT_EQ(writer->ElementVariant(L"l", Variant::FromI4(-3)), S_OK);
    EXPECT_EQ(writer->ElementVariant(L"t", Variant::FromText(vx::com::Bstr(L"a&b"))), S_OK);
    EXPECT_EQ(writer->ElementVariant(L"f", Variant::FromBool(false)), S_OK);
    EXPECT_EQ(writer->EndElement(L"r"), S_OK);
    EXPECT_EQ(writer->Close(), S_OK);
    EXPECT_EQ(Bytes(), kHead +
                           "\r\n<r empty=\"\" null=\"\" i=\"200\" r=\"0.5\" d=\"45000.25\" s=\"1.5&lt;\" ns=\"\" b=\"1\""
                           " ref=\"7\">\r\n  <e/>\r\n  <l>-3</l>\r\n  <t>a&amp;b</t>\r\n  <f>0</f>\r\n</r>");
}


TEST_F(XmlWriterTest, OpenWithoutAName)
{
    ComPtr<ivxXMLFileWriter> writer;
    // On failure the out pointer stays null, and the reason is left on the thread.
    EXPECT_EQ(CreateXMLFileWriter(L"", 0, writer.ReleaseAndGetAddressOf()), E_INVALIDARG);
    EXPECT_FALSE(writer);
    EXPECT_EQ(ThreadDesc(), L"No filename provided");
    EXPECT_EQ(CreateXMLFileWriter(nullptr, 0, writer.ReleaseAndGetAddressOf()), E_INVALIDARG);
    EXPECT_EQ(CreateXMLFileWriter(L"x.vxcl", 0, nullptr), E_POINTER);
}

TEST_F(XmlWriterTest, OpenInAMissingFolderNamesThePath)
{
    const std::wstring path = temp_.WideFile("nofolder/x.vxcl");
    ComPtr<ivxXMLFileWriter> writer;
    // The HRESULT form of the Win32 code 3, path not found.
    EXPECT_EQ(CreateXMLFileWriter(path.c_str(), 0, writer.ReleaseAndGetAddressOf()), MakeHResult(0x80070003u));
    EXPECT_FALSE(writer);
    // Taken once into a pointer, because both its source and its description are needed.
    const ComPtr<vx::com::IErrorInfo> info = vx::com::GetErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetSource().View(), L"VXXMLFileWriter::Open");
    const std::wstring text(info->GetDescription().View());
    // The newest element names the path that could not be opened; the system's reason follows as
    // the second element of the chain.
    EXPECT_EQ(Desc(text), L"Open failed for " + path);
    EXPECT_NE(text.find(L"\r\n<VXError Desc=\"No such file or directory\""), std::wstring::npos) << text;
}

// Root may write any file; the refusal comes from the mode bits alone.
TEST_F(XmlWriterTest, ReadOnlyTargetIsRefusedAndUntouched)
{
    vxtest::WriteBytes(NativeTarget(), "old bytes");
    ASSERT_EQ(::chmod(NativeTarget().c_str(), 0444), 0);
    ComPtr<ivxXMLFileWriter> writer;
    EXPECT_EQ(CreateXMLFileWriter(Target().c_str(), 0, writer.ReleaseAndGetAddressOf()), E_ACCESSDENIED);
    EXPECT_EQ(ThreadDesc(), L"Open failed for " + Target());
    EXPECT_EQ(Bytes(), "old bytes");
    struct stat info {};
    ASSERT_EQ(::stat(NativeTarget().c_str(), &info), 0);
    // Unchanged mode bits show that the file itself is still the old one, not a new file with the
    // same content.
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    ExpectNoLeftovers();
}

TEST_F(XmlWriterTest, FailedWriteMakesCloseFailAndKeepsTheOldFile)
{
    vxtest::WriteBytes(NativeTarget(), "old bytes");
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    EXPECT_EQ(writer->StartElement(L"r"), S_OK);
    // Declared after the writer, so creating the file is not affected, and destroyed before the
    // writer is released.
    const vx::ScopedWriteFailure full(ENOSPC, 100);
    const std::wstring big(100000, L'x');
    // This much text does not wait in a buffer for Close: the write is attempted, and refused,
    // within this very call. The code is the HRESULT form of the Win32 code for a full disk.
    EXPECT_EQ(writer->ElementString(L"big", big.c_str()), MakeHResult(0x80070070u));
    const std::wstring text = ThreadErrorText();
    EXPECT_EQ(Desc(text), L"Can't write to file");
    EXPECT_NE(text.find(L"\r\n<VXError Desc=\"No space left on device\""), std::wstring::npos) << text;
    EXPECT_EQ(writer->EndElement(L"r"), MakeHResult(0x80070070u));
    EXPECT_EQ(writer->Close(), MakeHResult(0x80070070u));
    EXPECT_EQ(ThreadDesc(), L"Can't write to file");
    EXPECT_EQ(Bytes(), "old bytes");
    ExpectNoLeftovers();
}

// Small calls are written in pieces: the call whose piece the device refuses
// fails, and so do every later call and Close.
TEST_F(XmlWriterTest, FailedWriteOfManySmallCallsFailsBeforeClose)
{
    vxtest::WriteBytes(NativeTarget(), "old bytes");
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    EXPECT_EQ(writer->StartElement(L"r"), S_OK);
    const vx::ScopedWriteFailure full(ENOSPC, 100);
    HRESULT hr = S_OK;
    // The upper bound keeps the loop finite if no call ever fails; hr is then still S_OK and the
    // next check reports it.
    for (int call = 0; call < 100000 && Succeeded(hr); ++call) hr = writer->ElementString(L"e", L"some text");
    EXPECT_EQ(hr, MakeHResult(0x80070070u));
    EXPECT_EQ(Desc(ThreadErrorText()), L"Can't write to file");
    EXPECT_EQ(writer->EndElement(L"r"), MakeHResult(0x80070070u));
    EXPECT_EQ(writer->Close(), MakeHResult(0x80070070u));
    EXPECT_EQ(Bytes(), "old bytes");
    ExpectNoLeftovers();
}

TEST_F(XmlWriterTest, FailureOnlyAtCloseStillFailsIt)
{
    vxtest::WriteBytes(NativeTarget(), "old bytes");
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    // Succeeds because nothing has reached the device yet, so the failure installed afterwards can
    // only appear in Close.
    EXPECT_EQ(writer->ElementString(L"r", L"small enough to stay buffered"), S_OK);
    const vx::ScopedWriteFailure failing(EIO, 0);
    // EIO ends up as the general E_FAIL, unlike ENOSPC, which has a code of its own. The chain
    // still holds the system's text for the details.
    EXPECT_EQ(writer->Close(), E_FAIL);
    const std::wstring text = ThreadErrorText();
    EXPECT_EQ(Desc(text), L"Can't write to file");
    EXPECT_NE(text.find(L"Input/output error"), std::wstring::npos) << text;
    EXPECT_EQ(Bytes(), "old bytes");
    ExpectNoLeftovers();
}

TEST_F(XmlWriterTest, ReleasedWithoutCloseKeepsTheOldFile)
{
    vxtest::WriteBytes(NativeTarget(), "old bytes");
    {
        // The inner scope releases the only reference. The document is complete, yet without Close
        // it is dropped, so releasing a writer does not count as finishing the file.
        const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
        EXPECT_EQ(writer->ElementString(L"r", L"new"), S_OK);
    }
    EXPECT_EQ(Bytes(), "old bytes");
    ExpectNoLeftovers();
}

TEST_F(XmlWriterTest, WriteCharsNeedsAnOpenFile)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    // A document with no element at all may be closed; the file then holds just the head, as the
    // last check confirms.
    EXPECT_EQ(writer->Close(), S_OK);
    // A count of zero succeeds before the open file is asked for, and so leaves no failure behind
    // that would spoil the next check.
    EXPECT_EQ(writer->WriteChars(L"x", 0), S_OK);
    EXPECT_EQ(writer->WriteChars(L"x", 1), E_FAIL);
    EXPECT_EQ(ThreadDesc(), L"File not opened");
    EXPECT_EQ(writer->StartElement(L"r"), E_FAIL);
    EXPECT_EQ(ThreadDesc(), L"File not opened");
    EXPECT_EQ(writer->Close(), E_FAIL);
    EXPECT_EQ(Bytes(), kHead);
}

TEST_F(XmlWriterTest, ReopeningClosesTheFirstFile)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    EXPECT_EQ(writer->ElementString(L"first", L"1"), S_OK);
    const std::wstring second = temp_.WideFile("second.vxcl");
    // The first document is complete, so Open closes it as Close would and its content reaches the
    // target before the second file is begun.
    EXPECT_EQ(writer->Open(second.c_str(), 7), S_OK);
    EXPECT_EQ(Bytes(), kHead + "\r\n<first>1</first>");
    EXPECT_EQ(writer->Close(), S_OK);
    // Neither StartDocument nor an element followed the second Open, which leaves the byte order
    // mark alone.
    EXPECT_EQ(vxtest::ReadBytes(temp_.File("second.vxcl")), "\xEF\xBB\xBF");
}

TEST_F(XmlWriterTest, InterfacesOfTheWriter)
{
    const ComPtr<ivxXMLFileWriter> writer = OpenWriter();
    void* asWriter = nullptr;
    void* asUnknown = nullptr;
    // Starts out non-null, so that finding null after the refused query shows the writer cleared
    // it.
    void* other = &asWriter;
    EXPECT_EQ(writer->QueryInterface(IID_ivxXMLWriter, &asWriter), S_OK);
    EXPECT_EQ(writer->QueryInterface(vx::com::kIID_IUnknown, &asUnknown), S_OK);
    EXPECT_EQ(asWriter, static_cast<void*>(writer.Get()));
    EXPECT_EQ(asUnknown, static_cast<void*>(writer.Get()));
    EXPECT_EQ(writer->QueryInterface(vx::com::kIID_IDispatch, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    // Gives back the references added by the two successful queries. The one held by the ComPtr
    // keeps the writer alive.
    writer->Release();
    writer->Release();

    void* made = &asWriter;
    EXPECT_EQ(VXXMLFileWriter::CreateInstance(vx::com::kIID_IDispatch, &made), E_NOINTERFACE);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(VXXMLFileWriter::CreateInstance(IID_ivxXMLWriter, &made), S_OK);
    ASSERT_NE(made, nullptr);
    // A count of zero proves that CreateInstance handed over exactly one reference, so the
    // caller's single Release frees the writer.
    EXPECT_EQ(static_cast<ivxXMLWriter*>(made)->Release(), 0u);
}

} // namespace
