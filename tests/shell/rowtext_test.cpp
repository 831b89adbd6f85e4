/*
 * Checks the text a row shows for a longer string: the first line that is not empty, cut at
 * kRowTextLimit units and followed by three dots if it was longer. A table covers line ends,
 * blanks and the cut itself; a last test runs a very long word.
 */
#include "shell/rowtext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring Run(std::size_t count, wchar_t letter = L'x') { return std::wstring(count, letter); }

// A character outside the basic plane: one unit in a wide string, two when
// the text has come in as UTF-16 units.
constexpr wchar_t kGrin = static_cast<wchar_t>(0x1F600);
// The UTF-16 form of 0x1F600: less 0x10000 that is 0xF600, whose upper ten bits, 0x3D, are added
// to 0xD800 and lower ten, 0x200, to 0xDC00.
const std::wstring kGrinPair = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)};

struct RowTextCase {
    const char* what;
    std::wstring text;
    std::wstring shown;
};

// A pair straddling the limit is dropped whole, which leaves one unit less than the limit before
// the dots. A pair ending exactly at the limit stays.
const RowTextCase kRowTextCases[] = {
    {"empty", L"", L""},
    {"one line", L"A pump", L"A pump"},
    {"several lines: the first", L"A pump\nthat moves\nwater", L"A pump"},
    {"CR LF ends the line", L"A pump\r\nthat moves", L"A pump"},
    {"a lone CR ends the line", L"A pump\rthat moves", L"A pump"},
    {"leading empty lines skipped", L"\r\n\r\nA pump\nthat moves", L"A pump"},
    {"only line ends", L"\r\n\n", L""},
    {"blanks count as text", L"  \nA pump", L"  "},
    {"a line of exactly the limit", Run(kRowTextLimit), Run(kRowTextLimit)},
    {"a line one over the limit is cut", Run(kRowTextLimit + 1), Run(kRowTextLimit) + L"..."},
    {"a long line cut, the next line dropped", Run(3 * kRowTextLimit) + L"\nmore", Run(kRowTextLimit) + L"..."},
    {"a wide character at the cut stays whole", Run(kRowTextLimit - 1) + kGrin + L"tail",
     Run(kRowTextLimit - 1) + kGrin + L"..."},
    {"a surrogate pair at the cut is not split", Run(kRowTextLimit - 1) + kGrinPair + L"tail",
     Run(kRowTextLimit - 1) + L"..."},
    {"a surrogate pair before the cut is kept", Run(kRowTextLimit - 2) + kGrinPair + L"tail",
     Run(kRowTextLimit - 2) + kGrinPair + L"..."},
};

class RowTextTest : public ::testing::TestWithParam<RowTextCase> {};

TEST_P(RowTextTest, ShowsTheFirstLineUpToTheLimit)
{
    EXPECT_EQ(RowText(GetParam().text), GetParam().shown) << GetParam().what;
}

// Without a name generator the cases are only numbered, so the what text identifies a failing one.
INSTANTIATE_TEST_SUITE_P(Cases, RowTextTest, ::testing::ValuesIn(kRowTextCases));

TEST(RowTextLong, AMillionCharacterWordShowsTheLimit)
{
    const std::wstring word(1'000'000, L'w');
    EXPECT_EQ(RowText(word).size(), kRowTextLimit + 3);
}

} // namespace
