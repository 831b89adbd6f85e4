/*
 * Checks a substring search that ignores the case of A to Z, including its answers for null and
 * empty texts.
 */
#include "globalinclude/containsnocase.h"

#include <gtest/gtest.h>

namespace {

TEST(ContainsNoCase, FoldsAToZAndTreatsMissingAndEmptyTextsAsFilters)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* pattern;
        bool contained;
    };
    // A null or empty pattern matches Pump, but an empty text contains nothing, not even the empty
    // pattern.
    const Case cases[] = {
        {nullptr, L"x", false},       {L"Pump", nullptr, true}, {L"", L"", false},
        {L"Pump", L"", true},         {L"Centrifugal pump", L"PUMP", true},
        {L"Pu", L"Pum", false},       {L"\u00c4rger", L"\u00e4", false},
        {L"m3/h", L"M3", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContainsNoCase(c.text, c.pattern), c.contained)
            << (c.text != nullptr ? c.text : L"(none)") << " / " << (c.pattern != nullptr ? c.pattern : L"(none)");
    }
}

} // namespace
