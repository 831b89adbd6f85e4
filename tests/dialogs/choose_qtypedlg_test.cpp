/*
 * Drives the quantity type chooser: a list of four columns, narrowed by three filters on the name,
 * the base type and the units. Each filter is a check box with an editable combo box. Their
 * switches and recent texts live in ProgramQTypeFilters(), which the whole program shares: a
 * dialog takes them over when it opens and stores its own when it closes, so a test that did not
 * clear them would see what an earlier one left. The cases show a dialog, work its controls by id
 * and compare the names left in the list.
 */
#include "dialogs/choosetestsupport.h"

#include "dialogs/choosers/chooseitem.h"
#include "dialogs/choosers/chooseqtypedlg.h"
#include "dialogs/choosers/qtypefiltermemory.h"
#include "shell/fontscaledpixels.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int kQTypeTestListId = 1128;
// Check boxes and combo boxes belong together in pairs: 1131 with 1139 for the name, 1132 with
// 1140 for the base type, 1134 with 1141 for the units.
constexpr int kQTypeTestNameCheckId = 1131;
constexpr int kQTypeTestDerivedCheckId = 1132;
constexpr int kQTypeTestUnitsCheckId = 1134;
constexpr int kQTypeTestNameComboId = 1139;
constexpr int kQTypeTestDerivedComboId = 1140;
constexpr int kQTypeTestUnitsComboId = 1141;

// Adds two types to those the fixture loads, so an unfiltered list holds exactly six: Diameter,
// Length, Mass, Thickness, Volume and Volume Flow. The expected lists below depend on that set.
class ChooseQTypeDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before any dialog is made, because the filters outlive the dialogs and the
        // fixture.
        ProgramQTypeFilters() = {};
        ASSERT_TRUE(fixture.LoadedWhole());
        ASSERT_NE(choosetest::AddQuantityType(fixture, L"Volume Flow", {L"m3/h", L"l/h"}), nullptr);
        ASSERT_NE(choosetest::AddQuantityType(fixture, L"Volume", {L"m3"}), nullptr);
    }
    // Runs after a failed assertion too, so a test that stops halfway leaves no filter switched on
    // for the next one.
    void TearDown() override { ProgramQTypeFilters() = {}; }

    static QTreeWidget& List(QWidget& dialog) { return *choosetest::Control<QTreeWidget>(dialog, kQTypeTestListId); }
    // Reads the rows in the order shown, so a comparison covers both which types pass the filters
    // and how they are sorted.
    static QStringList Names(QWidget& dialog)
    {
        QStringList names;
        QTreeWidget& list = List(dialog);
        for (int i = 0; i < list.topLevelItemCount(); ++i) names.append(list.topLevelItem(i)->text(0));
        return names;
    }
    static QString Selected(QWidget& dialog)
    {
        const QList<QTreeWidgetItem*> selected = List(dialog).selectedItems();
        return selected.isEmpty() ? QStringLiteral("(none)") : selected.front()->text(0);
    }
    static QStringList ComboTexts(QWidget& dialog, int id)
    {
        QComboBox& combo = *choosetest::Control<QComboBox>(dialog, id);
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i) texts.append(combo.itemText(i));
        return texts;
    }

    vxtest::FormFixture fixture;
};

TEST_F(ChooseQTypeDialog, ShowsEveryTypeInFourColumnsWithTheCallersOneSelected)
{
    // The caller's name is in lower case on purpose: the row Diameter is found without regard to
    // case.
    ChooseQTypeDlg dialog(fixture.Store(), L"diameter");
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Quantity Type"));
    QTreeWidget& list = List(dialog);
    ASSERT_EQ(list.columnCount(), 4);
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Derived From"));
    // Worked out from the list's own font, so the check holds for whatever font the platform
    // supplies.
    EXPECT_EQ(list.columnWidth(3), FontScaledPixels(200, list.font()));
    // Volume comes before Volume Flow although SetUp adds them the other way round: the list
    // follows the names, not the order of creation.
    EXPECT_EQ(Names(dialog), (QStringList{"Diameter", "Length", "Mass", "Thickness", "Volume", "Volume Flow"}));
    EXPECT_EQ(Selected(dialog), QStringLiteral("Diameter"));
    const QTreeWidgetItem* diameter = list.topLevelItem(0);
    EXPECT_EQ(diameter->text(1), QStringLiteral("Length"));
    // Column 2 holds a single unit, column 3 all of them joined by a comma and a blank.
    EXPECT_EQ(diameter->text(2), QStringLiteral("mm"));
    EXPECT_EQ(diameter->text(3), QStringLiteral("mm, m"));
    for (const int id : {kQTypeTestNameComboId, kQTypeTestDerivedComboId, kQTypeTestUnitsComboId}) {
        EXPECT_FALSE(choosetest::Control<QComboBox>(dialog, id)->isEnabled()) << id;
    }
}

TEST_F(ChooseQTypeDialog, OkWithoutASelectionChoosesNoName)
{
    ChooseQTypeDlg dialog(fixture.Store(), L"Mass");
    dialog.show();
    // Mass was selected from the caller's name. The empty result after OK shows that this name is
    // not handed back once nothing is selected.
    List(dialog).clearSelection();
    QTest::mouseClick(choosetest::Control<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChosenName(), L"");
}

TEST_F(ChooseQTypeDialog, ADoubleClickIsOkAndStoresTheFilters)
{
    ChooseQTypeDlg dialog(fixture.Store(), L"");
    dialog.show();
    // The switch goes first: the combo box is disabled until it is on, and a disabled widget
    // ignores key events.
    QTest::mouseClick(choosetest::Control<QCheckBox>(dialog, kQTypeTestNameCheckId), Qt::LeftButton);
    QTest::keyClicks(choosetest::Control<QComboBox>(dialog, kQTypeTestNameComboId)->lineEdit(), QStringLiteral("vol"));
    ASSERT_EQ(Names(dialog), (QStringList{"Volume", "Volume Flow"}));
    QTreeWidget& list = List(dialog);
    // Row 1 is Volume Flow in the narrowed list. Its place is measured after typing, since the
    // filter changes which rows are there.
    const QPoint flow = list.visualItemRect(list.topLevelItem(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, flow);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, flow);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetChosenName(), L"Volume Flow");
    EXPECT_TRUE(ProgramQTypeFilters().name.on);
    // Three letters were typed, but the history has one entry: the text is stored once, not at
    // each key.
    ASSERT_EQ(ProgramQTypeFilters().name.history.size(), 1u);
    EXPECT_EQ(ProgramQTypeFilters().name.history[0].view(), L"vol");
}

TEST_F(ChooseQTypeDialog, FiltersRefillKeepingTheSelectionAndLastForTheNextOpening)
{
    {
        // Each dialog lives in its own scope and is gone before the next one opens, so what
        // carries over can only come from the stored filters.
        ChooseQTypeDlg first(fixture.Store(), L"Volume Flow");
        first.show();
        QComboBox& units = *choosetest::Control<QComboBox>(first, kQTypeTestUnitsComboId);
        // The text alone filters nothing while its switch is off, so all six names stay.
        units.setEditText(QStringLiteral("m3 , h"));
        EXPECT_EQ(Names(first).size(), 6);
        QTest::mouseClick(choosetest::Control<QCheckBox>(first, kQTypeTestUnitsCheckId), Qt::LeftButton);
        EXPECT_TRUE(units.isEnabled());
        // The text is cut into m3 and h, and both must be found among a type's units. Volume has
        // m3 but no h, so only Volume Flow with m3/h is left.
        EXPECT_EQ(Names(first), QStringList{"Volume Flow"});
        EXPECT_EQ(Selected(first), QStringLiteral("Volume Flow"));
        QTest::mouseClick(choosetest::Control<QCheckBox>(first, kQTypeTestNameCheckId), Qt::LeftButton);
        QLineEdit& firstName = *choosetest::Control<QComboBox>(first, kQTypeTestNameComboId)->lineEdit();
        QTest::keyClicks(&firstName, QStringLiteral("Flow"));
        // Closed by reject() on purpose: the second dialog finds the switches and texts again, so
        // they are stored on Cancel as well as on OK.
        first.reject();
    }
    {
        ChooseQTypeDlg second(fixture.Store(), L"");
        second.show();
        EXPECT_TRUE(choosetest::Control<QCheckBox>(second, kQTypeTestNameCheckId)->isChecked());
        EXPECT_TRUE(choosetest::Control<QComboBox>(second, kQTypeTestNameComboId)->isEnabled());
        EXPECT_EQ(choosetest::Control<QComboBox>(second, kQTypeTestNameComboId)->currentText(), QStringLiteral("Flow"));
        EXPECT_EQ(choosetest::Control<QComboBox>(second, kQTypeTestUnitsComboId)->currentText(),
                  QStringLiteral("m3 , h"));
        EXPECT_FALSE(choosetest::Control<QCheckBox>(second, kQTypeTestDerivedCheckId)->isChecked());
        EXPECT_EQ(Names(second), QStringList{"Volume Flow"});
        // The filters carry over, the selection does not: it comes from the name the caller
        // passes, which is empty here.
        EXPECT_EQ(Selected(second), QStringLiteral("(none)"));

        QLineEdit& name = *choosetest::Control<QComboBox>(second, kQTypeTestNameComboId)->lineEdit();
        name.selectAll();
        // An m occurs in Diameter, Mass, Volume and Volume Flow, but the units filter is still on
        // and both filters must hold, so the list stays at one name.
        QTest::keyClicks(&name, QStringLiteral("m"));
        EXPECT_EQ(Names(second), QStringList{"Volume Flow"});
        // Switched off, the units filter holds nothing back any more.
        QTest::mouseClick(choosetest::Control<QCheckBox>(second, kQTypeTestUnitsCheckId), Qt::LeftButton);
        EXPECT_EQ(Names(second), (QStringList{"Diameter", "Mass", "Volume", "Volume Flow"}));
        name.selectAll();
        QTest::keyClicks(&name, QStringLiteral("FLOW"));
        second.accept();
    }
    ChooseQTypeDlg third(fixture.Store(), L"");
    third.show();
    // Flow from the first dialog and FLOW from the second are the same text apart from case, so
    // one entry is left, in the newer spelling. The m typed in between is missing, because only
    // the text present at closing is stored.
    EXPECT_EQ(ComboTexts(third, kQTypeTestNameComboId), QStringList{"FLOW"});
    // The units switch was off when the second dialog closed. That state is kept, and the text
    // still stays in the history.
    EXPECT_EQ(ComboTexts(third, kQTypeTestUnitsComboId), QStringList{"m3 , h"});
    EXPECT_FALSE(choosetest::Control<QCheckBox>(third, kQTypeTestUnitsCheckId)->isChecked());
    EXPECT_FALSE(choosetest::Control<QComboBox>(third, kQTypeTestUnitsComboId)->isEnabled());
}

TEST_F(ChooseQTypeDialog, ATextPickedFromAFilterListWaitsForTypingOrTheSwitch)
{
    ProgramQTypeFilters().name.on = true;
    // The newest text goes to the front, so the dialog opens on Mass and has Volume as entry 1.
    AddRecent(ProgramQTypeFilters().name.history, L"Volume");
    AddRecent(ProgramQTypeFilters().name.history, L"Mass");
    ChooseQTypeDlg dialog(fixture.Store(), L"");
    dialog.show();
    EXPECT_EQ(Names(dialog), QStringList{"Mass"});
    QComboBox& combo = *choosetest::Control<QComboBox>(dialog, kQTypeTestNameComboId);
    // Picking an entry changes the text shown but does not refill the list, so Mass stays although
    // the box now reads Volume.
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Volume"));
    EXPECT_EQ(Names(dialog), QStringList{"Mass"});
    // The first click switches the filter off, the second switches it on again. Only then is the
    // picked text used, and it also matches Volume Flow.
    QTest::mouseClick(choosetest::Control<QCheckBox>(dialog, kQTypeTestNameCheckId), Qt::LeftButton);
    QTest::mouseClick(choosetest::Control<QCheckBox>(dialog, kQTypeTestNameCheckId), Qt::LeftButton);
    EXPECT_EQ(Names(dialog), (QStringList{"Volume", "Volume Flow"}));
}

TEST_F(ChooseQTypeDialog, DerivedFromMatchesABaseTypeByItsOwnName)
{
    ProgramQTypeFilters().derivedFrom.on = true;
    // Diameter and Thickness match through their base type. Length matches by its own name, which
    // stands in the derived-from column of a type without a base.
    AddRecent(ProgramQTypeFilters().derivedFrom.history, L"LENGTH");
    ChooseQTypeDlg dialog(fixture.Store(), L"Length");
    dialog.show();
    EXPECT_EQ(Names(dialog), (QStringList{"Diameter", "Length", "Thickness"}));
    EXPECT_EQ(Selected(dialog), QStringLiteral("Length"));
}

TEST_F(ChooseQTypeDialog, AHeaderClickSortsAscendingThenDescending)
{
    ChooseQTypeDlg dialog(fixture.Store(), L"");
    dialog.show();
    QHeaderView& header = *List(dialog).header();
    const auto clickHeader = [&](int column) {
        // Ten pixels in from the left edge of the section, clear of the strip between two sections
        // where a press resizes a column instead of sorting.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(column) + 10, header.height() / 2));
    };
    // The units compare as ",kg,t" < ",m3" < ",m3/h,l/h" < ",mm,m"; equal rows keep their order.
    clickHeader(3);
    EXPECT_EQ(Names(dialog), (QStringList{"Mass", "Volume", "Volume Flow", "Diameter", "Length", "Thickness"}));
    clickHeader(3);
    // Turning the finished list upside down would give Thickness, Length, Diameter. The descending
    // sort has to reverse the comparison instead, which leaves equal rows alone.
    EXPECT_EQ(Names(dialog), (QStringList{"Diameter", "Length", "Thickness", "Volume Flow", "Volume", "Mass"}));
    // A click on another column starts ascending again. The three types derived from Length, or
    // being Length itself, share one text there and keep the order they had.
    clickHeader(1);
    EXPECT_EQ(Names(dialog).mid(0, 3), (QStringList{"Diameter", "Length", "Thickness"}));
}

TEST_F(ChooseQTypeDialog, NeverShrinksAndItsControlsFollowTheAnchors)
{
    ChooseQTypeDlg dialog(fixture.Store(), L"");
    dialog.show();
    // The positions are read only after the window is exposed, when the layout has been applied.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize opening = dialog.size();
    EXPECT_EQ(dialog.minimumSize(), opening);
    const QRect ok = choosetest::Control<QPushButton>(dialog, 1)->geometry();
    const QRect list = List(dialog).geometry();
    const QRect check = choosetest::Control<QCheckBox>(dialog, kQTypeTestNameCheckId)->geometry();
    const QRect combo = choosetest::Control<QComboBox>(dialog, kQTypeTestUnitsComboId)->geometry();
    const QRect icon = choosetest::Control<QLabel>(dialog, 1091)->geometry();

    // Growing by 100 by 60 shows what each control is tied to. OK follows the right edge, the list
    // stretches both ways, the check box follows the bottom, the units box moves down and widens,
    // and the label follows the bottom right corner.
    dialog.resize(opening + QSize(100, 60));
    EXPECT_EQ(choosetest::Control<QPushButton>(dialog, 1)->geometry(), ok.translated(100, 0));
    EXPECT_EQ(List(dialog).geometry(), list.adjusted(0, 0, 100, 60));
    EXPECT_EQ(choosetest::Control<QCheckBox>(dialog, kQTypeTestNameCheckId)->geometry(), check.translated(0, 60));
    EXPECT_EQ(choosetest::Control<QComboBox>(dialog, kQTypeTestUnitsComboId)->geometry(),
              combo.adjusted(0, 60, 100, 60));
    EXPECT_EQ(choosetest::Control<QLabel>(dialog, 1091)->geometry(), icon.translated(100, 60));
    // A size below the minimum is raised to the minimum, so the dialog falls back to its opening
    // size.
    dialog.resize(opening - QSize(100, 60));
    EXPECT_EQ(dialog.size(), opening);
}

TEST_F(ChooseQTypeDialog, TheFunctionGivesTheNameOnOkAndNoneOnCancel)
{
    // Queued before the call because the call blocks; the timer clicks OK from inside the dialog's
    // event loop.
    QTimer::singleShot(0, [] { choosetest::Control<QPushButton>(*QApplication::activeModalWidget(), 1)->click(); });
    // MASS comes back as Mass: the result is the name in the selected row, not the caller's
    // spelling.
    EXPECT_EQ(ChooseQuantityTypeName(fixture.Store(), L"MASS", nullptr), std::optional<std::wstring>(L"Mass"));
    QTimer::singleShot(0, [] { choosetest::Control<QPushButton>(*QApplication::activeModalWidget(), 2)->click(); });
    EXPECT_EQ(ChooseQuantityTypeName(fixture.Store(), L"Mass", nullptr), std::nullopt);
}

// An open quantity type chooser with a filter on, and an item chooser on its preset.
TEST(UiSnapshot, ChoosersOpenWithAFilterAndAPreset)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    // An ordinary run has no folder set and is skipped here, before anything is shown or written.
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    // This case does not use ChooseQTypeDialog and its SetUp, so it clears the shared filters
    // itself.
    ProgramQTypeFilters() = {};
    vxtest::FormFixture fixture;
    ASSERT_TRUE(fixture.LoadedWhole());
    ProgramQTypeFilters().derivedFrom.on = true;
    AddRecent(ProgramQTypeFilters().derivedFrom.history, L"Length");
    ChooseQTypeDlg dialog(fixture.Store(), L"Thickness");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QString out = QString::fromLocal8Bit(folder);
    EXPECT_TRUE(dialog.grab().save(out + QStringLiteral("/choosequantitytype.png")));
    dialog.resize(dialog.size() + QSize(200, 100));
    // Lets the event loop run, so the resized window is laid out and painted before the grab.
    QTest::qWait(100);
    EXPECT_TRUE(dialog.grab().save(out + QStringLiteral("/choosequantitytype-wide.png")));
    ProgramQTypeFilters() = {};
    CChooseItem items(fixture.Store(), ChooseItemKind::Class);
    items.SetPresetName(L"Pump");
    items.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&items));
    EXPECT_TRUE(items.grab().save(out + QStringLiteral("/chooseitem-classes.png")));
}

} // namespace
