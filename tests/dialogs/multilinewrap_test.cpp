/*
 * Checks that WrapsAnywhere answers true just for text with an unbroken run longer than
 * kWordWrapRunLimit. Each row of the table is one parameterized case.
 */
#include "dialogs/multilinewrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sized from the limit by the callers, so the cases hold whatever value the limit has.
std::u16string Run(std::size_t count) { return std::u16string(count, u'w'); }

struct WrapCase {
    const char* what;
    std::u16string text;
    bool anywhere;
};

// A blank, a tab, a line feed and U+2029 each end a run, so two full runs stay separate. U+00A0
// does not: limit + 1 + 1 characters count as one run.
const WrapCase kWrapCases[] = {
    {"empty", u"", false},
    {"words", u"A pump that moves water", false},
    {"a run of the limit", Run(kWordWrapRunLimit), false},
    {"a run one over the limit", Run(kWordWrapRunLimit + 1), true},
    {"runs of the limit between blanks", Run(kWordWrapRunLimit) + u" " + Run(kWordWrapRunLimit), false},
    {"runs of the limit between tabs", Run(kWordWrapRunLimit) + u"\t" + Run(kWordWrapRunLimit), false},
    {"runs of the limit on lines", Run(kWordWrapRunLimit) + u"\n" + Run(kWordWrapRunLimit), false},
    {"runs of the limit between paragraph ends", Run(kWordWrapRunLimit) + u"\u2029" + Run(kWordWrapRunLimit),
     false},
    {"a long run after words", u"A pump " + Run(kWordWrapRunLimit + 1), true},
    {"a no-break space joins a run", Run(kWordWrapRunLimit) + u"\u00a0w", true},
};

class MultiLineWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(MultiLineWrap, BreaksAnywhereOnlyForRunsOverTheLimit)
{
    EXPECT_EQ(WrapsAnywhere(QStringView(GetParam().text)), GetParam().anywhere) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiLineWrap, ::testing::ValuesIn(kWrapCases));

} // namespace
