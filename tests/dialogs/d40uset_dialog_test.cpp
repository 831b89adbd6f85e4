/*
 * Drives the unit set dialog through its real widgets and checks what the list shows, what the
 * chooser is offered and what reaches the library. Each test builds its own fixture first and the
 * dialog after it, so the dialog is gone before the store it works on. Chooser answers have to be
 * queued in the fixture's prompt before the click or key that opens the chooser. Results are read
 * twice where it matters: from the widgets, and from the store or the saved root file after OK or
 * Cancel.
 */
#include "dialogcontrols.h"
#include "d40uset_fixture.h"

#include "dialogs/itemdialog/itemdialogrules.h"
#include "dialogs/unitsetdlg/unitsetdlg.h"
#include "dialogs/unitsetdlg/unitsetdlgids.h"
#include "support/gridlinepixels.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using dlgtest::ClickControl;
using dlgtest::ExpectControl;

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Looks a row up by the exact text of column 0, so the lookup still works after the list is
// sorted. The quantity type has to be in the list, because callers use the returned row directly.
QTreeWidgetItem* UsetRow(const QWidget& dialog, const QString& quantityType)
{
    const QList<QTreeWidgetItem*> found =
        ExpectControl<QTreeWidget>(dialog, kUnitSetListId)->findItems(quantityType, Qt::MatchExactly, 0);
    // An ASSERT cannot be used in a function that returns a value, so a wrong count is recorded
    // here and the function goes on.
    EXPECT_EQ(found.size(), 1) << quantityType.toStdString();
    return found.isEmpty() ? nullptr : found.front();
}

void UsetSelect(const QWidget& dialog, const QString& quantityType)
{
    auto* list = ExpectControl<QTreeWidget>(dialog, kUnitSetListId);
    list->setCurrentItem(UsetRow(dialog, quantityType));
}

// Reads the column from top to bottom in the order shown, so a comparison checks the sorting as
// well as the texts.
QStringList UsetColumn(const QWidget& dialog, int column)
{
    auto* list = ExpectControl<QTreeWidget>(dialog, kUnitSetListId);
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row) texts << list->topLevelItem(row)->text(column);
    return texts;
}

TEST(UnitSetDialog, ShowsTheSetAndChangesADefaultThroughTheChooser)
{
    usettest::UnitSetFixture fixture;
    CUnitSetDlg dialog(fixture.Store(), fixture.UnitSet(L"Metric"), nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Unit Set"));
    EXPECT_EQ(ExpectControl<QLineEdit>(dialog, kUnitSetNameId)->text(), QStringLiteral("Metric"));
    EXPECT_EQ(UsetColumn(dialog, 0),
              QStringList({"Depth", "Length", "Mass", "Pressure", "Temperature"}));
    EXPECT_EQ(UsetColumn(dialog, 1), QStringList({"m", "m", "kg", "bar", "degC"}));
    EXPECT_EQ(UsetColumn(dialog, 2), QStringList({"Yes", "Yes", "Yes", "Extend Only", "No"}));
    auto* change = ExpectControl<QPushButton>(dialog, kUnitSetChangeUOMId);
    // No row has been chosen yet, so there is nothing to change. Temperature, whose access is No,
    // leaves the button disabled too, while Length, with Yes, enables it.
    EXPECT_FALSE(change->isEnabled());
    UsetSelect(dialog, QStringLiteral("Temperature"));
    EXPECT_FALSE(change->isEnabled());
    UsetSelect(dialog, QStringLiteral("Length"));
    ASSERT_TRUE(change->isEnabled());

    // One answer for each chooser that follows: ft for Length, then a Cancel for Mass. A third
    // chooser would fail the test as unscripted.
    fixture.prompt.choices = {L"ft", std::nullopt};
    ClickControl(dialog, kUnitSetChangeUOMId);
    ASSERT_EQ(fixture.prompt.offers.size(), 1u);
    EXPECT_THAT(fixture.prompt.offers[0].names, ElementsAre(L"ft", L"m", L"mm"));
    // The chooser starts on the unit the row has now, which is m until the answer ft is applied.
    EXPECT_EQ(fixture.prompt.offers[0].initial, L"m");
    EXPECT_EQ(UsetRow(dialog, QStringLiteral("Length"))->text(1), QStringLiteral("ft"));
    // Return on a row runs the chooser as a double click does; Cancel keeps the unit.
    UsetSelect(dialog, QStringLiteral("Mass"));
    QTest::keyClick(ExpectControl<QTreeWidget>(dialog, kUnitSetListId), Qt::Key_Return);
    // The count going from 1 to 2 proves that the key opened the chooser. Without it, the
    // unchanged kg below would also pass if nothing had happened.
    EXPECT_EQ(fixture.prompt.offers.size(), 2u);
    EXPECT_EQ(UsetRow(dialog, QStringLiteral("Mass"))->text(1), QStringLiteral("kg"));
    // QDialog answers Return by clicking its default button, so the key must not get past the list
    // and close the dialog.
    EXPECT_TRUE(dialog.isVisible());

    ClickControl(dialog, kUnitSetOkId);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The row alone showed ft before OK. This reads the store, and the next check reads the file
    // written from it.
    EXPECT_EQ(fixture.DefaultOf(L"Length", L"Metric"), L"ft");
    EXPECT_THAT(fixture.SavedRoot(), HasSubstr("<UnitSetUOM UnitSet=\"Metric\" UOM=\"ft\"/>"));
}

TEST(UnitSetDialog, CancelWritesNothingAfterACopy)
{
    usettest::UnitSetFixture fixture;
    CUnitSetDlg dialog(fixture.Store(), fixture.UnitSet(L"Metric"), nullptr);
    dialog.show();
    fixture.prompt.choices = {L"SI"};
    ClickControl(dialog, kUnitSetCopyId);
    EXPECT_THAT(fixture.prompt.offers.at(0).names, ElementsAre(L"Metric", L"SI", L"Site"));
    // Starting from m, m, kg, bar, degC, the copy brings in the units of SI, but Temperature may
    // not change and stays at degC.
    EXPECT_EQ(UsetColumn(dialog, 1), QStringList({"mm", "mm", "kg", "Pa", "degC"}));
    // The header sorts a column as names are compared, A-Z folded.
    ExpectControl<QTreeWidget>(dialog, kUnitSetListId)->sortItems(1, Qt::AscendingOrder);
    // Compared by character code, Pa would come first because capitals precede small letters.
    // Folded, it comes after mm.
    EXPECT_EQ(UsetColumn(dialog, 1), QStringList({"degC", "kg", "mm", "mm", "Pa"}));
    ClickControl(dialog, kUnitSetCancelId);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(fixture.DefaultOf(L"Length", L"Metric"), L"m");
    // The copy reached the dialog's rows only, so leaving with Cancel finds the root library
    // unmodified.
    EXPECT_FALSE(fixture.Root()->IsModified());
}

TEST(UnitSetDialog, ARefusedNameOrCreationKeepsTheDialogOpen)
{
    usettest::UnitSetFixture fixture;
    {
        CUnitSetDlg dialog(fixture.Store(), fixture.UnitSet(L"Metric"), nullptr);
        dialog.show();
        ExpectControl<QLineEdit>(dialog, kUnitSetNameId)->clear();
        ClickControl(dialog, kUnitSetOkId);
        EXPECT_TRUE(dialog.isVisible());
        // The name differs from the existing SI only in case, which is enough to count as a
        // duplicate.
        ExpectControl<QLineEdit>(dialog, kUnitSetNameId)->setText(QStringLiteral("si"));
        ClickControl(dialog, kUnitSetOkId);
        EXPECT_TRUE(dialog.isVisible());
    }
    // Stops the test here if a message is missing, since the next lines index both entries.
    ASSERT_EQ(fixture.prompt.messages.size(), 2u);
    EXPECT_EQ(fixture.prompt.messages[0].text, kUnitSetNameMissing);
    EXPECT_EQ(fixture.prompt.messages[1].text, kDuplicateUnitSetName);
    EXPECT_EQ(fixture.prompt.messages[0].icon, PromptIcon::Warning);
    EXPECT_EQ(fixture.prompt.messages[1].icon, PromptIcon::Warning);
    EXPECT_NE(fixture.UnitSet(L"Metric"), nullptr);

    // A null set means a new one, to be made in the library given as the third argument. That
    // library's file is read-only, so a name that is valid and free is still refused on OK.
    CUnitSetDlg creating(fixture.Store(), nullptr, fixture.Locked());
    creating.show();
    ExpectControl<QLineEdit>(creating, kUnitSetNameId)->setText(QStringLiteral("Imperial"));
    ClickControl(creating, kUnitSetOkId);
    EXPECT_TRUE(creating.isVisible());
    // This refusal arrives through the captured errors, unlike the two name warnings, which went
    // through the prompt.
    EXPECT_EQ(fixture.errors.shown.size(), 1u);
    EXPECT_EQ(fixture.UnitSet(L"Imperial"), nullptr);
}

TEST(UnitSetDialog, ALockedSetShowsItsValuesWithoutInput)
{
    usettest::UnitSetFixture fixture;
    CUnitSetDlg dialog(fixture.Store(), fixture.UnitSet(L"Site"), nullptr);
    dialog.show();
    EXPECT_FALSE(ExpectControl<QLineEdit>(dialog, kUnitSetNameId)->isEnabled());
    EXPECT_FALSE(ExpectControl<QPlainTextEdit>(dialog, kUnitSetDescriptionId)->isEnabled());
    // OK stays enabled, although the name and description take no input.
    EXPECT_TRUE(ExpectControl<QPushButton>(dialog, kUnitSetOkId)->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Unit Set"));
}

TEST(UnitSetDialog, TheListDrawsGridLines)
{
    usettest::UnitSetFixture fixture;
    CUnitSetDlg dialog(fixture.Store(), fixture.UnitSet(L"Metric"), nullptr);
    dialog.show();
    // The grid line check looks at drawn pixels, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(vxtest::DrawsGridLines(*ExpectControl<QTreeWidget>(dialog, kUnitSetListId)));
}

TEST(UnitSetDialog, NeverShrinksAndTheListGrowsWithTheDialog)
{
    usettest::UnitSetFixture fixture;
    CUnitSetDlg dialog(fixture.Store(), fixture.UnitSet(L"Metric"), nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize opened = dialog.size();
    // The size the dialog opens with is also its minimum, so the user can only enlarge it.
    EXPECT_EQ(dialog.minimumSize(), opened);
    const QRect list = ExpectControl(dialog, kUnitSetListId)->geometry();
    const QRect ok = ExpectControl(dialog, kUnitSetOkId)->geometry();
    const QRect copy = ExpectControl(dialog, kUnitSetCopyId)->geometry();
    const QRect change = ExpectControl(dialog, kUnitSetChangeUOMId)->geometry();
    dialog.resize(opened + QSize(100, 80));
    // Lets the pending layout work run, so the geometries read below belong to the new size.
    QCoreApplication::processEvents();
    // The dialog grew by 100 by 80 and the list takes all of it. OK follows the right edge, Change
    // the bottom edge, and Copy both.
    EXPECT_EQ(ExpectControl(dialog, kUnitSetListId)->geometry(), list.adjusted(0, 0, 100, 80));
    EXPECT_EQ(ExpectControl(dialog, kUnitSetOkId)->geometry(), ok.translated(100, 0));
    EXPECT_EQ(ExpectControl(dialog, kUnitSetCopyId)->geometry(), copy.translated(100, 80));
    EXPECT_EQ(ExpectControl(dialog, kUnitSetChangeUOMId)->geometry(), change.translated(0, 80));
}

// Writes pictures for a person to look at, and runs only when the environment variable names a
// folder. Each set gives two files, such as unitsetdlg-metric.png at the opening size and
// unitsetdlg-metric-wide.png after growing by 200 by 100.
TEST(UiSnapshot, UnitSetDialogCanEditColumn)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    usettest::UnitSetFixture fixture;
    const std::vector<std::pair<const wchar_t*, const char*>> shown{{L"Metric", "unitsetdlg-metric"},
                                                                    {L"Site", "unitsetdlg-locked"}};
    for (const auto& [name, file] : shown) {
        CUnitSetDlg dialog(fixture.Store(), fixture.UnitSet(name), nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        UsetSelect(dialog, QStringLiteral("Pressure"));
        // The save fails when the folder does not exist, as Qt does not create it.
        EXPECT_TRUE(dialog.grab().save(QStringLiteral("%1/%2.png").arg(folder, file)));
        dialog.resize(dialog.size() + QSize(200, 100));
        EXPECT_TRUE(dialog.grab().save(QStringLiteral("%1/%2-wide.png").arg(folder, file)));
    }
}

} // namespace
