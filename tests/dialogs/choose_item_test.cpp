/*
 * Tests the item chooser in two stages: first the functions that build and search its rows, then
 * the dialog itself, driven by simulated clicks and keys. Rows taken from the fixture's store
 * carry a handle that Resolve() turns back into the object, while a row made from a plain text
 * carries a null one. The dialog cases set the preset name before show() and read GetChosen()
 * after the dialog has closed, where null means that nothing was chosen.
 */
#include "dialogs/choosetestsupport.h"

#include "dialogs/choosers/chooseitem.h"
#include "dialogs/choosers/chooseitemrows.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ChooseItemTexts = std::vector<std::wstring>;

// Has to match the id the dialog gives its list, since List() dereferences what Control() finds
// under it.
constexpr int kChooseItemTestListId = 1049;

// Keeps the order of the rows, so one comparison checks both the sorting and the content.
ChooseItemTexts ChooseItemTextsOf(const std::vector<ChooseItemRow>& rows)
{
    ChooseItemTexts texts;
    for (const ChooseItemRow& row : rows) texts.push_back(row.text);
    return texts;
}

TEST(ChooseItemRows, ListEachKindSortedWithItsItems)
{
    vxtest::FormFixture fixture;
    ASSERT_TRUE(fixture.LoadedWhole());
    CVXClassStore& store = fixture.Store();

    const std::vector<ChooseItemRow> classes = ItemRowsOfKind(store, ChooseItemKind::Class);
    EXPECT_EQ(ChooseItemTextsOf(classes), (ChooseItemTexts{L"Casing", L"Centrifugal Pump", L"Equipment", L"Flange",
                                                           L"Motor", L"Node", L"Nozzle", L"Pump", L"Seal", L"Valve"}));
    // Index 7 is Pump in the sorted list above, counting Casing as 0. This ties a row's handle to
    // the object its text names.
    EXPECT_EQ(store.Resolve(classes[7].item).item, fixture.Class(L"Pump"));
    EXPECT_EQ(ChooseItemTextsOf(ItemRowsOfKind(store, ChooseItemKind::Enumeration)),
              (ChooseItemTexts{L"Colour", L"Finish"}));
    // The node views "PumpView Seal" and "NozzleView Flange" are not offered.
    const std::vector<ChooseItemRow> views = ItemRowsOfKind(store, ChooseItemKind::TopLevelClassView);
    EXPECT_EQ(ChooseItemTextsOf(views), (ChooseItemTexts{L"NozzleView", L"PumpView", L"V"}));
    EXPECT_EQ(store.Resolve(views[2].item).item, fixture.ClassView(L"V"));
}

TEST(ChooseItemRows, SortTheCallersTextsAndFindThePresetWithoutRegardToCase)
{
    const std::vector<ChooseItemRow> rows = TextRows({L"pump", L"Alpha", L"beta", L"Pump"});
    // By character code Pump would come before beta. The sort ignores case, and the two spellings
    // of pump come out in the order they were given.
    EXPECT_EQ(ChooseItemTextsOf(rows), (ChooseItemTexts{L"Alpha", L"beta", L"pump", L"Pump"}));
    EXPECT_TRUE(rows[0].item.IsNull());
    // Rows 2 and 3 both match PUMP, and the first of them wins. The whole text must match: the
    // beginning Pum finds nothing, and neither does an empty text.
    EXPECT_EQ(PresetRow(rows, L"PUMP"), std::optional<std::size_t>(2));
    EXPECT_EQ(PresetRow(rows, L"BETA"), std::optional<std::size_t>(1));
    EXPECT_EQ(PresetRow(rows, L"Pum"), std::nullopt);
    EXPECT_EQ(PresetRow(rows, L""), std::nullopt);
}

class ChooseItemDialog : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no case opens a dialog on a
    // store that is only partly loaded.
    void SetUp() override { ASSERT_TRUE(fixture.LoadedWhole()); }

    QTreeWidget& List(CChooseItem& dialog) { return *choosetest::Control<QTreeWidget>(dialog, kChooseItemTestListId); }
    // Compares case as well, and gives null when no row has the text.
    QTreeWidgetItem* Row(CChooseItem& dialog, const QString& text)
    {
        const QList<QTreeWidgetItem*> found = List(dialog).findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    // Turns a null choice into a fixed text, so a test needs only one comparison whether or not a
    // row was chosen.
    std::wstring ChosenName(const CChooseItem& dialog)
    {
        const ChooseItemRow* chosen = dialog.GetChosen();
        return chosen != nullptr ? chosen->text : L"(none)";
    }

    vxtest::FormFixture fixture;
};

TEST_F(ChooseItemDialog, OpensOnThePresetAndOkTakesTheMarkedRow)
{
    CChooseItem dialog(fixture.Store(), ChooseItemKind::Class);
    dialog.SetPresetName(L"pump");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose Item"));
    QTreeWidget& list = List(dialog);
    ASSERT_NE(list.currentItem(), nullptr);
    EXPECT_EQ(list.currentItem()->text(0), QStringLiteral("Pump"));
    EXPECT_TRUE(list.currentItem()->isSelected());
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Name"));

    // Several rows may be selected: the one clicked last is the marked one.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list.visualItemRect(Row(dialog, "Valve")).center());
    // The Ctrl click adds Valve to the preset Pump instead of replacing it. Two rows must be
    // selected here, or the test could not tell the marked row from the selected ones.
    EXPECT_EQ(list.selectedItems().size(), 2);
    // The button with id 1 accepts the dialog; the one with id 2, used further down, rejects it.
    QTest::mouseClick(choosetest::Control<QPushButton>(dialog, 1), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_NE(dialog.GetChosen(), nullptr);
    EXPECT_EQ(fixture.Store().Resolve(dialog.GetChosen()->item).item, fixture.Class(L"Valve"));
}

TEST_F(ChooseItemDialog, AnUnknownPresetMarksNothingAndOkChoosesNothing)
{
    CChooseItem dialog(fixture.Store(), ChooseItemKind::Enumeration);
    dialog.SetPresetName(L"Purple");
    dialog.show();
    // Qt may make a row current when a list without a current row gets the focus. That alone must
    // select nothing, and OK must then give no choice.
    List(dialog).setFocus();
    EXPECT_TRUE(List(dialog).selectedItems().isEmpty());
    dialog.accept();
    EXPECT_EQ(ChosenName(dialog), L"(none)");
}

TEST_F(ChooseItemDialog, DoubleClickAndEnterTakeTheRowTheyHit)
{
    CChooseItem clicked(fixture.Store(), ChooseItemKind::TopLevelClassView);
    clicked.SetPresetName(L"V");
    clicked.show();
    QTreeWidget& list = List(clicked);
    const QPoint nozzle = list.visualItemRect(Row(clicked, "NozzleView")).center();
    // A Qt item view reports a double click only on the row that was pressed last, so a plain
    // click on NozzleView goes first.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, nozzle);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, nozzle);
    EXPECT_EQ(clicked.result(), QDialog::Accepted);
    EXPECT_EQ(ChosenName(clicked), L"NozzleView");

    // The texts are sorted to a, b, c, and the preset A marks a. Down moves the mark to b, and
    // Return on the list accepts the dialog with it.
    CChooseItem entered({L"b", L"a", L"c"});
    entered.SetPresetName(L"A");
    entered.show();
    List(entered).setFocus();
    QTest::keyClick(&List(entered), Qt::Key_Down);
    QTest::keyClick(&List(entered), Qt::Key_Return);
    EXPECT_EQ(entered.result(), QDialog::Accepted);
    EXPECT_EQ(ChosenName(entered), L"b");
}

TEST_F(ChooseItemDialog, CancelChoosesNothing)
{
    CChooseItem dialog({L"x", L"y"});
    // Marks y before Cancel, so the null choice at the end shows that a marked row counts only
    // once the dialog is accepted.
    dialog.SetPresetName(L"y");
    dialog.show();
    QTest::mouseClick(choosetest::Control<QPushButton>(dialog, 2), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.GetChosen(), nullptr);
}

} // namespace
