/*
 * Tests the editing of custom properties at two levels: CustomMetaDataRules, which holds a list of
 * name and value rows, and the CCustomMetaData dialog, driven through its controls with key
 * presses and clicks. A pair map is opened as rows, the rows are added, updated or removed, and
 * folding turns them back into a map when OK is pressed. Rows may differ in case alone while they
 * are edited; folding is the step that merges them. The helpers at the top turn maps and rows into
 * plain vectors, so that a comparison covers the order as well as the contents.
 */
#include "dialogs/librarydlgtestsupport.h"

#include "dialogs/custommetadata/custommetadatadlg.h"
#include "dialogs/custommetadata/custommetadatarules.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QItemSelectionModel>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::wstring, std::wstring>>;

// The order of the pairs passed in does not matter, since the map keeps an order of its own.
StringPairMap MapOf(const Pairs& pairs)
{
    StringPairMap map;
    for (const auto& [name, value] : pairs) map.SetAt(name.c_str(), value.c_str());
    return map;
}

// Keeps the order in which the map walks its pairs, so comparing two results also checks the
// sorting.
Pairs PairsOf(const StringPairMap& map)
{
    Pairs pairs;
    for (const StringPair& pair : map) pairs.emplace_back(pair.name.view(), pair.value.view());
    return pairs;
}

// Keeps the order of the rows as listed, which is the order they were added in and need not be
// sorted.
Pairs RowsOf(const CustomMetaDataRules& rules)
{
    Pairs rows;
    for (const CustomPropertyRow& row : rules.Rows()) rows.emplace_back(row.name, row.value);
    return rows;
}

// Rules with the rows added in this order to an empty set.
CustomMetaDataRules RulesWithRows(const Pairs& rows)
{
    // The braces matter: with round brackets this line would declare a function instead of an
    // object.
    CustomMetaDataRules rules{StringPairMap()};
    // Each row must be one that Add accepts, so a table entry with an empty name or an exact
    // repeat fails here and not in the comparison later.
    for (const auto& [name, value] : rows) EXPECT_TRUE(rules.Add(name, value)) << std::string(name.begin(), name.end());
    return rules;
}

// Fold merges names that differ in case alone, and an empty value is kept like any other.
TEST(CustomMetaDataRules, OkFoldsTheRowsIntoSortedPairsTheFirstSpellingWithTheLastValue)
{
    struct Case {
        Pairs rows;
        Pairs folded;
    };
    // In the first case b=1, A=2 and a=3 are three rows. "A" and "a" become one pair that keeps
    // the earlier spelling "A" and the later value 3, and sorting puts it before b=1.
    const Case cases[] = {
        {{{L"b", L"1"}, {L"A", L"2"}, {L"a", L"3"}}, {{L"A", L"3"}, {L"b", L"1"}}},
        {{{L"Unit", L""}, {L"Colour", L"red"}}, {{L"Colour", L"red"}, {L"Unit", L""}}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PairsOf(RulesWithRows(c.rows).Fold()), c.folded);
}

TEST(CustomMetaDataRules, OpensWithOneRowPerPairInTheMapsOrder)
{
    // Given out of order on purpose: the rows must follow the map's order and not that of the
    // list.
    const CustomMetaDataRules rules(MapOf({{L"zeta", L"1"}, {L"Alpha", L""}, {L"beta", L"2"}}));
    EXPECT_EQ(RowsOf(rules), (Pairs{{L"Alpha", L""}, {L"beta", L"2"}, {L"zeta", L"1"}}));
}

// Names are compared in their exact case while editing, so "Unit" may stand beside "unit" until
// Fold. An empty name is refused, an empty value is not, and accepted rows go to the end.
TEST(CustomMetaDataRules, AddRefusesAnEmptyNameAndTheSameNameInTheSameCase)
{
    CustomMetaDataRules rules(MapOf({{L"unit", L"m"}}));
    EXPECT_FALSE(rules.Add(L"", L"x"));
    EXPECT_FALSE(rules.Add(L"unit", L"mm"));
    EXPECT_TRUE(rules.Add(L"Unit", L"kg"));
    EXPECT_TRUE(rules.Add(L"Empty", L""));
    EXPECT_EQ(RowsOf(rules), (Pairs{{L"unit", L"m"}, {L"Unit", L"kg"}, {L"Empty", L""}}));
}

// Refused calls leave the rows as they were, which the comparison after the updates confirms. A
// row is no clash with itself, so it may keep its name or change its case.
TEST(CustomMetaDataRules, UpdateAndRemoveActOnTheMarkedRowOnly)
{
    CustomMetaDataRules rules(MapOf({{L"a", L"1"}, {L"b", L"2"}}));
    EXPECT_FALSE(rules.Update(1, L"a", L"9")) << "another row's name in the same case";
    EXPECT_FALSE(rules.Update(1, L"", L"9"));
    EXPECT_FALSE(rules.Update(2, L"c", L"9")) << "no such row";
    EXPECT_TRUE(rules.Update(1, L"b", L"3")) << "its own name";
    EXPECT_TRUE(rules.Update(0, L"A", L"4"));
    EXPECT_EQ(RowsOf(rules), (Pairs{{L"A", L"4"}, {L"b", L"3"}}));
    EXPECT_FALSE(rules.Remove(2));
    EXPECT_TRUE(rules.Remove(0));
    // The row below moved up after the first removal, so index 0 now removes the last one.
    EXPECT_TRUE(rules.Remove(0));
    EXPECT_TRUE(rules.Fold().empty());
}

// Finds a control by its class and number. As the tests use them, 1064 is the list, 1066 and 1001
// are the edits for name and value, 1032 adds, 1065 updates, 1034 removes, 1 is OK and 2 is
// Cancel.
template <class Control>
Control& CustomMetaControl(const QWidget& dialog, int id)
{
    auto* control = libdlgtest::ControlOf<Control>(dialog, id);
    EXPECT_NE(control, nullptr) << id;
    return *control;
}

// Types a pair as a user would, without pressing a button, so the caller decides whether it is
// added or used for an update.
void TypePair(CCustomMetaData& dialog, const QString& name, const QString& value)
{
    auto& property = CustomMetaControl<QLineEdit>(dialog, 1066);
    auto& edit = CustomMetaControl<QLineEdit>(dialog, 1001);
    // Picking a row fills both edits, so they are emptied first or the keys would be added to the
    // old text. An empty value types nothing and leaves its edit cleared.
    property.clear();
    edit.clear();
    QTest::keyClicks(&property, name);
    QTest::keyClicks(&edit, value);
}

// One long session in which each step builds on the rows the step before it left.
TEST(CustomMetaDataDialog, AddUpdateRemoveThroughTheControlsAndOkReturnsTheFoldedPairs)
{
    CCustomMetaData dialog(MapOf({{L"b", L"1"}, {L"Gone", L"x"}}), false);
    dialog.show();
    auto& list = CustomMetaControl<QTreeWidget>(dialog, 1064);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Custom Properties"));
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Property"));
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Value"));
    EXPECT_EQ(list.columnWidth(0), list.viewport()->width() / 2);
    ASSERT_EQ(list.topLevelItemCount(), 2);
    // The list makes a row current as it takes the focus, without selecting it.
    list.selectionModel()->setCurrentIndex(list.model()->index(0, 0), QItemSelectionModel::NoUpdate);
    // Remove must go by the selection and not by the current row, so this click changes nothing.
    QTest::mouseClick(&CustomMetaControl<QPushButton>(dialog, 1034), Qt::LeftButton);
    EXPECT_EQ(list.topLevelItemCount(), 2) << "no row was picked";
    EXPECT_TRUE(CustomMetaControl<QLineEdit>(dialog, 1066).text().isEmpty());

    // Selects the second row, "Gone", whose name and value must appear in the edits before Remove
    // takes it out.
    list.setCurrentItem(list.topLevelItem(1));
    EXPECT_EQ(CustomMetaControl<QLineEdit>(dialog, 1066).text(), QStringLiteral("Gone"));
    EXPECT_EQ(CustomMetaControl<QLineEdit>(dialog, 1001).text(), QStringLiteral("x"));
    QTest::mouseClick(&CustomMetaControl<QPushButton>(dialog, 1034), Qt::LeftButton);
    EXPECT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(CustomMetaControl<QLineEdit>(dialog, 1066).text(), QStringLiteral("Gone"))
        << "the edits keep their texts";

    // The edits still hold "Gone" and "x" from the removed row. "A" and "a" are then added as two
    // separate rows, giving b, A and a.
    TypePair(dialog, QStringLiteral("A"), QStringLiteral("2"));
    QTest::mouseClick(&CustomMetaControl<QPushButton>(dialog, 1032), Qt::LeftButton);
    TypePair(dialog, QStringLiteral("a"), QStringLiteral(""));
    QTest::mouseClick(&CustomMetaControl<QPushButton>(dialog, 1032), Qt::LeftButton);
    ASSERT_EQ(list.topLevelItemCount(), 3);

    // With the first row selected, an update to "A" is refused because the second row has that
    // exact name. The row's own name "b" is accepted, and its value becomes 7.
    list.setCurrentItem(list.topLevelItem(0));
    TypePair(dialog, QStringLiteral("A"), QStringLiteral("9"));
    QTest::mouseClick(&CustomMetaControl<QPushButton>(dialog, 1065), Qt::LeftButton);
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("b")) << "another row has the name";
    TypePair(dialog, QStringLiteral("b"), QStringLiteral("7"));
    QTest::mouseClick(&CustomMetaControl<QPushButton>(dialog, 1065), Qt::LeftButton);
    EXPECT_EQ(list.topLevelItem(0)->text(1), QStringLiteral("7"));

    QTest::mouseClick(&CustomMetaControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The rows were b=7, A=2 and a with no value. Folding keeps the spelling "A" with the last
    // value, which is empty, so the 2 is gone.
    EXPECT_EQ(PairsOf(dialog.Pairs()), (Pairs{{L"A", L""}, {L"b", L"7"}}));
}

// Read-only mode blocks changes but not looking: the list and Cancel stay usable.
TEST(CustomMetaDataDialog, ReadOnlyLetsRowsBeReadAndCancelReturnsThePairsAsGiven)
{
    const Pairs given{{L"Colour", L"red"}, {L"Unit", L""}};
    CCustomMetaData dialog(MapOf(given), true);
    dialog.show();
    // OK is among the disabled controls, along with both edits and the buttons that add, update
    // and remove.
    for (const int id : {1, 1032, 1065, 1034, 1066, 1001}) {
        EXPECT_FALSE(libdlgtest::ControlOf<QWidget>(dialog, id)->isEnabled()) << id;
    }
    auto& list = CustomMetaControl<QTreeWidget>(dialog, 1064);
    EXPECT_TRUE(list.isEnabled());
    EXPECT_TRUE(CustomMetaControl<QPushButton>(dialog, 2).isEnabled());
    // Selecting a row still fills the edits although they take no input, so long texts can be read
    // there.
    list.setCurrentItem(list.topLevelItem(1));
    EXPECT_EQ(CustomMetaControl<QLineEdit>(dialog, 1066).text(), QStringLiteral("Unit"));

    // Calls accept directly, past the disabled button, to show that the dialog itself refuses to
    // close this way.
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible()) << "OK is disabled";
    QTest::mouseClick(&CustomMetaControl<QPushButton>(dialog, 2), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The given pairs are already in the map's order, so they can be compared as they are.
    EXPECT_EQ(PairsOf(dialog.Pairs()), given);
}

// Escape must act as Cancel does: the row added before it is dropped, and Pairs returns the set
// the dialog was opened with.
TEST(CustomMetaDataDialog, CancelAfterEditsReturnsThePairsAsGiven)
{
    const Pairs given{{L"Colour", L"red"}};
    CCustomMetaData dialog(MapOf(given), false);
    dialog.show();
    TypePair(dialog, QStringLiteral("New"), QStringLiteral("1"));
    QTest::mouseClick(&CustomMetaControl<QPushButton>(dialog, 1032), Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(PairsOf(dialog.Pairs()), given);
}

} // namespace
