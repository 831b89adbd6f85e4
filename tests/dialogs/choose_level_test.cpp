/*
 * Checks a dialog that asks for a level: a spin box whose arrows stay within 0 and 256, and an
 * edit that also takes larger typed numbers. The stepping rule is tried first as a plain function,
 * then through key presses, and last through the modal function ChooseLevel().
 */
#include "dialogs/choosetestsupport.h"

#include "dialogs/choosers/chooselevel.h"
#include "dialogs/choosers/chooselevelrules.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr int kLevelTestSpinId = 1280;
constexpr int kLevelTestEditId = 1281;

TEST(ChooseLevelRules, ArrowsStayWithinZeroAnd256)
{
    struct Case {
        int value;
        int steps;
        int level;
    };
    // The steps are added and the sum is held to the limits: 5 with -10 steps gives -5, so 0, and
    // 300 with -1 gives 299, so 256. INT_MAX with one step must still give 256, so the sum may not
    // wrap around.
    const Case cases[] = {
        {0, -1, 0}, {0, 1, 1}, {255, 1, 256}, {256, 1, 256}, {300, 1, 256},
        {300, -1, 256}, {5, -10, 0}, {INT_MAX, 1, 256}, {0, INT_MIN, 0}, {10, 10, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SteppedLevel(c.value, c.steps), c.level) << c.value << " " << c.steps;
    }
}

TEST(ChooseLevelDialog, OpensAtZeroAndItsArrowsStopAtTheLimits)
{
    CChooseLevel dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose Level"));
    auto* spin = choosetest::Control<QSpinBox>(dialog, kLevelTestSpinId);
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(choosetest::Control<QLineEdit>(dialog, kLevelTestEditId), nullptr);
    EXPECT_EQ(dialog.GetLevel(), 0);

    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->value(), 0);
    spin->setValue(255);
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 256);
    // A page is ten steps: 256 - 10 = 246.
    QTest::keyClick(spin, Qt::Key_PageDown);
    EXPECT_EQ(spin->value(), 246);
}

TEST(ChooseLevelDialog, OkTakesATypedNumberAboveTheArrowsLimit)
{
    CChooseLevel dialog;
    dialog.show();
    auto* edit = choosetest::Control<QLineEdit>(dialog, kLevelTestEditId);
    ASSERT_NE(edit, nullptr);
    // With the opening text selected, the digits replace it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("300"));
    QTest::mouseClick(choosetest::Control<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetLevel(), 300);
}

TEST(ChooseLevelDialog, TheFunctionGivesTheNumberOnOkAndNoneOnCancel)
{
    // ChooseLevel() blocks in its own event loop, so the answer is queued first. The timer fires
    // once that loop runs and the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        choosetest::Control<QSpinBox>(*dialog, kLevelTestSpinId)->setValue(3);
        choosetest::Control<QPushButton>(*dialog, 1)->click();
    });
    EXPECT_EQ(ChooseLevel(nullptr), std::optional<int>(3));

    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        choosetest::Control<QPushButton>(*dialog, 2)->click();
    });
    EXPECT_EQ(ChooseLevel(nullptr), std::nullopt);
}

} // namespace
