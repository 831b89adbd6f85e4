#include "search/slowtextslibrary.h"

#include "classstore/csclass.h"
#include "classstore/loadfixture.h"
#include "dialogcontrols.h"
#include "dialogs/findreplacedlg/findreplacedlg.h"
#include "dialogs/findreplacedlg/findreplacedlgids.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/qstringwide.h"
#include "support/scoped_temp_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int kFrCancelTexts = 10000;

// Ten thousand attribute names, every other one running the expression into
// its bound: a Find over them all would keep the window waiting for a minute.
// The pump cancels the first time it runs, as Cancel or Escape would.
class FrDlgCancel : public ::testing::Test {
protected:
    FrDlgCancel()
    {
        vxtest::WriteBytes(folder.File("Slow.vxcl"), vxtest::SlowTextsLibrary(0, kFrCancelTexts));
        EXPECT_EQ(store.LoadRootLibrary(folder.WideFile("Slow.vxcl")).GetRootResult(), S_OK);
        state.regularExpressions = true;
    }

    // The Find stopped at the cancel, after the attributes stepped before it,
    // which the clock counts; the rows are the b names among them, and no
    // library changed.
    void ExpectStoppedAtTheCancel(const FindReplaceDlgRules& rules) const
    {
        const std::int64_t examined = pumps.ExaminedBeforeTheCancel();
        EXPECT_LT(examined, 100);
        ASSERT_EQ(static_cast<std::int64_t>(rules.Rows().size()), (examined + 1) / 2);
        for (std::size_t i = 0; i < rules.Rows().size(); ++i) {
            EXPECT_EQ(rules.Rows()[i].entry.text, vxtest::SlowTextWideName(static_cast<int>(2 * i)));
            EXPECT_TRUE(rules.Rows()[i].pending.empty());
        }
        EXPECT_FALSE(store.GetRootLibrary()->IsModified());
        const CCSClass* holder = store.FindItem<CCSClass>(L"Holder");
        EXPECT_NE(holder->FindAttribute(vxtest::SlowTextWideName(1).c_str(), true), nullptr);
    }

    vxtest::ScopedTempFolder folder;
    vxtest::LogTranscript log;
    CVXClassStore store;
    FindReplaceDlgState state;
    vxtest::CancellingPumps pumps;
};

TEST_F(FrDlgCancel, ACancelFromThePumpStopsTheFindWithTheRowsFoundSoFar)
{
    FindReplaceDlgRules rules(store, state);
    bool cancelled = false;
    rules.Find(vxtest::kSlowTextsPattern, pumps.Make([&] { cancelled = rules.Cancel(); }));
    EXPECT_TRUE(cancelled);
    ExpectStoppedAtTheCancel(rules);
    // With no Find running there is nothing to cancel.
    EXPECT_FALSE(rules.Cancel());
}

// Cancel and Escape during a Find stop it and close the dialog, writing nothing.
TEST_F(FrDlgCancel, CancelAndEscapeDuringAFindStopItAndCloseTheDialog)
{
    const std::pair<const char*, std::function<void(CFindReplaceDlg&)>> roads[] = {
        {"cancel", [](CFindReplaceDlg& dialog) { dlgtest::ClickControl(dialog, kFrCancelId); }},
        {"escape", [](CFindReplaceDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
    };
    for (const auto& [road, press] : roads) {
        pumps.Reset();
        CFindReplaceDlg dialog(store, state);
        dialog.SetPump(pumps.Make([&, press = press] { press(dialog); }));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dlgtest::RequireControl<QComboBox>(dialog, kFrFindTextId).setEditText(ToQString(vxtest::kSlowTextsPattern));
        dlgtest::ClickControl(dialog, kFrFindId);

        EXPECT_FALSE(dialog.isVisible()) << road;
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << road;
        ExpectStoppedAtTheCancel(dialog.Rules());
    }
}

// Replace All over the rows of every name: each row's current value is
// searched again, so a cancel stops it too, leaving the rows not reached
// without a pending value.
TEST_F(FrDlgCancel, ACancelFromThePumpStopsReplaceAllAtTheNextRow)
{
    FindReplaceDlgRules rules(store, state);
    rules.Find(L"");
    ASSERT_EQ(rules.Rows().size(), static_cast<std::size_t>(kFrCancelTexts));
    rules.ReplaceAll(vxtest::kSlowTextsPattern, L"z", pumps.Make([&] { rules.Cancel(); }));

    const std::int64_t examined = pumps.ExaminedBeforeTheCancel();
    EXPECT_LT(examined, 100);
    for (std::size_t i = 0; i < rules.Rows().size(); ++i) {
        const bool replaced = static_cast<std::int64_t>(i) < examined && i % 2 == 0;
        EXPECT_EQ(rules.Rows()[i].pending, replaced ? vxtest::SlowTextWideName(static_cast<int>(i)).substr(0, 6) + L"z"
                                                    : L"") << i;
    }
    EXPECT_FALSE(store.GetRootLibrary()->IsModified());
}

// Escape during Replace All stops it and closes the dialog; no library changes.
TEST_F(FrDlgCancel, EscapeDuringReplaceAllStopsItAndClosesTheDialogWritingNothing)
{
    CFindReplaceDlg dialog(store, state);
    dialog.SetPump(SearchPump());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Two hundred rows: more than the pump lets pass, few enough to list quickly.
    dlgtest::RequireControl<QComboBox>(dialog, kFrFindTextId).setEditText(QStringLiteral("^c00[01]"));
    dlgtest::ClickControl(dialog, kFrFindId);
    ASSERT_EQ(dialog.Rules().Rows().size(), 200u);

    dialog.SetPump(pumps.Make([&] { QTest::keyClick(&dialog, Qt::Key_Escape); }));
    dlgtest::RequireControl<QComboBox>(dialog, kFrFindTextId).setEditText(ToQString(vxtest::kSlowTextsPattern));
    dlgtest::RequireControl<QComboBox>(dialog, kFrReplaceTextId).setEditText(QStringLiteral("z"));
    dlgtest::ClickControl(dialog, kFrReplaceAllId);

    (void)pumps.ExaminedBeforeTheCancel();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(store.GetRootLibrary()->IsModified());
}

} // namespace
