/*
 * Checks a wide-character buffer that keeps short text in inline storage and moves to the heap
 * when the text outgrows it. The cases watch length, capacity, onHeap and view to pin down the
 * growth rule, the terminator and what happens when the source text lies inside the buffer itself.
 * Capacity counts the terminator, so a buffer of 32 holds at most 31 characters inline.
 */
#include "globalinclude/wstringbuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace {

TEST(WStringBuffer, StartsEmptyAndInline)
{
    const WStringBuffer<32> b;
    EXPECT_EQ(b.length(), 0u);
    EXPECT_EQ(b.capacity(), 32u);
    EXPECT_FALSE(b.onHeap());
    EXPECT_EQ(b.c_str()[0], L'\0');
}

TEST(WStringBuffer, FullInlineStorageStaysInlineAndOneMoreMovesToTheHeap)
{
    WStringBuffer<1024> b;
    // 1023 characters and the terminator fill the 1024 places exactly.
    const std::wstring text(1023, L'x');
    b.Append(text);
    EXPECT_FALSE(b.onHeap());
    EXPECT_EQ(b.capacity(), 1024u);
    EXPECT_EQ(b.length(), 1023u);

    b.AppendChar(L'y');
    EXPECT_TRUE(b.onHeap());
    // 1025 places are needed now: rounded down to a multiple of 512 that is 1024, and 512 more
    // give 1536.
    EXPECT_EQ(b.capacity(), 1536u);
    EXPECT_EQ(b.view(), text + L'y');
    EXPECT_EQ(b.c_str()[1024], L'\0');
}

TEST(WStringBuffer, ReserveGrowsToTheMultipleOf512AboveTheNeed)
{
    struct Case {
        std::size_t need;
        std::size_t capacity;
    };
    // The need leaves out the terminator. For 510 it is 511 places, which round down to 0, plus
    // 512 gives 512. For 511 it is 512 places, giving 512 + 512 = 1024, although 512 would just
    // have been enough. 63 still fits inline.
    const Case cases[] = {{10, 64}, {63, 64}, {64, 512}, {510, 512}, {511, 1024}, {512, 1024}, {1534, 1536}, {1535, 2048}};
    for (const Case& c : cases) {
        WStringBuffer<64> b;
        b.Append(L"keep");
        b.Reserve(c.need);
        EXPECT_EQ(b.capacity(), c.capacity) << c.need;
        EXPECT_EQ(b.view(), L"keep") << c.need;
        EXPECT_EQ(b.onHeap(), c.capacity != 64) << c.need;
    }
}

TEST(WStringBuffer, ReserveNeverShrinks)
{
    WStringBuffer<16> b;
    // 2001 places round down to 1536, and 512 more give 2048.
    b.Reserve(2000);
    EXPECT_EQ(b.capacity(), 2048u);
    b.Reserve(10);
    EXPECT_EQ(b.capacity(), 2048u);
}

TEST(WStringBuffer, FormatKeepsALongTextWholeAndGrowsByTheFormatRule)
{
    WStringBuffer<1024> b;
    // 3001 places with the terminator, so the first growth to 2560 is not enough. The second
    // starts from 2 * 2560 + 1 = 5121, rounds down to 5120 and adds 512.
    const std::wstring text(3000, L'z');
    b.Format(L"%ls", text);
    EXPECT_EQ(b.view(), text);
    // 1024 -> ((2049 rounded down to 512) + 512) = 2560 -> 5632.
    EXPECT_EQ(b.capacity(), 5632u);
    EXPECT_TRUE(b.onHeap());
}

TEST(WStringBuffer, FormatReplacesTheContents)
{
    WStringBuffer<32> b;
    b.Append(L"old text");
    b.Format(L"%ls=%d", L"Count", 42);
    EXPECT_EQ(b.view(), L"Count=42");
    EXPECT_FALSE(b.onHeap());
}

TEST(WStringBuffer, FormatMayReadTheBufferItself)
{
    WStringBuffer<8> b;
    b.Append(L"abc");
    // The result has 13 characters and cannot stay in 8 places. The old text must remain readable
    // until all three arguments have been formatted.
    b.Format(L"<%ls|%ls|%ls>", b, b, b);
    EXPECT_EQ(b.view(), L"<abc|abc|abc>");
}

TEST(WStringBuffer, AppendOfNullOrEmptyDoesNothing)
{
    WStringBuffer<8> b;
    b.Append(L"ab");
    // The cast selects the overload for C strings, which a bare nullptr would not do clearly.
    b.Append(static_cast<const wchar_t*>(nullptr));
    b.Append(L"");
    b.AppendN(nullptr, 3);
    b.AppendN(L"xyz", 0);
    EXPECT_EQ(b.view(), L"ab");
}

TEST(WStringBuffer, AppendNTakesExactlyCountCharactersEvenZeros)
{
    WStringBuffer<8> b;
    // The count decides, not the NUL: three characters are taken, the zero among them, and a
    // terminator still follows.
    b.AppendN(L"a\0bcd", 3);
    EXPECT_EQ(b.view(), std::wstring_view(L"a\0b", 3));
    EXPECT_EQ(b.c_str()[3], L'\0');
}

TEST(WStringBuffer, AppendOfItsOwnTextSurvivesGrowth)
{
    WStringBuffer<8> b;
    b.Append(L"abcdef");
    // The source is the storage being outgrown, so the old characters must be copied before they
    // are given up.
    b.Append(b.view());  // inline to heap
    EXPECT_EQ(b.view(), L"abcdefabcdef");

    const std::wstring large(600, L'q');
    b.Assign(large);
    b.Append(b.view());  // heap to a bigger heap block
    EXPECT_EQ(b.view(), large + large);
}

TEST(WStringBuffer, AssignReplacesAndAcceptsItsOwnText)
{
    WStringBuffer<16> b;
    b.Append(L"Vessel");
    b.Assign(L"Pump");
    EXPECT_EQ(b.view(), L"Pump");
    // Source and destination overlap, shifted by one character.
    b.Assign(b.view().substr(1));
    EXPECT_EQ(b.view(), L"ump");
    b.Assign(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(b.view(), L"");
}

TEST(WStringBuffer, AssignTrimmedRemovesTabsLineEndsAndBlanks)
{
    struct Case {
        const wchar_t* input;
        const wchar_t* expected;
    };
    // Carriage returns are trimmed here, unlike in TrimLeft and TrimRight, but one inside the text
    // stays. Null clears the buffer like an empty text.
    const Case cases[] = {
        {L"\r\n  x y \t", L"x y"}, {L" \t\r\n ", L""}, {L"", L""}, {nullptr, L""}, {L"x", L"x"}, {L"\tin\rside\n", L"in\rside"},
    };
    for (const Case& c : cases) {
        WStringBuffer<16> b;
        b.Append(L"previous");
        b.AssignTrimmed(c.input);
        EXPECT_EQ(b.view(), c.expected) << (c.input ? c.input : L"(null)");
    }
}

TEST(WStringBuffer, TrimLeftAndRightLeaveACarriageReturn)
{
    struct Case {
        const wchar_t* input;
        const wchar_t* left;
        const wchar_t* right;
    };
    // A carriage return stops the trimming from either side, so the blank behind it in the first
    // row survives TrimLeft.
    const Case cases[] = {
        {L"\r x", L"\r x", L"\r x"},
        {L" \t\nx\r", L"x\r", L" \t\nx\r"},
        {L"x\r \t\n", L"x\r \t\n", L"x\r"},
        {L" \t ", L"", L""},
    };
    for (const Case& c : cases) {
        WStringBuffer<16> left;
        left.Append(c.input);
        left.TrimLeft();
        EXPECT_EQ(left.view(), c.left);
        WStringBuffer<16> right;
        right.Append(c.input);
        right.TrimRight();
        EXPECT_EQ(right.view(), c.right);
        // Shortening has to move the terminator too.
        EXPECT_EQ(right.c_str()[right.length()], L'\0');
    }
}

TEST(WStringBuffer, CopyAndMoveKeepTheText)
{
    WStringBuffer<8> heap;
    heap.Append(std::wstring(100, L'h'));
    WStringBuffer<8> copy(heap);
    EXPECT_EQ(copy.view(), heap.view());
    EXPECT_NE(copy.c_str(), heap.c_str());

    const wchar_t* block = heap.c_str();
    WStringBuffer<8> moved(std::move(heap));
    // An equal address shows that the heap block was handed over, not copied.
    EXPECT_EQ(moved.c_str(), block);
    EXPECT_EQ(heap.length(), 0u);  // NOLINT(bugprone-use-after-move): the moved-from buffer is empty and usable
    EXPECT_FALSE(heap.onHeap());
    heap.Append(L"again");
    EXPECT_EQ(heap.view(), L"again");

    WStringBuffer<8> small;
    small.Append(L"abc");
    // The target owns a heap block here and must go back to inline storage with its original
    // capacity.
    moved = std::move(small);
    EXPECT_EQ(moved.view(), L"abc");
    EXPECT_FALSE(moved.onHeap());
    EXPECT_EQ(moved.capacity(), 8u);
}

} // namespace
