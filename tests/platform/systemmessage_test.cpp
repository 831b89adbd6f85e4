/*
 * Checks the text FormatSystemMessage gives for an HRESULT: a fixed English message for codes it
 * knows, otherwise "Unknown error" with the code in hexadecimal. The errno test feeds it the
 * results of HResultFromErrno, so a listed errno mapped to a code without a text fails here.
 */
#include "platform/errnohresult.h"
#include "platform/systemmessage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

using vx::com::FormatSystemMessage;

TEST(SystemMessageTest, UnknownCodesGiveEightUpperCaseDigits)
{
    EXPECT_EQ(FormatSystemMessage(MakeHResult(0x8004C001u)), L"Unknown error 0x8004C001");
    EXPECT_EQ(FormatSystemMessage(MakeHResult(0x800A000Bu)), L"Unknown error 0x800A000B");
}

TEST(SystemMessageTest, NamedCodesHaveTextsWithoutLineBreaks)
{
    const HRESULT codes[] = {E_NOTIMPL, E_NOINTERFACE, E_POINTER, E_ABORT, E_FAIL, E_UNEXPECTED, E_ACCESSDENIED,
                             E_HANDLE, E_OUTOFMEMORY, E_INVALIDARG, DISP_E_MEMBERNOTFOUND, DISP_E_TYPEMISMATCH,
                             DISP_E_EXCEPTION, DISP_E_BADINDEX, DISP_E_PARAMNOTOPTIONAL, STG_E_FILENOTFOUND,
                             STG_E_ACCESSDENIED, STG_E_WRITEFAULT};
    for (HRESULT hr : codes) {
        const std::wstring text = FormatSystemMessage(hr);
        EXPECT_FALSE(text.empty()) << hr;
        // The fallback is not empty either, so the check above alone would let a code without a
        // text pass.
        EXPECT_FALSE(text.starts_with(L"Unknown error")) << hr;
        EXPECT_EQ(text.find_first_of(L"\r\n"), std::wstring::npos) << hr;
    }
    // Exact matches cover the final full stop too: this text has none, the next two end in one.
    EXPECT_EQ(FormatSystemMessage(E_FAIL), L"Unspecified error");
    EXPECT_EQ(FormatSystemMessage(E_ACCESSDENIED), L"Access is denied.");
    EXPECT_EQ(FormatSystemMessage(E_INVALIDARG), L"The parameter is incorrect.");
}

TEST(SystemMessageTest, EveryCodeMappedFromErrnoHasItsText)
{
    const int errors[] = {ENOENT, EACCES, EPERM, EROFS, EISDIR, ENOSPC, ENAMETOOLONG};
    for (int error : errors) {
        // Only the presence of a text is checked here; the wording for Win32 codes 2, 3, 112 and
        // 206 is fixed below.
        const HRESULT hr = vx::HResultFromErrno(error);
        EXPECT_FALSE(FormatSystemMessage(hr).starts_with(L"Unknown error")) << error;
    }
    EXPECT_EQ(FormatSystemMessage(HResultFromWin32(2)), L"The system cannot find the file specified.");
    EXPECT_EQ(FormatSystemMessage(HResultFromWin32(3)), L"The system cannot find the path specified.");
    EXPECT_EQ(FormatSystemMessage(HResultFromWin32(112)), L"There is not enough space on the disk.");
    EXPECT_EQ(FormatSystemMessage(HResultFromWin32(206)), L"The filename or extension is too long.");
}

} // namespace
