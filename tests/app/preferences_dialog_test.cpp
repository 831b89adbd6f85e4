/*
 * Checks the preferences dialog at two levels. The rules that turn preferences into control states
 * and back are run as plain functions over tables of cases; then the real dialog is clicked
 * through, with a fake status bar host recording its calls. The log threshold is not part of
 * Preferences: it belongs to the module, though the dialog edits it and SavePreferences() stores
 * it. The last test reads the About box while it is open.
 */
#include "app/frame/aboutbox.h"
#include "app/settings/preferencesstorage.h"
#include "app/settings/preferencesdialogrules.h"
#include "app/settings/preferencesdlg.h"
#include "app/settings/statusbarhost.h"
#include "globalinclude/vxbxrmodule.h"
#include "preferencesfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::PreferencesTest;

// What the dialog opens with. The state lists the three check boxes and then the row of the level
// list, where -1 means that no row is chosen.
struct InitialCase {
    Preferences preferences;
    LogSeverity threshold;
    PreferencesDialogState state;
};

class DialogInitialState : public ::testing::TestWithParam<InitialCase> {};

TEST_P(DialogInitialState, ShowsTheValues)
{
    EXPECT_EQ(InitialDialogState(GetParam().preferences, GetParam().threshold), GetParam().state);
}

// The fixed column preference is a number, and of the values here just 1 ticks the box; 0, 5 and
// -1 leave it clear. Trace, Detail, Progress and Warning give rows 0 to 3, and a threshold outside
// them, such as 4 or -1, gives row -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogInitialState,
    ::testing::Values(InitialCase{{}, LogSeverity::Detail, {true, true, false, 1}},
                      InitialCase{{false, 0, true}, LogSeverity::Trace, {false, false, true, 0}},
                      InitialCase{{true, 5, false}, LogSeverity::Warning, {true, false, false, 3}},
                      InitialCase{{true, -1, false}, LogSeverity::Progress, {true, false, false, 2}},
                      InitialCase{{}, static_cast<LogSeverity>(4), {true, true, false, -1}},
                      InitialCase{{}, static_cast<LogSeverity>(-1), {true, true, false, -1}}));

// What pressing OK makes of the controls, given the values from before. The earlier values matter
// for telling whether the status bar changed and for a level that was not chosen.
struct AcceptCase {
    PreferencesDialogState state;
    Preferences before;
    LogSeverity thresholdBefore;
    Preferences preferences;
    LogSeverity threshold;
    bool statusBarChanged;
};

class DialogAccept : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(DialogAccept, TakesTheControls)
{
    const AcceptCase& c = GetParam();
    const PreferencesDialogOutcome outcome = AcceptDialogState(c.state, c.before, c.thresholdBefore);
    EXPECT_EQ(outcome.preferences, c.preferences);
    EXPECT_EQ(outcome.threshold, c.threshold);
    EXPECT_EQ(outcome.statusBarChanged, c.statusBarChanged);
}

// In the last case no level is chosen, so the odd threshold 9 is kept, while the ticked box turns
// the stored 5 into 1. The status bar was on before and still is, so it does not count as changed.
// In the case before it the bar goes from on to off and does.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogAccept,
    ::testing::Values(
        AcceptCase{{true, true, false, 1}, {}, LogSeverity::Detail, {true, 1, false}, LogSeverity::Detail, false},
        AcceptCase{{false, false, true, 2}, {}, LogSeverity::Detail, {false, 0, true}, LogSeverity::Progress, true},
        AcceptCase{{true, false, false, 0}, {true, 5, true}, LogSeverity::Warning, {true, 0, false}, LogSeverity::Trace,
                   true},
        AcceptCase{{true, true, true, -1}, {true, 5, true}, static_cast<LogSeverity>(9), {true, 1, true},
                   static_cast<LogSeverity>(9), false}));

// Keeps each call's argument, so a test can tell no call, one call and repeated calls apart.
class CountingStatusBar final : public IStatusBarHost {
public:
    void ShowStatusBar(bool show) override { calls.push_back(show); }
    std::vector<bool> calls;
};

// The dialog shown offscreen with its controls at hand.
class PreferencesDialogTest : public PreferencesTest {
protected:
    PreferencesDialogTest() : dialog_(preferences_, &statusBar_)
    {
        dialog_.show();
        // The controls are found by object name and are null when the name does not match; the
        // first dialog test asserts that they are there.
        showWarnings_ = dialog_.findChild<QCheckBox*>("showWarnings");
        fixedColumn_ = dialog_.findChild<QCheckBox*>("fixedColumn");
        showStatusBar_ = dialog_.findChild<QCheckBox*>("showStatusBar");
        level_ = dialog_.findChild<QComboBox*>("levelOfOutput");
        buttons_ = dialog_.findChild<QDialogButtonBox*>();
    }

    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
    void ClickOk() { Click(buttons_->button(QDialogButtonBox::Ok)); }
    void ClickCancel() { Click(buttons_->button(QDialogButtonBox::Cancel)); }

    // Declared before the dialog, as is the status bar, because the dialog is built on both:
    // members are constructed in this order and destroyed in reverse, so they outlive it.
    Preferences preferences_;
    CountingStatusBar statusBar_;
    CPreferencesDlg dialog_;
    QCheckBox* showWarnings_ = nullptr;
    QCheckBox* fixedColumn_ = nullptr;
    QCheckBox* showStatusBar_ = nullptr;
    QComboBox* level_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

TEST_F(PreferencesDialogTest, ShowsItsTextsAndTheCurrentValues)
{
    EXPECT_EQ(dialog_.windowTitle(), "Mendova Preferences");
    ASSERT_NE(dialog_.findChild<QGroupBox*>(), nullptr);
    EXPECT_EQ(dialog_.findChild<QGroupBox*>()->title(), "Options");
    ASSERT_TRUE(showWarnings_ && fixedColumn_ && showStatusBar_ && level_ && buttons_);
    EXPECT_EQ(showWarnings_->text(), "Show &Warnings when checking");
    EXPECT_EQ(fixedColumn_->text(), "Scroll using fixed &column");
    EXPECT_EQ(showStatusBar_->text(), "Show &Status Bar");
    ASSERT_NE(dialog_.findChild<QLabel*>(), nullptr);
    EXPECT_EQ(dialog_.findChild<QLabel*>()->text(), "Level of output:");
    QStringList levels;
    for (int i = 0; i < level_->count(); ++i) levels << level_->itemText(i);
    EXPECT_EQ(levels, (QStringList{"High", "Normal", "Low", "None"}));

    EXPECT_TRUE(showWarnings_->isChecked());
    EXPECT_TRUE(fixedColumn_->isChecked());
    EXPECT_FALSE(showStatusBar_->isChecked());
    // "Normal" is row 1, which stands for the starting threshold Detail.
    EXPECT_EQ(level_->currentText(), "Normal");
}

TEST_F(PreferencesDialogTest, OkTakesEffectAtOnceAndIsStoredAtShutDown)
{
    // The box starts ticked, so one click clears it and the stored number becomes 0.
    Click(fixedColumn_);
    level_->setCurrentIndex(level_->findText("Low"));
    ClickOk();
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_EQ(preferences_, (Preferences{.showWarnings = true, .fixedColumn = 0, .showStatusBar = false}));
    EXPECT_EQ(CVXBXRModule::Instance().GetLogThreshold(), LogSeverity::Progress);
    // The status bar's box was not touched, so the host is not called at all.
    EXPECT_TRUE(statusBar_.calls.empty());

    // OK changed the values in memory; the file is written by this call. The level is not among
    // the preferences passed in, yet "Low" arrives in the file as 2.
    SavePreferences(preferences_);
    const std::string file = vxtest::ReadBytes(StoreFile());
    EXPECT_NE(file.find("<Value Name=\"SingleQCS\">0</Value>"), std::string::npos) << file;
    EXPECT_NE(file.find("<Value Name=\"TraceLevelQCS\">2</Value>"), std::string::npos) << file;
}

TEST_F(PreferencesDialogTest, ChangingTheStatusBarShowsItOnce)
{
    Click(showStatusBar_);
    ClickOk();
    EXPECT_TRUE(preferences_.showStatusBar);
    // Comparing the whole list checks the value and the number of calls together.
    EXPECT_EQ(statusBar_.calls, std::vector<bool>{true});
}

TEST_F(PreferencesDialogTest, CancelChangesNothing)
{
    // Every control is moved away from its starting value, so that anything Cancel let through
    // would show below.
    Click(showWarnings_);
    Click(fixedColumn_);
    Click(showStatusBar_);
    level_->setCurrentIndex(3);
    ClickCancel();
    EXPECT_EQ(dialog_.result(), QDialog::Rejected);
    EXPECT_EQ(preferences_, Preferences());
    // The threshold is checked separately because it lives in the module and not in preferences_.
    EXPECT_EQ(CVXBXRModule::Instance().GetLogThreshold(), LogSeverity::Detail);
    EXPECT_TRUE(statusBar_.calls.empty());
}

TEST_F(PreferencesTest, AboutBoxNamesTheProgramAndItsVersion)
{
    QString title;
    QString text;
    // The box is modal: it is read and closed from inside its own event loop.
    QTimer::singleShot(0, [&] {
        // Runs once the box's event loop is going. The timer has to be set before ShowAboutBox(),
        // which does not return until the box is closed; the captured strings are still alive
        // then.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible()) continue;
            title = box->windowTitle();
            text = box->text();
            // Ends the modal loop; without it the call below would wait for a user.
            box->accept();
        }
    });
    ShowAboutBox(nullptr);
    EXPECT_EQ(title, "About Tolvik Ferrano");
    EXPECT_EQ(text, "Tolvik Ferrano V12 - tolvikHUB - BXR\nVersion 38.0");
}

} // namespace
