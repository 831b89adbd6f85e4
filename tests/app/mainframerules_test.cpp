/*
 * Checks the rules behind the main window's texts and choices by calling them with plain values
 * and comparing results, so no window or store is built. The check summary runs once per table row
 * as a parameterised test. The usage line, status labels and titles are compared call by call. The
 * properties kinds are swept with a loop that collects each rule's accepted kinds into a text, so
 * a mismatch shows the whole list at once.
 */
#include "app/frame/mainframerules.h"

#include "classstore/csitemtype.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct SummaryCase {
    std::int32_t errors;
    // Errors are included here: 3 entries with 2 errors leave 1 warning.
    std::size_t entries;
    bool showWarnings;
    const wchar_t* text;
};

class CheckSummary : public ::testing::TestWithParam<SummaryCase> {};

// The summary counts every line that is not an error as a warning, and says
// "surpressed" (so spelt) when warnings were left out.
TEST_P(CheckSummary, CountsErrorsAndTheOtherLinesAsWarnings)
{
    const SummaryCase& run = GetParam();
    EXPECT_EQ(CheckSummaryText(run.errors, run.entries, run.showWarnings), run.text);
}

INSTANTIATE_TEST_SUITE_P(Lines, CheckSummary,
                         ::testing::Values(SummaryCase{0, 0, true, L"0 errors found. 0 warnings"},
                                           SummaryCase{2, 3, true, L"2 errors found. 1 warnings"},
                                           SummaryCase{0, 4, true, L"0 errors found. 4 warnings"},
                                           SummaryCase{2, 2, false, L"2 errors found. Warnings surpressed."},
                                           SummaryCase{0, 0, false, L"0 errors found. Warnings surpressed."}));

TEST(UsageSummary, SaysNoneOrCountsTheUsages)
{
    EXPECT_EQ(UsageSummaryText(0), L"No usages found");
    EXPECT_EQ(UsageSummaryText(1), L"1 usages found");
    EXPECT_EQ(UsageSummaryText(12), L"12 usages found");
}

TEST(StatusLabel, OnlyPaneIdsZeroAnd123WriteALabel)
{
    EXPECT_EQ(StatusLabelIndex(0), 0);
    EXPECT_EQ(StatusLabelIndex(123), 1);
    // The neighbours 122 and 124 show that the match is exact, and an empty result keeps "no
    // label" apart from label 0.
    for (const std::int32_t other : {1, 5, 122, 124, -1}) EXPECT_EQ(StatusLabelIndex(other), std::nullopt) << other;
}

TEST(MainFrameTitle, PutsTheLibraryFileBeforeTheProgram)
{
    EXPECT_EQ(MainFrameTitle(L""), L"Tolvik Ferrano V12 - tolvikHUB - BXR");
    EXPECT_EQ(MainFrameTitle(L"Pumps.vxcl"), L"Pumps.vxcl - Tolvik Ferrano V12 - tolvikHUB - BXR");
}

TEST(MainFrameTitle, AMaximisedViewsCaptionFollowsInBrackets)
{
    EXPECT_EQ(MaximisedFrameTitle(L"Pumps.vxcl - BXR", L"Pump"), L"Pumps.vxcl - BXR - [Pump]");
    EXPECT_EQ(MaximisedFrameTitle(L"Pumps.vxcl - BXR", L""), L"Pumps.vxcl - BXR");
}

// Which kinds open a dialog or a form: every kind from 0 to 24 against the
// three lists of the services.
TEST(PropertiesKinds, DialogsAndFormsByKind)
{
    const std::wstring itemDialogs = L"1 3 4 5 6 21 22";
    const std::wstring forms = L"2 13 15 16 19";
    // These are the item dialogs plus 0 and 13. Kind 13 is also among the forms, so a kind can
    // answer to both rules.
    const std::wstring dialogs = L"0 1 3 4 5 6 13 21 22";
    std::wstring seenItemDialogs;
    std::wstring seenForms;
    std::wstring seenDialogs;
    const auto add = [](std::wstring& list, std::int32_t kind) {
        // The space goes in only once the list has text, so 1 then 3 gives "1 3", in the exact
        // form of the expected lists.
        list += (list.empty() ? L"" : L" ") + std::to_wstring(kind);
    };
    // The bound is inclusive; a kind numbered above it would go unchecked until the bound is
    // moved.
    for (std::int32_t kind = 0; kind <= ItemUnitSetFolder; ++kind) {
        if (IsItemPropertiesDialogKind(kind)) add(seenItemDialogs, kind);
        if (IsFormViewKind(kind)) add(seenForms, kind);
        if (IsPropertiesDialogKind(kind)) add(seenDialogs, kind);
    }
    EXPECT_EQ(seenItemDialogs, itemDialogs);
    EXPECT_EQ(seenForms, forms);
    EXPECT_EQ(seenDialogs, dialogs);
    EXPECT_EQ(FormViewOf(ItemAttribute), FormView::ClassForm);
    EXPECT_EQ(FormViewOf(ItemClassViewAttribute), FormView::ClassViewForm);
    EXPECT_EQ(FormViewOf(ItemEnumerationOption), FormView::EnumerationForm);
    EXPECT_EQ(FormViewOf(ItemClass), FormView::None);
}

} // namespace
