/*
 * Checks a cache that returns an owned string for a text and lets a repeated short text share the
 * characters made earlier, without ever returning the wrong text.
 */
#include "globalinclude/repeatedtextcache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RepeatedTextCache, ARepeatSharesTheCharactersOfTheTextMadeBefore)
{
    RepeatedTextCache cache;
    const OwnedString first = cache.Get(L"Mechanical");
    const OwnedString again = cache.Get(std::wstring(L"Mechanical"));
    EXPECT_EQ(again.view(), L"Mechanical");
    EXPECT_EQ(again.c_str(), first.c_str());

    const OwnedString otherCase = cache.Get(L"mechanical");
    EXPECT_EQ(otherCase.view(), L"mechanical");
    // Matching is exact, so another case gets characters of its own.
    EXPECT_NE(otherCase.c_str(), first.c_str());

    const OwnedString empty = cache.Get(L"");
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(RepeatedTextCache, EveryTextComesBackWholeWhateverPassedBefore)
{
    RepeatedTextCache cache;
    std::vector<OwnedString> kept;
    // 7000 different names in 20000 requests, so every name returns two or three times.
    for (int i = 0; i < 20000; ++i) kept.push_back(cache.Get(L"Attribute" + std::to_wstring(i % 7000)));
    for (int i = 0; i < 20000; ++i) EXPECT_EQ(kept[i].view(), L"Attribute" + std::to_wstring(i % 7000)) << i;

    const std::wstring longText(200, L'x');
    const OwnedString a = cache.Get(longText);
    const OwnedString b = cache.Get(longText);
    EXPECT_EQ(a.view(), longText);
    // For a long text just the content is promised, not shared characters.
    EXPECT_EQ(b.view(), longText);
}

} // namespace
