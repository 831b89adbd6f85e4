/*
 * Checks which patterns the compiler refuses and with what message, and that close neighbours of
 * those patterns compile. RegexRefusalOf turns the exception into a string, so both tables come
 * down to string comparisons. The last test covers a pattern that PCRE2 itself refuses after
 * translation, and where the detail of that is logged.
 */
#include "globalinclude/capturingsinks.h"
#include "search/regex/compiledpattern.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RegexRefusedCase {
    // Owns its text, since some rows build their pattern at run time.
    std::wstring pattern;
    bool ignoreCase;
    // Null in the rows expected to compile, where it is not read.
    const wchar_t* message;
};

std::wstring RegexRefusalOf(const std::wstring& pattern, bool ignoreCase)
{
    try {
        CompiledPattern compiled(pattern, ignoreCase, false);
        // Stands for success, so it has to differ from the refusal messages the tests expect.
        return L"(compiled)";
    } catch (const PatternError& error) {
        return error.message;
    }
}

std::wstring RegexNested(std::size_t depth)
{
    return std::wstring(depth, L'(') + L"a" + std::wstring(depth, L')');
}

TEST(RegexMessages, TheFirstFaultFromTheLeftIsReportedWithItsMessage)
{
    const wchar_t* const bracket = L"A closing bracket was expected";
    const wchar_t* const parenthesis = L"A closing parenthesis was expected";
    const wchar_t* const brace = L"A closing brace was expected";
    const wchar_t* const emptyRange = L"A range expression was empty";
    const wchar_t* const invalidRange = L"An invalid range was specified";
    const wchar_t* const missingGroup = L"A backreference was made to a group that did not exist";
    const wchar_t* const emptyRepeat = L"A possibly empty * or + was detected";
    const wchar_t* const invalid = L"The input string was invalid";
    const wchar_t* const fatal = L"An unspecified fatal error occurred";
    // The leftmost fault wins: [z-a reports the reversed range, not the missing bracket, and \0(
    // the missing group, not the open parenthesis. A backreference needs its group opened before
    // it, so \0{a} is refused. With case ignored, [Z-a] is read as [z-a] and runs backwards. A *
    // or + is refused after anything that can match empty text, a negation such as (!a) included.
    const RegexRefusedCase cases[] = {
        {L"[a-z", true, bracket},
        {L"[abc", true, bracket},
        {L"[^", true, bracket},
        {L"[a-", true, bracket},
        {L"(ab", true, parenthesis},
        {L"(a}", true, parenthesis},
        {L"((a)", true, parenthesis},
        {L"{ab", true, brace},
        {L"{a)", true, brace},
        {L"[]", true, emptyRange},
        {L"[^]", true, emptyRange},
        {L"[z-a]", true, invalidRange},
        {L"[Z-a]", true, invalidRange},
        {L"[z-a", true, invalidRange},
        {L"{a}\\1", true, missingGroup},
        {L"\\0{a}", true, missingGroup},
        {L"\\0(", true, missingGroup},
        {L"(a*)*", true, emptyRepeat},
        {L"a?+", true, emptyRepeat},
        {L"a**", true, emptyRepeat},
        {L"()+", true, emptyRepeat},
        {L"(!a)*", true, emptyRepeat},
        {L"(a|)+?", true, emptyRepeat},
        {L"{b?c*}*", true, emptyRepeat},
        {L"a\\", true, invalid},
        {L"[a\\", true, invalid},
        {L"*a", true, invalid},
        {L"a|+b", true, invalid},
        {L"(?x)", true, invalid},
        {L"(*LIMIT_MATCH=1)a", true, invalid},
        {L"!", true, invalid},
        {L"a!", true, invalid},
        {L"a!$", true, invalid},
        {L"!|a", true, invalid},
        {L"a)", true, invalid},
        {L"a}", true, invalid},
        {L"^*", true, invalid},
        {RegexNested(251), true, fatal},
        {std::wstring(251, L'!') + L"a", true, fatal},
    };
    for (const RegexRefusedCase& c : cases) {
        EXPECT_EQ(RegexRefusalOf(c.pattern, c.ignoreCase), c.message) << c.pattern;
    }
}

TEST(RegexMessages, PatternsAtTheEdgeOfEachRuleCompile)
{
    // The other side of the rules above: with case respected [Z-a] runs upwards, from 90 to 97; a
    // ? may follow something possibly empty; a group may be referred to while it is still open;
    // and 250 nested parentheses pass where 251 do not.
    const RegexRefusedCase cases[] = {
        {L"[Z-a]", false, nullptr}, {L"(a*)?", true, nullptr},  {L"{a}\\0", true, nullptr},
        {L"{a\\0}", true, nullptr}, {L"a++", true, nullptr},    {L"(a|b)+", true, nullptr},
        {L"!a+b", true, nullptr},   {L"[a-a]", true, nullptr},  {L"a??", true, nullptr},
        {L"a+?+", true, nullptr},   {RegexNested(250), true, nullptr},
    };
    for (const RegexRefusedCase& c : cases) {
        EXPECT_EQ(RegexRefusalOf(c.pattern, c.ignoreCase), L"(compiled)") << c.pattern;
    }
}

TEST(RegexMessages, APatternPcreRefusesIsAFatalErrorTracedForDevelopers)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
    // Stacked repeats such as a++ are accepted, so it is PCRE2 that stops this long run of them.
    EXPECT_EQ(RegexRefusalOf(L"a" + std::wstring(1200, L'+'), true), L"An unspecified fatal error occurred");
    ASSERT_EQ(capture.debug.lines.size(), 1u);
    EXPECT_TRUE(capture.debug.lines[0].starts_with(L"PCRE2 refused the translated pattern")) << capture.debug.lines[0];
    // The pane must stay empty: the PCRE2 detail goes to the debug output, and the caller learns
    // of the refusal from the exception.
    EXPECT_TRUE(capture.pane.lines.empty());
}

} // namespace
