/*
 * Checks the text helpers behind the library reader one at a time: words to numeric codes,
 * tilde-separated text to a map, trimming and appending on owned strings, and braced text to a
 * GUID. The word and map parsers run as parameterised suites, where a table row carries the input
 * and the expected result into a single assertion. The string and GUID tests build their own
 * inputs and also check what is left behind, such as null versus empty or an untouched output
 * after a failure.
 */
#include "objectmodel/libraryreadercodes.h"
#include "objectmodel/libraryreaderguid.h"
#include "objectmodel/libraryreadertext.h"

#include "globalinclude/errortext.h"
#include "objectmodel/libraryreadertestsupport.h"
#include "platform/utf8.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The expected code is a plain integer, so one row type serves three parsers with different code
// sets. The text may be null, which the tables use as an input of its own.
struct CodeCase {
    const wchar_t* text;
    std::int32_t code;
};

// GCC 12 at -O2 sees a false overlap in the inlined string concatenation;
// clang has no such warning to silence.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// Null is handled before the conversion, and real text gets quotes, so a failing empty row prints
// as "" and cannot be mistaken for null.
std::string Name(const wchar_t* text) { return text == nullptr ? "null" : "\"" + vx::WideToUtf8(text) + "\""; }
#pragma GCC diagnostic pop

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CodeCase.
void PrintTo(const CodeCase& c, std::ostream* out) { *out << Name(c.text) << " -> " << c.code; }

class OptionStatusTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(OptionStatusTest, DecidesByTheFirstLetter)
{
    EXPECT_EQ(ParseOptionStatus(GetParam().text), GetParam().code);
}

// Only code 2 hangs on the first letter: "Cx" is enough, in either case. Codes 1 and 3 need the
// whole word, so "Disabledx" and "Deprecate" fall to 0, as does a C with a cedilla.
INSTANTIATE_TEST_SUITE_P(Words, OptionStatusTest,
                         ::testing::Values(CodeCase{L"compulsoryX", 2}, CodeCase{L"Cx", 2}, CodeCase{L"deprecated", 3},
                                           CodeCase{L"DISABLED", 1}, CodeCase{L"Disabledx", 0},
                                           CodeCase{L"Deprecate", 0}, CodeCase{L"Enabled", 0}, CodeCase{L"", 0},
                                           CodeCase{nullptr, 0}, CodeCase{L"\u00C7ompulsory", 0}));

class AttributeTypeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(AttributeTypeTest, TakesTheWordsAndTheirShortForms)
{
    EXPECT_EQ(ParseAttributeType(GetParam().text), GetParam().code);
}

// Whole words match in any case, so "Integers" gives 0 although "Integer" gives 5. "ClassView" is
// 0 here, unlike in the class view parser tested next.
INSTANTIATE_TEST_SUITE_P(Words, AttributeTypeTest,
                         ::testing::Values(CodeCase{L"Binary", 1}, CodeCase{L"Bool", 2}, CodeCase{L"boolean", 2},
                                           CodeCase{L"Date", 3}, CodeCase{L"ENUM", 4}, CodeCase{L"Enumeration", 4},
                                           CodeCase{L"int", 5}, CodeCase{L"Integer", 5}, CodeCase{L"Object", 6},
                                           CodeCase{L"real", 7}, CodeCase{L"String", 8}, CodeCase{L"Float", 0},
                                           CodeCase{L"Integers", 0}, CodeCase{L"ClassView", 0}, CodeCase{L"", 0},
                                           CodeCase{nullptr, 0}));

TEST(ClassViewAttributeTypeTest, TakesClassViewAsAnObject)
{
    EXPECT_EQ(ParseClassViewAttributeType(L"classview"), AttributeTypeObject);
    EXPECT_EQ(ParseClassViewAttributeType(L"Int"), AttributeTypeInteger);
    EXPECT_EQ(ParseClassViewAttributeType(nullptr), AttributeTypeNotSet);
}

class UOMFormulaTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(UOMFormulaTest, DefaultsToLinear)
{
    EXPECT_EQ(ParseUOMFormula(GetParam().text), GetParam().code);
}

// Linear shares code 0 with unknown, empty and null text, so the result alone cannot tell them
// apart.
INSTANTIATE_TEST_SUITE_P(Words, UOMFormulaTest,
                         ::testing::Values(CodeCase{L"gaugepressure", 2}, CodeCase{L"DegreesAPI", 1},
                                           CodeCase{L"VACUUMPRESSURE", 3}, CodeCase{L"Linear", 0}, CodeCase{L"x", 0},
                                           CodeCase{L"", 0}, CodeCase{nullptr, 0}));

using Pairs = vxtest::TextPairs;

struct MetaDataCase {
    const wchar_t* text;
    Pairs pairs;
};

void PrintTo(const MetaDataCase& c, std::ostream* out) { *out << Name(c.text); }

class CustomMetaDataTest : public ::testing::TestWithParam<MetaDataCase> {};

TEST_P(CustomMetaDataTest, ReplacesTheWholeMap)
{
    StringPairMap properties;
    // The stale entry makes the null and empty rows meaningful: they pass only if the parser
    // clears the map even when it has nothing to add.
    properties.SetAt(L"Old", L"gone");
    ParseCustomMetaData(GetParam().text, properties);
    EXPECT_EQ(vxtest::PairsOf(properties), GetParam().pairs);
}

// Names and values alternate between tildes, and the leading tilde is optional. A last name with
// no tilde after it is dropped, as with C and "Lonely", while "~A~" keeps A with an empty value.
// Blanks are kept, and a repeated name takes its last value, so b ends as 3.
INSTANTIATE_TEST_SUITE_P(
    Texts, CustomMetaDataTest,
    ::testing::Values(MetaDataCase{L"~A~1~B~2~C", {{L"A", L"1"}, {L"B", L"2"}}},
                      MetaDataCase{L"A~1", {{L"A", L"1"}}},
                      MetaDataCase{L"~A~", {{L"A", L""}}},
                      MetaDataCase{L"~ spaced name ~ value ~", {{L" spaced name ", L" value "}}},
                      MetaDataCase{L"~b~2~a~1~b~3~", {{L"a", L"1"}, {L"b", L"3"}}},
                      MetaDataCase{L"~Lonely", {}}, MetaDataCase{L"", {}}, MetaDataCase{nullptr, {}}));

TEST(TrimOwnedStringTest, RemovesTrailingBlanksTabsAndLineFeedsOnly)
{
    // A carriage return is not trimmed and stops the scan: "cr\r \n" loses the line feed and the
    // blank, then ends at "cr\r".
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"ab \t\n", L"ab"}, {L" lead", L" lead"}, {L"cr\r", L"cr\r"}, {L"cr\r \n", L"cr\r"}, {L" \t\n", L""}};
    for (const auto& [text, trimmed] : cases) {
        OwnedString value(text);
        TrimOwnedString(value);
        EXPECT_EQ(value.view(), trimmed) << vx::WideToUtf8(text);
        // Text trimmed down to nothing stays an empty string, whereas a null one stays null.
        EXPECT_FALSE(value.IsNull());
    }
    OwnedString null;
    TrimOwnedString(null);
    EXPECT_TRUE(null.IsNull());
}

TEST(AppendToOwnedStringTest, AppendsTheGivenPart)
{
    OwnedString text;
    AppendToOwnedString(text, nullptr);
    AppendToOwnedString(text, L"");
    // Appending null or empty text does not turn a null string into an empty one.
    EXPECT_TRUE(text.IsNull());
    AppendToOwnedString(text, L"ab");
    // The third argument is an upper limit: 2 takes "cd" from "cdef", and 5 takes just the "g"
    // that is there, giving "abcdg".
    AppendToOwnedString(text, L"cdef", 2);
    AppendToOwnedString(text, L"g", 5);
    EXPECT_EQ(text.view(), L"abcdg");
}

SchemaValue StringValue(const wchar_t* text)
{
    SchemaValue value;
    value.value.stringValue = text;
    return value;
}

TEST(ReadGuidTest, ReadsTheBracedFormInEitherCase)
{
    vx::com::Guid guid;
    EXPECT_EQ(ReadGuid(StringValue(L"{8b027601-2428-11d5-a6be-00a0244bc6aa}"), guid), S_OK);
    EXPECT_EQ(guid, vxtest::GuidOf(L"{8B027601-2428-11D5-A6BE-00A0244BC6AA}"));
}

TEST(ReadGuidTest, ReadsAnEmptyTextAsZeros)
{
    // Starting from a nonzero GUID proves that empty text overwrites the output with zeros.
    vx::com::Guid guid = vxtest::GuidOf(L"{8B027601-2428-11D5-A6BE-00A0244BC6AA}");
    EXPECT_EQ(ReadGuid(StringValue(L""), guid), S_OK);
    EXPECT_TRUE(guid.IsNull());
}

TEST(ReadGuidTest, FailsOnAnyOtherText)
{
    const vx::com::Guid before = vxtest::GuidOf(L"{8B027601-2428-11D5-A6BE-00A0244BC6AA}");
    // The rows break one rule each: bad content, no braces, a leading blank, and a final G that is
    // not a hex digit.
    for (const wchar_t* text : {L"{bad}", L"8B027601-2428-11D5-A6BE-00A0244BC6AA", L" {8B027601-2428-11D5-A6BE-00A0244BC6AA}",
                                L"{8B027601-2428-11D5-A6BE-00A0244BC6AG}"}) {
        // Each pass starts from a fresh copy, since a failed read must leave the caller's GUID as
        // it was.
        vx::com::Guid guid = before;
        EXPECT_EQ(ReadGuid(StringValue(text), guid), CO_E_CLASSSTRING) << vx::WideToUtf8(text);
        EXPECT_EQ(guid, before);
        EXPECT_EQ(GetVXErrorDescription(vx::com::Bstr(vxtest::TakeErrorText())).View(), L"Invalid class string");
    }
}

} // namespace
