#include "classstore/namecollector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> Texts(const SortedStringSet& set)
{
    std::vector<std::wstring> texts;
    for (const OwnedString& text : set) texts.emplace_back(text.view());
    return texts;
}

TEST(NameCollector, AddsEachNameOnceInTheSpellingMetFirstAndNoNull)
{
    SortedStringSet set;
    NameCollector names(set);
    for (const wchar_t* text : {L"Pump", L"pump", L"Pump", L"", L"Valve", L"", L"PUMP"}) names.Add(OwnedString(text));
    names.Add(OwnedString());
    EXPECT_EQ(Texts(set), (std::vector<std::wstring>{L"", L"Pump", L"Valve"}));
}

// Far more texts than remembered slots, each met twice in turn: a text whose
// slot another took over must still reach the set, and only once.
TEST(NameCollector, TextsThatShareASlotAllReachTheSet)
{
    SortedStringSet set;
    NameCollector names(set);
    std::vector<std::wstring> expected;
    for (int n = 0; n < 500; ++n) expected.push_back(L"Category " + std::to_wstring(1000 + n));
    for (int round = 0; round < 2; ++round) {
        for (const std::wstring& text : expected) names.Add(OwnedString(text.c_str()));
    }
    EXPECT_EQ(Texts(set), expected);
}

} // namespace
