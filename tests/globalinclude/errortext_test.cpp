/*
 * Checks how failures are turned into error texts, from a single attribute up to chains of
 * elements. A VXComException gathers the code, method name, activity and error info of a failure;
 * its methods build a VXError element, may put the earlier text behind it on a new line, and
 * install the result as the error info of the thread, where most tests read it. The formatting
 * helpers need no such state and are tested without a fixture. The tests at the end cover the copy
 * of an error info that ErrorInfoSnapshot takes.
 */
#include "globalinclude/errorrecords.h"
#include "globalinclude/errortext.h"
#include "globalinclude/vxcomexception.h"
#include "platform/errorinfo.h"
#include "platform/systemmessage.h"
#include "platform/utf8.h"
#include "support/texthelpers.h"
#include "support/threaderror.h"
#include "tracecapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

using vx::com::Bstr;
using vx::com::ComPtr;
using vx::com::IErrorInfo;
using vxtest::Text;

using vxtest::MakeInfo;

// Clearing before a test guards against error info left by tests of other files, and clearing
// after it keeps this test's text away from them.
class ErrorTextTest : public ::testing::Test {
protected:
    void SetUp() override { vx::com::SetErrorInfo(nullptr); }
    void TearDown() override { vx::com::SetErrorInfo(nullptr); }

    static std::wstring ThreadDescription()
    {
        const ComPtr<IErrorInfo> info = vx::com::GetErrorInfo();
        return info ? Text(info->GetDescription()) : std::wstring(L"<none>");
    }
};

// An error info that also offers error records, as a database provider's does.
class ErrorInfoWithRecords final : public IErrorInfo, public IErrorRecords {
public:
    // Description and source both null stand for a record that has no error info of its own.
    struct Record {
        HRESULT hr;
        vx::com::Guid iid;
        const wchar_t* description;
        const wchar_t* source;
    };

    ErrorInfoWithRecords(const wchar_t* description, const wchar_t* source, std::vector<Record> records)
        : description_(description), source_(source), records_(std::move(records))
    {
    }

    HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override
    {
        // Each interface is a base with its own address, and the cast has to come before the
        // pointer loses its type in void*. IUnknown shares the branch of IErrorInfo because COM
        // compares that pointer to tell whether two interfaces belong to one object.
        if (iid == IErrorInfo::kIID || iid == vx::com::kIID_IUnknown) {
            *out = static_cast<IErrorInfo*>(this);
        } else if (iid == IErrorRecords::kIID) {
            *out = static_cast<IErrorRecords*>(this);
        } else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        // The pointer handed out counts as a reference, which the caller has to release.
        AddRef();
        return S_OK;
    }
    std::uint32_t AddRef() override { return ++refs_; }
    std::uint32_t Release() override
    {
        // The new count is kept in a local because refs_ no longer exists after the delete.
        const std::uint32_t left = --refs_;
        if (left == 0) delete this;
        return left;
    }

    vx::com::Guid GetGUID() const override { return {}; }
    Bstr GetSource() const override { return source_; }
    Bstr GetDescription() const override { return description_; }
    Bstr GetHelpFile() const override { return {}; }
    std::uint32_t GetHelpContext() const override { return 0; }

    std::uint32_t GetRecordCount() const override { return static_cast<std::uint32_t>(records_.size()); }
    BasicErrorInfo GetBasicErrorInfo(std::uint32_t index) const override
    {
        return {records_[index].hr, records_[index].iid};
    }
    ComPtr<IErrorInfo> GetErrorInfo(std::uint32_t index) const override
    {
        if (records_[index].description == nullptr && records_[index].source == nullptr) return nullptr;
        return MakeInfo(records_[index].description, records_[index].source);
    }

private:
    // Private, so the object can end only through Release and has to be created with new.
    ~ErrorInfoWithRecords() override = default;

    Bstr description_;
    Bstr source_;
    std::vector<Record> records_;
    // Starts at zero: the ComPtr that receives the new object adds the first reference.
    std::atomic<std::uint32_t> refs_{0};
};

// Written as text it is {0C733A7C-2A1C-11CE-ADE5-00AA0044773D}, which the records test expects
// where a record has no source.
const vx::com::Guid kRowsetIid{0x0C733A7C, 0x2A1C, 0x11CE, {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};

TEST(ErrorTextFormatTest, HResultNamesAndHexadecimal)
{
    struct Case {
        HRESULT hr;
        const wchar_t* expected;
    };
    // The first eight codes are written by name. The others, even the well-known E_ABORT, are
    // written in lower-case hexadecimal without leading zeros, so 1 becomes 0x1. The blank at the
    // end of each attribute separates it from the next one or from the closing characters.
    const Case cases[] = {
        {E_NOTIMPL, L"HR=\"E_NOTIMPL\" "},
        {E_NOINTERFACE, L"HR=\"E_NOINTERFACE\" "},
        {E_POINTER, L"HR=\"E_POINTER\" "},
        {E_FAIL, L"HR=\"E_FAIL\" "},
        {E_UNEXPECTED, L"HR=\"E_UNEXPECTED\" "},
        {E_ACCESSDENIED, L"HR=\"E_ACCESSDENIED\" "},
        {E_OUTOFMEMORY, L"HR=\"E_OUTOFMEMORY\" "},
        {E_INVALIDARG, L"HR=\"E_INVALIDARG\" "},
        {MakeHResult(0x8004C001u), L"HR=\"0x8004c001\" "},
        {E_ABORT, L"HR=\"0x80004004\" "},
        {1, L"HR=\"0x1\" "},
        {0, L"HR=\"0x0\" "},
    };
    for (const Case& c : cases) {
        std::wstring buffer;
        AppendErrorHRESULT(buffer, c.hr);
        EXPECT_EQ(buffer, c.expected) << c.hr;
    }
}

TEST(ErrorTextFormatTest, AttributeValuesTurnQuotesIntoApostrophesOnly)
{
    std::wstring buffer;
    // The three calls add to one buffer. Since <, > and & stay as they are, such an element is not
    // always well-formed XML, and readers must search the text instead of handing it to a strict
    // parser.
    AppendErrorAttribute(buffer, L"Desc", L"say \"hi\"");
    AppendErrorAttribute(buffer, L"Src", L"a < b & c > d 'e'");
    AppendErrorAttribute(buffer, L"", L"v");
    EXPECT_EQ(buffer, L"Desc=\"say 'hi'\" Src=\"a < b & c > d 'e'\" =\"v\" ");
}

TEST(ErrorTextFormatTest, DescriptionOfAnErrorText)
{
    struct Case {
        Bstr text;
        Bstr expected;
    };
    // Plain text is its own description. In an error text only the first element is looked at: if
    // that has no Desc, the Desc of a later element is not used. Names match without regard to
    // case, and tabs or line breaks may separate them. An element that breaks off gives an empty
    // description, and so does a bare <VXError, although IsVXErrorText does not accept that one.
    const Case cases[] = {
        {L"<VXError Desc=\"outer\" HR=\"E_FAIL\" />\r\n<VXError Desc=\"inner\" HR=\"E_FAIL\" />", L"outer"},
        {L"plain text", L"plain text"},
        {Bstr(), Bstr()},
        {L"", L""},
        {L"<VXError HR=\"E_FAIL\" />", L""},
        {L"<vxerror   desc=\"x\" />", L"x"},
        {L"<VXError\tSrc=\"s\"\n DESC=\"y\" HR=\"E_FAIL\" />", L"y"},
        {L"<VXError HR=\"E_FAIL\" />\r\n<VXError Desc=\"later\" />", L""},
        {L"<VXError Desc=\"a < b & c\" />", L"a < b & c"},
        {L"<VXError Desc=\"unterminated", L""},
        {L"<VXError Desc", L""},
        {L"<VXError", L""},
    };
    for (const Case& c : cases) {
        const Bstr result = GetVXErrorDescription(c.text);
        EXPECT_TRUE(result == c.expected) << Text(c.text).size() << " -> [" << Text(result).size() << "]";
    }
}

TEST(ErrorTextFormatTest, ErrorTextNeedsNineCharactersAndTheOpening)
{
    // Exactly nine characters: the eight of the opening and the blank after it. Without the blank
    // the text is too short, and a blank in front moves the opening away from the start.
    EXPECT_TRUE(IsVXErrorText(L"<vxERROR "));
    EXPECT_FALSE(IsVXErrorText(L"<VXError"));
    EXPECT_FALSE(IsVXErrorText(L" <VXError Desc=\"x\" />"));
    EXPECT_FALSE(IsVXErrorText(L"<VXErr Desc=\"x\" />"));
}

TEST_F(ErrorTextTest, QuotesInAMessageBecomeApostrophes)
{
    VXComException record;
    // The quotes come in through the argument, so they have to be replaced in the formatted
    // message; replacing them in the format would miss them.
    record.SetErrorFormat(E_FAIL, L"say %ls", L"\"hi\"");
    EXPECT_EQ(ThreadDescription(), L"<VXError Desc=\"say 'hi'\" HR=\"E_FAIL\" />");
    VXComException other;
    other.SetErrorFormat(E_FAIL, L"%ls", L"a<b&c");
    EXPECT_EQ(ThreadDescription(), L"<VXError Desc=\"a<b&c\" HR=\"E_FAIL\" />");
}

TEST_F(ErrorTextTest, UnknownCodeWithoutMessageUsesTheUnknownErrorText)
{
    VXComException record;
    // A null message asks for the system text, and this code has none. The substitute text shows
    // the code in upper-case digits, the HR attribute in lower-case ones.
    record.SetErrorFormat(MakeHResult(0x8004C001u), nullptr);
    EXPECT_EQ(record.hr, MakeHResult(0x8004C001u));
    EXPECT_EQ(ThreadDescription(), L"<VXError Desc=\"Unknown error 0x8004C001\" HR=\"0x8004c001\" />");
}

TEST_F(ErrorTextTest, EmptyMessageLeavesDescOut)
{
    VXComException record;
    // Empty is not the same as null: null would bring in the system text, an empty message leaves
    // the attribute out.
    record.SetErrorFormat(E_FAIL, L"");
    EXPECT_EQ(ThreadDescription(), L"<VXError HR=\"E_FAIL\" />");
}

TEST_F(ErrorTextTest, ActivityWrapsALongPlainInnerError)
{
    vxtest::TraceCapture capture;
    // These twelve characters reach the limit of nine, so the inner text is rewritten as an
    // element of its own.
    vx::com::SetErrorInfo(MakeInfo(L"disk is full", L"Lib"));
    VXComException record;
    record.activity = L"loading";
    EXPECT_EQ(RunMethod(record, [&] {
                  // SetResult stores the code and Rethrow leaves the lambda. RunMethod catches it
                  // and returns the code.
                  record.SetResult(E_FAIL);
                  Rethrow(record);
              }),
              E_FAIL);
    const ComPtr<IErrorInfo> info = vx::com::GetErrorInfo();
    ASSERT_TRUE(info);
    // The newest element comes first. It has no message of its own and borrows the inner one. Lib
    // appears only in the inner element, because the record has no method name to give as Src.
    EXPECT_EQ(Text(info->GetDescription()),
              L"<VXError Desc=\"disk is full\" Activity=\"loading\" HR=\"E_FAIL\" />\r\n"
              L"<VXError Desc=\"disk is full\" Src=\"Lib\" HR=\"E_FAIL\" />");
    EXPECT_EQ(Text(info->GetSource()), L"Lib");
    const std::wstring trace = capture.Text();
    // The two elements are traced as separate lines, not as one text with a line break in it.
    EXPECT_NE(trace.find(L"&VXKD& !!!! <VXError Desc=\"disk is full\" Src=\"Lib\" HR=\"E_FAIL\" />\n"),
              std::wstring::npos);
    EXPECT_NE(trace.find(L"&VXKD& !!!! <VXError Desc=\"disk is full\" Activity=\"loading\" HR=\"E_FAIL\" />\n"),
              std::wstring::npos);
}

TEST_F(ErrorTextTest, ShortPlainInnerErrorStaysRawInTheChain)
{
    // Four characters are below the limit of nine, so the text goes into the chain as it is. Its
    // source is then missing from the text but is kept in the source field.
    vx::com::SetErrorInfo(MakeInfo(L"boom", L"Lib"));
    VXComException record;
    record.activity = L"loading";
    EXPECT_EQ(RunMethod(record, [&] {
                  record.SetResult(E_FAIL);
                  Rethrow(record);
              }),
              E_FAIL);
    const ComPtr<IErrorInfo> info = vx::com::GetErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(Text(info->GetDescription()), L"<VXError Desc=\"boom\" Activity=\"loading\" HR=\"E_FAIL\" />\r\nboom");
    EXPECT_EQ(Text(info->GetSource()), L"Lib");
}

TEST_F(ErrorTextTest, PlainTextIsNormalisedFromNineCharactersOn)
{
    struct Case {
        const wchar_t* inner;
        const wchar_t* expected;
    };
    // The two sides of the limit: eight characters stay raw, nine become an element. The inner
    // info has no source, so that element has no Src.
    const Case cases[] = {
        {L"12345678", L"<VXError Desc=\"12345678\" Activity=\"a\" HR=\"E_FAIL\" />\r\n12345678"},
        {L"123456789", L"<VXError Desc=\"123456789\" Activity=\"a\" HR=\"E_FAIL\" />\r\n"
                       L"<VXError Desc=\"123456789\" HR=\"E_FAIL\" />"},
    };
    for (const Case& c : cases) {
        vx::com::SetErrorInfo(MakeInfo(c.inner));
        VXComException record;
        record.activity = L"a";
        record.SetResult(E_FAIL);
        record.SetError(nullptr, E_FAIL, std::nullopt);
        EXPECT_EQ(ThreadDescription(), c.expected);
    }
}

TEST_F(ErrorTextTest, ActivityWithoutAnyDescriptionWrapsTheSystemText)
{
    VXComException record;
    record.activity = L"saving";
    // With an activity, a null message gives a sentence that names the activity and puts the
    // system text in brackets. The expected value is built with FormatSystemMessage, so the test
    // does not fix the wording of the system.
    record.SetErrorFormat(E_FAIL, nullptr);
    EXPECT_EQ(ThreadDescription(), L"<VXError Desc=\"Error while saving (" + vx::com::FormatSystemMessage(E_FAIL) +
                                       L")\" Activity=\"saving\" HR=\"E_FAIL\" />");
}

TEST_F(ErrorTextTest, SetErrorWithASuccessCodeUsesTheRecordsOwnCode)
{
    VXComException record;
    record.hr = E_INVALIDARG;
    // S_OK would mean no failure, so the code already in the record is used.
    record.SetError(nullptr, S_OK, std::wstring(L"m"));
    EXPECT_EQ(record.hr, E_INVALIDARG);
    // Without an error info the failure is described by its system text, which
    // is long enough to be normalised into an inner element of its own.
    EXPECT_EQ(ThreadDescription(), L"<VXError Desc=\"m\" HR=\"E_INVALIDARG\" />\r\n<VXError Desc=\"" +
                                       vx::com::FormatSystemMessage(E_INVALIDARG) + L"\" HR=\"E_INVALIDARG\" />");
}

TEST_F(ErrorTextTest, SetErrorOnASuccessfulRecordOnlyReinstallsThePreviousText)
{
    vx::com::SetErrorInfo(MakeInfo(L"short"));
    VXComException record;
    // Neither the argument nor the record holds a failure. The message is ignored, and the earlier
    // text goes back to the thread unchanged, without an element around it.
    record.SetError(nullptr, S_OK, std::wstring(L"ignored"));
    EXPECT_EQ(record.hr, S_OK);
    EXPECT_EQ(ThreadDescription(), L"short");
}

TEST_F(ErrorTextTest, ErrorWithSourceCarriesFileAndLine)
{
    struct Case {
        const char* file;
        const wchar_t* expectedFile;
    };
    // The last directory and the file name are kept, with either kind of separator:
    // /work/src/globalinclude/xmlwriter.cpp becomes globalinclude/xmlwriter.cpp. A path with one
    // directory or none stays whole.
    const Case cases[] = {
        {"/work/src/globalinclude/xmlwriter.cpp", L"globalinclude/xmlwriter.cpp"},
        {"C:\\src\\globalinclude\\xmlwriter.cpp", L"globalinclude\\xmlwriter.cpp"},
        {"dir/xmlwriter.cpp", L"dir/xmlwriter.cpp"},
        {"xmlwriter.cpp", L"xmlwriter.cpp"},
    };
    for (const Case& c : cases) {
        vxtest::TraceCapture capture;
        VXComException record;
        record.methodName = L"VXXMLFileWriter::Open";
        record.activity = L"opening";
        const SourceLocation location{c.file, 77};
        record.SetErrorWithSource(&location, E_ACCESSDENIED, std::wstring(L"no \"way\""));
        EXPECT_EQ(record.hr, E_ACCESSDENIED);
        // Fixes the order of the attributes as well: Desc, Src, Activity, HR, File, Line. Src is
        // the method name of the record.
        EXPECT_EQ(ThreadDescription(), std::wstring(L"<VXError Desc=\"no 'way'\" Src=\"VXXMLFileWriter::Open\" "
                                                    L"Activity=\"opening\" HR=\"E_ACCESSDENIED\" File=\"") +
                                           c.expectedFile + L"\" Line=\"77\" />");
        // The trace line has the full path, unlike the File attribute. Only the start is compared,
        // so other trace output may follow it.
        EXPECT_TRUE(capture.Text().starts_with(vx::Utf8ToWide(c.file) + L"(77) : !!!! VXComException Error !!!!\n"));
    }
}

TEST_F(ErrorTextTest, ErrorWithSourceDropsEarlierTextAndIgnoresSuccess)
{
    vx::com::SetErrorInfo(MakeInfo(L"<VXError Desc=\"old\" HR=\"E_FAIL\" />"));
    VXComException record;
    // A success code does nothing at all: no code is stored and no error info is made.
    record.SetErrorWithSource(nullptr, S_OK, std::wstring(L"x"));
    EXPECT_EQ(record.hr, S_OK);
    EXPECT_FALSE(record.errorInfo);
    record.SetErrorWithSource(nullptr, E_FAIL, std::nullopt);
    // The old element is not behind the new one. This method starts a new chain, where SetError
    // would have kept the earlier text.
    EXPECT_EQ(ThreadDescription(), L"<VXError Desc=\"" + vx::com::FormatSystemMessage(E_FAIL) + L"\" HR=\"E_FAIL\" />");
}

TEST_F(ErrorTextTest, NormalizeLeavesErrorTextsAndSuccessesAlone)
{
    VXComException success;
    // The text is plain and longer than nine characters, so only the success code of a new record
    // keeps it from being rewritten.
    success.errorInfo = MakeInfo(L"plain but long enough");
    EXPECT_TRUE(success.NormalizeErrorInfo().IsNull());

    const ComPtr<IErrorInfo> text = MakeInfo(L"<VXError Desc=\"x\" HR=\"E_FAIL\" />");
    VXComException failure;
    failure.hr = E_FAIL;
    failure.errorInfo = text;
    // A null result means that nothing was rewritten. The record then keeps the very same error
    // info object, and nothing is installed on the thread.
    EXPECT_TRUE(failure.NormalizeErrorInfo().IsNull());
    EXPECT_EQ(failure.errorInfo, text);
    EXPECT_FALSE(vx::com::GetErrorInfo());
}

TEST_F(ErrorTextTest, NormalizeWithoutDescriptionUsesTheSystemText)
{
    VXComException record;
    record.hr = E_OUTOFMEMORY;
    record.errorInfo = MakeInfo(nullptr, L"Src1");
    // The rewritten text ends up in three places, all checked below: the return value, the error
    // info of the record and that of the thread.
    const Bstr normalized = record.NormalizeErrorInfo();
    const std::wstring expected =
        L"<VXError Desc=\"" + vx::com::FormatSystemMessage(E_OUTOFMEMORY) + L"\" Src=\"Src1\" HR=\"E_OUTOFMEMORY\" />";
    EXPECT_EQ(Text(normalized), expected);
    EXPECT_EQ(Text(record.errorInfo->GetDescription()), expected);
    EXPECT_EQ(Text(record.errorInfo->GetSource()), L"Src1");
    EXPECT_EQ(ThreadDescription(), expected);
}

TEST_F(ErrorTextTest, ErrorRecordsBecomeOneElementEach)
{
    vxtest::TraceCapture capture;
    // Three stages of missing data. The first record has a text and a source. The second has no
    // source, so Src is made from the interface id. The third has no error info at all, so it has
    // no Desc either, and the system text is not filled in.
    const std::vector<ErrorInfoWithRecords::Record> records = {
        {E_FAIL, kRowsetIid, L"first \"one\"", L"Provider"},
        {MakeHResult(0x80040E14u), kRowsetIid, L"second", nullptr},
        {E_INVALIDARG, kRowsetIid, nullptr, nullptr},
    };
    VXComException record;
    record.errorInfo = ComPtr<IErrorInfo>(new ErrorInfoWithRecords(L"ignored description", L"Outer", records));
    record.hr = E_FAIL;
    // GetResult does more than return the code: it also builds the text from the records, replaces
    // the error info of the record and installs it on the thread.
    EXPECT_EQ(record.GetResult(), E_FAIL);
    // Here even the well-known codes are in hexadecimal: E_FAIL is 0x80004005 and not a name. The
    // description of the outer error info is not used, but its source is kept.
    const std::wstring expected = L"<VXError Desc=\"first 'one'\" Src=\"Provider\" HR=\"0x80004005\" />\r\n"
                                  L"<VXError Desc=\"second\" Src=\"OLEDB Interface::{0C733A7C-2A1C-11CE-ADE5-00AA0044773D}\" "
                                  L"HR=\"0x80040e14\" />\r\n"
                                  L"<VXError Src=\"OLEDB Interface::{0C733A7C-2A1C-11CE-ADE5-00AA0044773D}\" "
                                  L"HR=\"0x80070057\" />";
    EXPECT_EQ(Text(record.errorInfo->GetDescription()), expected);
    EXPECT_EQ(Text(record.errorInfo->GetSource()), L"Outer");
    EXPECT_EQ(ThreadDescription(), expected);
    EXPECT_NE(capture.Text().find(L"&VXKD& !!!! <VXError Desc=\"second\""), std::wstring::npos);
}

TEST_F(ErrorTextTest, ErrorInfoWithNoRecordsIsReadByItsDescription)
{
    VXComException record;
    // The object offers the records interface but holds no records. Its description is then
    // treated like any plain text, and the code is written by name again.
    record.errorInfo = ComPtr<IErrorInfo>(new ErrorInfoWithRecords(L"a plain description", L"Outer", {}));
    record.hr = E_FAIL;
    EXPECT_EQ(record.GetResult(), E_FAIL);
    EXPECT_EQ(ThreadDescription(), L"<VXError Desc=\"a plain description\" Src=\"Outer\" HR=\"E_FAIL\" />");
}

TEST_F(ErrorTextTest, CreateErrorInfoChoosesTheSource)
{
    VXComException record;
    record.errorInfo = MakeInfo(L"old", L"OldSource");
    // An empty source argument lets the record choose: its method name if there is one, otherwise
    // the source of the error info being replaced. A source that is given, as in the third call,
    // comes before both.
    record.CreateErrorInfo(L"t1", Bstr());
    EXPECT_EQ(Text(record.errorInfo->GetSource()), L"OldSource");
    record.methodName = L"T::M";
    record.CreateErrorInfo(L"t2", Bstr());
    EXPECT_EQ(Text(record.errorInfo->GetSource()), L"T::M");
    Bstr description;
    record.CreateErrorInfo(L"t3", L"Given", &description);
    EXPECT_EQ(Text(record.errorInfo->GetSource()), L"Given");
    EXPECT_EQ(Text(description), L"t3");
    // The record and the thread share one object, not two copies with equal texts.
    EXPECT_EQ(vx::com::GetErrorInfo(), record.errorInfo);
}

TEST_F(ErrorTextTest, GetDescriptionLooksAtRecordThenThreadThenSystem)
{
    VXComException own;
    own.errorInfo = MakeInfo(L"own");
    vx::com::SetErrorInfo(MakeInfo(L"thread"));
    // The record's own text is enough, so the thread keeps its error info, and the next record can
    // still find it.
    EXPECT_EQ(Text(own.GetDescription()), L"own");

    VXComException none;
    EXPECT_EQ(Text(none.GetDescription()), L"thread");
    // Reading the text from the thread used it up, so the same call now gives an empty text, as
    // the record holds no failure.
    EXPECT_FALSE(vx::com::GetErrorInfo());
    EXPECT_TRUE(none.GetDescription().IsEmpty());

    none.hr = E_FAIL;
    EXPECT_EQ(Text(none.GetDescription()), vx::com::FormatSystemMessage(E_FAIL));
}

TEST_F(ErrorTextTest, SnapshotCopiesAndTakesAFailure)
{
    vx::com::ErrorInfoFields fields;
    fields.description = L"d";
    fields.source = L"s";
    fields.helpFile = L"h.chm";
    fields.helpContext = 12;
    fields.guid = kRowsetIid;
    vx::com::SetErrorInfo(vx::com::CreateErrorInfo(fields));

    ErrorInfoSnapshot snapshot;
    // Capture copies the fields and takes the error info off the thread, so the snapshot is
    // afterwards the only place with these values.
    snapshot.Capture(E_FAIL);
    EXPECT_EQ(snapshot.hr, E_FAIL);
    EXPECT_EQ(Text(snapshot.description), L"d");
    EXPECT_EQ(Text(snapshot.source), L"s");
    EXPECT_EQ(Text(snapshot.helpFile), L"h.chm");
    EXPECT_EQ(snapshot.helpContext, 12u);
    EXPECT_EQ(snapshot.guid, kRowsetIid);
    EXPECT_FALSE(vx::com::GetErrorInfo());

    // Clear puts the code and the help context back to zero, and the texts to null instead of
    // empty.
    snapshot.Clear();
    EXPECT_EQ(snapshot.hr, S_OK);
    EXPECT_EQ(snapshot.helpContext, 0u);
    EXPECT_TRUE(snapshot.guid.IsNull());
    EXPECT_TRUE(snapshot.description.IsNull());
}

TEST_F(ErrorTextTest, SnapshotOfSuccessCopiesNothingAndEmptyTextsAreNull)
{
    vx::com::SetErrorInfo(MakeInfo(L"d"));
    ErrorInfoSnapshot snapshot;
    // With a success code the error info is neither copied nor taken off the thread.
    snapshot.Capture(S_OK);
    EXPECT_TRUE(snapshot.description.IsNull());
    EXPECT_TRUE(vx::com::GetErrorInfo());

    // Empty texts are stored as null, so a single null check tells whether the snapshot has a
    // text.
    vx::com::SetErrorInfo(MakeInfo(L"", L""));
    snapshot.Capture(E_FAIL);
    EXPECT_TRUE(snapshot.description.IsNull());
    EXPECT_TRUE(snapshot.source.IsNull());
    EXPECT_TRUE(snapshot.helpFile.IsNull());
}

} // namespace
