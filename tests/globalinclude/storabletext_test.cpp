/*
 * Checks the search for characters a library file cannot store and the message that reports one.
 * The search gives back the first such character or nullopt, and the message names it by its
 * hexadecimal code point.
 */
#include "globalinclude/storabletext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(StorableText, FindsTheFirstCharacterALibraryFileCannotHold)
{
    struct Case {
        std::wstring text;
        std::optional<wchar_t> found;
    };
    // Tab, carriage return and line feed pass although other control characters do not. The null
    // character is added by count, since a literal would end there.
    const std::vector<Case> cases = {
        {L"Pump\x01", L'\x01'},
        {L"Back\x08space", L'\x08'},
        {L"\x1b[31mRed", L'\x1b'},
        {std::wstring(L"Not") + static_cast<wchar_t>(0xFFFE), static_cast<wchar_t>(0xFFFE)},
        {std::wstring(1, L'\0') + L"x", L'\0'},
        {L"a\x02" L"b\x03", L'\x02'},
        {L"Line one\r\nLine two\tindented", std::nullopt},
        {L"Pumpe \x00DC" L"berdruck \x4E2D\x6587 \x0394p", std::nullopt},
        {std::wstring(1, static_cast<wchar_t>(0x1F600)), std::nullopt},
        {L"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindUnstorableChar(c.text), c.found) << testing::PrintToString(c.text);
}

TEST(StorableText, TheMessageNamesTheCharacterByItsCodePoint)
{
    EXPECT_EQ(UnstorableCharMessage(L'\x01'),
              L"The text holds the character U+0001, which a library file cannot store.");
    EXPECT_NE(UnstorableCharMessage(L'\x1b').find(L"U+001B"), std::wstring::npos);
    EXPECT_NE(UnstorableCharMessage(static_cast<wchar_t>(0xFFFE)).find(L"U+FFFE"), std::wstring::npos);
    // The number has at least four digits, as in U+0001, and grows to six for this value just past
    // U+10FFFF.
    EXPECT_NE(UnstorableCharMessage(static_cast<wchar_t>(0x110000)).find(L"U+110000"), std::wstring::npos);
}

} // namespace
