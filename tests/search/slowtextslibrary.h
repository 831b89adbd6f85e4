#pragma once

#include "search/searchpump.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace vxtest {

// The pattern that makes the texts of SlowTextsLibrary slow: the b texts
// match at once, the others run the expression into its bound.
inline constexpr const wchar_t* kSlowTextsPattern = L"(a+)+$|b";

// The name of item i of SlowTextsLibrary: even ones hold a b, odd ones thirty
// a followed by an x; the number in front keeps them in index order.
inline std::string SlowTextName(int i)
{
    char number[16];
    std::snprintf(number, sizeof number, "c%05d", i);
    return std::string(number) + (i % 2 == 0 ? "b" : std::string(30, 'a') + "x");
}

inline std::wstring SlowTextWideName(int i)
{
    const std::string name = SlowTextName(i);
    return std::wstring(name.begin(), name.end());
}

// The bytes of a library of the classes SlowTextName(0) and on and the class
// Holder, which sorts after them, with attributes named the same way.
inline std::string SlowTextsLibrary(int classes, int attributes)
{
    std::string text = "<?xml version=\"1.0\"?>\n<VXClassLibrary Name=\"Slow\" Format=\"1\">\n  <Header>\n"
                       "    <Version Major=\"1\" Minor=\"0\"/>\n  </Header>\n"
                       "  <Class Name=\"Holder\" PrimaryGUID=\"{B0000000-0000-0000-0000-000000000001}\"/>\n";
    char line[256];
    for (int i = 0; i < classes; ++i) {
        std::snprintf(line, sizeof line, "  <Class Name=\"%s\" PrimaryGUID=\"{C1A55000-0000-0000-0000-%012d}\"/>\n",
                      SlowTextName(i).c_str(), i + 1);
        text += line;
    }
    text += "  <ClassAttributes PrimaryGUID=\"{B0000000-0000-0000-0000-000000000001}\">\n"
            "    <ClassName>Holder</ClassName>\n";
    for (int i = 0; i < attributes; ++i) {
        std::snprintf(line, sizeof line,
                      "    <Attribute Name=\"%s\" PrimaryGUID=\"{A77B0000-0000-0000-0000-%012d}\" Type=\"String\" "
                      "Multiplicity=\"1\" DefaultFixed=\"0\"/>\n",
                      SlowTextName(i).c_str(), i + 1);
        text += line;
    }
    return text + "  </ClassAttributes>\n</VXClassLibrary>\n";
}

// A clock that moves on a millisecond each time it is read. A search reads it
// once before each item, so a pump with this clock runs at the 50th item, and
// the reads after a cancel tell how much the search did after it.
class TickingClock {
public:
    SearchPump::Clock Clock()
    {
        return [this] { return ++reads_; };
    }
    std::int64_t Reads() const { return reads_; }

private:
    std::int64_t reads_ = 0;
};

// Pumps on a ticking clock that run the cancel they are given, as Cancel or
// Escape would, and remember the clock's reads at that moment.
class CancellingPumps {
public:
    SearchPump Make(std::function<void()> cancel)
    {
        return SearchPump(
            [this, cancel = std::move(cancel)] {
                ++pumped_;
                readsAtCancel_ = clock_.Reads();
                cancel();
            },
            clock_.Clock());
    }

    // Forgets the runs so far, for a pump made afresh.
    void Reset() { *this = CancellingPumps(); }

    // Expects one run of the pump and no item examined after it (the pump
    // reads the clock once more as its run ends); returns the items examined
    // before it (one read went to making the pump, one to the item it ran
    // before).
    std::int64_t ExaminedBeforeTheCancel() const
    {
        EXPECT_EQ(pumped_, 1);
        EXPECT_EQ(clock_.Reads(), readsAtCancel_ + 1);
        return readsAtCancel_ - 2;
    }

private:
    TickingClock clock_;
    int pumped_ = 0;
    std::int64_t readsAtCancel_ = 0;
};

} // namespace vxtest
