/*
 * Pins down the edge cases of the wide-string helpers: comparison, copying, bounded formatting,
 * blank skipping, path collapsing and number output. The comparison and number tables are
 * functions of their own, so that the same expectations run in more than one locale.
 */
#include "globalinclude/stringhelpers.h"
#include "support/scoped_env.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <iterator>
#include <string>

namespace {

void ExpectEqualNoCaseTable()
{
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        bool equal;
    };
    // Null equals null but not the empty text. The accented pair stays unequal because folding
    // stops at A to Z, and [ and { differ by 0x20 just as upper and lower case letters do, so
    // folding by that bit alone would fail here.
    const Case cases[] = {
        {L"abc", L"ABC", true},   {nullptr, nullptr, true}, {nullptr, L"", false}, {L"", nullptr, false},
        {L"", L"", true},         {L"\u00C9", L"\u00E9", false}, {L"\u00C9lan", L"\u00E9lan", false},
        {L"Pump", L"pumps", false}, {L"A_B", L"AB", false}, {L"[", L"{", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringEqualNoCase(c.a, c.b), c.equal)
            << (c.a ? c.a : L"(null)") << " / " << (c.b ? c.b : L"(null)");
    }
}

TEST(StringEqualNoCase, FoldsAToZOnly)
{
    ExpectEqualNoCaseTable();
}

TEST(StringEqualNoCase, FoldsAToZOnlyAlsoInAUtf8Locale)
{
    VX_REQUIRE_LOCALE(locale, "C.UTF-8");
    ExpectEqualNoCaseTable();
}

TEST(DuplicateString, CopiesTheFirstCountCharacters)
{
    EXPECT_EQ(DuplicateString(L"abcdef", 3).view(), L"abc");
    EXPECT_EQ(DuplicateString(L"abcdef").view(), L"abcdef");
    EXPECT_EQ(DuplicateString(L"ab", 10).view(), L"ab");  // stops at the terminator
    // A null source gives a null string, while an empty source gives a string that is empty but
    // not null.
    EXPECT_TRUE(DuplicateString(nullptr, 3).IsNull());
    const OwnedString empty = DuplicateString(L"");
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(SafeFormat, CutsTerminatesAndTellsIt)
{
    wchar_t buffer[6];
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    // Six places hold five characters and the terminator, so eight characters are cut to abcde and
    // the result is -1. Exactly five characters fit and return their count.
    EXPECT_EQ(SafeFormat(buffer, 6, L"%ls", L"abcdefgh"), -1);
    EXPECT_EQ(std::wstring(buffer), L"abcde");

    EXPECT_EQ(SafeFormat(buffer, 6, L"%ls", L"abcde"), 5);
    EXPECT_EQ(std::wstring(buffer), L"abcde");

    EXPECT_EQ(SafeFormat(buffer, 6, L"%d-%ls", std::int32_t{7}, L"x"), 3);
    EXPECT_EQ(std::wstring(buffer), L"7-x");
}

TEST(SafeFormat, AnEmptyBufferReceivesNothing)
{
    wchar_t buffer[2] = {L'#', L'#'};
    EXPECT_EQ(SafeFormat(buffer, 0, L"x"), -1);
    EXPECT_EQ(buffer[0], L'#');
    // One place has room for the terminator alone: x does not fit and gives -1, yet the buffer is
    // still terminated. With size 0 not even the terminator may be written.
    EXPECT_EQ(SafeFormat(buffer, 1, L"x"), -1);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(SafeFormat(buffer, 1, L""), 0);
}

TEST(SkipBlanks, SkipsTabsLineFeedsAndBlanksButNotCarriageReturns)
{
    const wchar_t* text = L" \t\nx y";
    EXPECT_EQ(SkipBlanks(text), text + 3);
    const wchar_t* withReturn = L"\r x";
    EXPECT_EQ(SkipBlanks(withReturn), withReturn);
    const wchar_t* blanks = L"  ";
    EXPECT_EQ(SkipBlanks(blanks), blanks + 2);
    EXPECT_EQ(SkipBlanks(nullptr), nullptr);
}

TEST(IsEmptyText, OnlyNullAndNoCharactersAreEmpty)
{
    EXPECT_TRUE(IsEmptyText(nullptr));
    EXPECT_TRUE(IsEmptyText(L""));
    // Blanks and a text that starts with a blank are texts like any other.
    EXPECT_FALSE(IsEmptyText(L" "));
    EXPECT_FALSE(IsEmptyText(L"\t"));
    EXPECT_FALSE(IsEmptyText(L" x"));
    EXPECT_FALSE(IsEmptyText(L"x"));
}

TEST(CollapsePath, RemovesFolderNamesFollowedByParentSteps)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* expected;
    };
    // Each step removes a name and the parent step after it: C:\a\b\..\..\c becomes C:\a\..\c and
    // then C:\c. With mixed separators the one after the two dots stays, so /a/b\..\c gives /a\c.
    // Parent steps with no folder name before them remain, also behind a root or drive, and
    // single-dot steps are left alone.
    const Case cases[] = {
        {L"C:\\a\\b\\..\\..\\c", L"C:\\c"},
        {L"C:\\a\\b\\..\\c", L"C:\\a\\c"},
        {L"/a/b/../c", L"/a/c"},
        {L"/a/b\\..\\c", L"/a\\c"},
        {L"C:\\a\\b..c\\d", L"C:\\a\\b..c\\d"},
        {L"C:\\a\\..b\\d", L"C:\\a\\..b\\d"},
        {L"C:\\a\\b\\..", L"C:\\a"},
        {L"C:\\a\\b\\..\\", L"C:\\a\\"},
        {L"a\\..\\b", L"b"},
        {L"a/../../b", L"../b"},
        {L"../x", L"../x"},
        {L"/../x", L"/../x"},
        {L"C:\\..\\x", L"C:\\..\\x"},
        {L"/opt/suite/bin/../lib/./x", L"/opt/suite/lib/./x"},
        {L"", L""},
        {L"plain", L"plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollapsePath(c.path), c.expected) << c.path;
    }
}

void ExpectDoubleTable()
{
    struct Case {
        double value;
        const wchar_t* text;
    };
    // The texts match sixteen significant digits: at seventeen 0.1 would read 0.10000000000000001,
    // and at fifteen -1e60 would read -1e+60.
    const Case cases[] = {
        {0.1, L"0.1"}, {1e20, L"1e+20"}, {1.0, L"1"}, {-1e60, L"-9.999999999999999e+59"},
        {1234567.25, L"1234567.25"}, {-0.5, L"-0.5"}, {1e-5, L"1e-05"},
    };
    for (const Case& c : cases) {
        wchar_t buffer[64];
        EXPECT_EQ(DoubleToText(buffer, 64, c.value), static_cast<int>(std::wcslen(c.text)));
        EXPECT_EQ(std::wstring(buffer), c.text);
    }
    wchar_t small[4];
    // A text that does not fit is cut as in SafeFormat: three characters of 1234.5 and the
    // terminator, with -1 as the result.
    EXPECT_EQ(DoubleToText(small, 4, 1234.5), -1);
    EXPECT_EQ(std::wstring(small), L"123");
}

TEST(DoubleToText, UsesAPointInTheCLocale)
{
    ExpectDoubleTable();
}

TEST(DoubleToText, UsesAPointUnderTheUsersCommaLocale)
{
    VX_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    // As the user interface toolkit does at start-up: the locale comes from the environment.
    const vxtest::ScopedEnv env("LC_ALL", "de_DE.UTF-8");
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    // Without a comma in force the table would pass and prove nothing about the locale.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    ExpectDoubleTable();
}

} // namespace
