/*
 * Tests the helpers around a find dialog on bare Qt widgets, with no library or real search behind
 * them. History texts travel from an array into a combo and back again, while a guard object ties
 * the Find button, a cancel flag and a link together for as long as a search runs. The pump and
 * the dialog frame are checked on their own.
 */
#include "dialogs/findcommon/finddialogicon.h"
#include "dialogs/findcommon/findpump.h"
#include "dialogs/findcommon/historycombo.h"
#include "dialogs/findcommon/runningsearch.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Builds a history in the given order, so the first text is the newest.
OwnedStringArray History(std::initializer_list<const wchar_t*> texts)
{
    OwnedStringArray history;
    for (const wchar_t* text : texts) history.Add(OwnedString(text));
    return history;
}

TEST(FindCommon, TheHistoryComboShowsTheNewestAndKeepsWhatIsTyped)
{
    QComboBox combo;
    SetUpHistoryCombo(combo, History({L"pump", L"valve"}));
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("valve"));
    EXPECT_EQ(HistoryComboText(combo), L"pump");
    // With Qt's default completer, typing "va" could be completed to "valve", and the user could
    // not search for the shorter text.
    EXPECT_EQ(combo.completer(), nullptr);

    combo.show();
    combo.lineEdit()->selectAll();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("va"));
    // An editable combo normally adds the typed text to its items on Return; the count must stay
    // at two.
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(HistoryComboText(combo), L"va");
    EXPECT_EQ(combo.count(), 2);

    OwnedStringArray history = History({L"pump", L"VA"});
    // "va" replaces "VA" despite the different case and moves to the front, so the size stays at
    // two.
    RememberHistoryComboText(combo, history);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(std::wstring(history[0].c_str()), L"va");
    EXPECT_EQ(std::wstring(history[1].c_str()), L"pump");
}

TEST(FindCommon, AnEmptyHistoryLeavesTheTextEmptyAndAnEmptyTextIsNotRemembered)
{
    QComboBox combo;
    combo.setEditable(true);
    // Text is left in the combo on purpose: setting up with an empty history has to clear it.
    combo.setEditText(QStringLiteral("left over"));
    SetUpHistoryCombo(combo, OwnedStringArray());
    EXPECT_EQ(HistoryComboText(combo), L"");
    OwnedStringArray history = History({L"pump"});
    RememberHistoryComboText(combo, history);
    EXPECT_EQ(history.size(), 1u);
}

TEST(FindCommon, ARunningSearchTakesCancelAndGivesEverythingBackOnAnError)
{
    QPushButton find;
    RunningSearchLink link;
    bool cancel = false;
    EXPECT_FALSE(link.Cancel());
    try {
        // The guard lives just inside this block. The throw destroys it before the handler is
        // entered, and that must enable the button and detach the link as a normal end would.
        RunningSearch running(find, link, cancel);
        EXPECT_FALSE(find.isEnabled());
        EXPECT_TRUE(link.IsRunning());
        EXPECT_TRUE(link.Cancel());
        throw std::runtime_error("search failed");
    } catch (const std::runtime_error&) {
    }
    // The cancel flag belongs to the caller and keeps its value after the guard is gone.
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(find.isEnabled());
    EXPECT_FALSE(link.IsRunning());
    EXPECT_FALSE(link.Cancel());
}

TEST(FindCommon, ThePumpDispatchesWhatIsPending)
{
    bool fired = false;
    // A timer of zero milliseconds still needs event processing to fire, so `fired` turns true
    // only if a Step() dispatched events.
    QTimer::singleShot(0, [&fired] { fired = true; });
    // By the count of items at the latest, whatever the time.
    SearchPump pump = FindDialogPump();
    for (int item = 0; item < 1002; ++item) pump.Step();
    EXPECT_TRUE(fired);
}

TEST(FindCommon, AFindDialogFrameHasTheIconAndAGrip)
{
    QDialog dialog;
    SetUpFindDialogFrame(dialog);
    EXPECT_FALSE(dialog.windowIcon().isNull());
    EXPECT_TRUE(dialog.isSizeGripEnabled());
}

} // namespace
