/*
 * Checks how a list of discipline names is edited and returned. Rows come from the caller's list,
 * from typing in place or from the combo; on OK, DisciplineDlgRules sorts them, drops empty and
 * repeated names, and offers the result to a SortedStringSet. The dialog works on the caller's
 * set, and that set fills the combo of the next dialog opened on it. Cancel leaves both the list
 * and the set alone.
 */
#include "dialogcontrols.h"
#include "itemforms/formfixture.h"

#include "dialogs/disciplinedlg/disciplinedlg.h"
#include "dialogs/disciplinedlg/disciplinedlgrules.h"
#include "dialogs/editablelistbox.h"
#include "globalinclude/sortedstringset.h"

#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using dlgtest::ExpectControl;

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Keeps the set's own iteration order, so comparisons with the result check the order as well as
// the content.
std::vector<std::wstring> DisciplineSetNames(const SortedStringSet& set)
{
    std::vector<std::wstring> names;
    for (const OwnedString& name : set) names.emplace_back(name.view());
    return names;
}

// Acts as a user choosing a row. Qt sends activated only for user interaction and not for
// setCurrentIndex, so it is emitted by hand; this also lets the same row be picked twice in a row.
// A failed ASSERT here leaves only this helper, not the calling test.
void DisciplinePick(const QWidget& dialog, const QString& text)
{
    auto* combo = ExpectControl<QComboBox>(dialog, kDisciplineComboId);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QStringList DisciplineComboTexts(const QWidget& dialog)
{
    auto* combo = ExpectControl<QComboBox>(dialog, kDisciplineComboId);
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

// Names are compared without case and the first spelling wins. In the first case PIPING folds into
// the earlier Piping, and electrical sorts before it despite its small letter. With the rows
// PIPING, Piping the result is PIPING. The third case drops the empty row and the second Civil.
TEST(DisciplineDlgRules, OkSortsFoldsCaseAndOffersEveryRowToTheSet)
{
    struct Case {
        std::vector<std::wstring> rows;
        std::vector<std::wstring> chosen;
        std::vector<std::wstring> set;
    };
    const std::vector<Case> cases{
        {{L"Piping", L"electrical", L"PIPING"}, {L"electrical", L"Piping"}, {L"electrical", L"Piping"}},
        {{L"PIPING", L"Piping"}, {L"PIPING"}, {L"PIPING"}},
        {{L"Civil", L"", L"Civil"}, {L"Civil"}, {L"Civil"}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        SortedStringSet set;
        // The opening list holds Old, which appears in no expected result: Accept replaces the
        // list and does not add to it.
        DisciplineDlgRules rules({L"Old"}, set);
        rules.Accept(c.rows);
        EXPECT_EQ(rules.Disciplines(), c.chosen);
        EXPECT_EQ(DisciplineSetNames(set), c.set);
    }
}

TEST(DisciplineDlgRules, TheSetKeepsTheSpellingItHadAndOffersItsNamesSorted)
{
    SortedStringSet set;
    set.Add(L"piping");
    set.Add(L"Civil");
    DisciplineDlgRules rules({}, set);
    // PIPING matches the piping already in the set, so the set gains only Electrical and keeps its
    // own spelling.
    rules.Accept({L"PIPING", L"Electrical"});
    EXPECT_THAT(rules.OfferedNames(), ElementsAre(L"Civil", L"Electrical", L"piping"));
}

TEST(DisciplineDlg, OpensOnTheCallersListWithTheNamesChosenSinceTheOpen)
{
    vxtest::FormFixture fixture;
    // Held by reference, so what the first dialog adds on OK is there when the second one opens.
    SortedStringSet& names = fixture.Store().GetDisciplineNames();
    {
        CDisciplineDlg dialog({L"Zeta", L"Alpha"}, names);
        dialog.show();
        // The library's attributes hold disciplines, but none was chosen here yet.
        EXPECT_TRUE(DisciplineComboTexts(dialog).isEmpty());
        auto* list = ExpectControl<EditableListBox>(dialog, kDisciplineListId);
        // The rows stay in the caller's order while the dialog is open; sorting happens on OK.
        EXPECT_EQ(list->Texts(), (QStringList{QStringLiteral("Zeta"), QStringLiteral("Alpha")}));
        QTest::mouseClick(ExpectControl<QPushButton>(dialog, kDisciplineOkId), Qt::LeftButton);
        EXPECT_THAT(dialog.Disciplines(), ElementsAre(L"Alpha", L"Zeta"));
    }
    CDisciplineDlg again({}, names);
    EXPECT_EQ(DisciplineComboTexts(again), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Zeta")}));
    // Combine empties the set of chosen names, so a dialog opened afterwards offers none.
    fixture.Store().Combine();
    CDisciplineDlg afterCombine({}, fixture.Store().GetDisciplineNames());
    EXPECT_TRUE(DisciplineComboTexts(afterCombine).isEmpty());
}

// Repeats are allowed in the list while editing, so two picks give two rows; OK reduces them to
// one name.
TEST(DisciplineDlg, ThePickedNameIsAddedEachTimeAndReturnedOnce)
{
    SortedStringSet names;
    names.Add(L"Piping");
    names.Add(L"Electrical");
    CDisciplineDlg dialog({}, names);
    dialog.show();
    DisciplinePick(dialog, QStringLiteral("Piping"));
    DisciplinePick(dialog, QStringLiteral("Piping"));
    auto* list = ExpectControl<EditableListBox>(dialog, kDisciplineListId);
    EXPECT_EQ(list->Texts(), (QStringList{QStringLiteral("Piping"), QStringLiteral("Piping")}));
    QTest::mouseClick(ExpectControl<QPushButton>(dialog, kDisciplineOkId), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_THAT(dialog.Disciplines(), ElementsAre(L"Piping"));
}

TEST(DisciplineDlg, RowsTypedInPlaceAreChosenAndAnEmptyNewRowGoes)
{
    SortedStringSet names;
    CDisciplineDlg dialog({L"Mechanical"}, names);
    dialog.show();
    auto* list = ExpectControl<EditableListBox>(dialog, kDisciplineListId);
    list->New();
    list->FinishEditing();
    // The new row was left empty, so ending the edit removes it and only Mechanical remains.
    EXPECT_EQ(list->Count(), 1);
    list->New();
    // The new row is the last one, here index 1. Its text is set without a call to FinishEditing,
    // and OK must still include it.
    list->SetText(list->Count() - 1, QStringLiteral("civil"));
    QTest::mouseClick(ExpectControl<QPushButton>(dialog, kDisciplineOkId), Qt::LeftButton);
    // Small c before capital M shows that the order ignores case; sorting by character code would
    // put Mechanical first.
    EXPECT_THAT(dialog.Disciplines(), ElementsAre(L"civil", L"Mechanical"));
    EXPECT_THAT(DisciplineSetNames(names), ElementsAre(L"civil", L"Mechanical"));
}

TEST(DisciplineDlg, CancelKeepsTheCallersListInItsOrderAndTheSetAsItWas)
{
    SortedStringSet names;
    names.Add(L"Piping");
    CDisciplineDlg dialog({L"Zeta", L"Alpha"}, names);
    dialog.show();
    DisciplinePick(dialog, QStringLiteral("Piping"));
    QTest::mouseClick(ExpectControl<QPushButton>(dialog, kDisciplineCancelId), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Neither the picked Piping nor any sorting shows here: the caller gets back Zeta, Alpha as
    // passed in.
    EXPECT_THAT(dialog.Disciplines(), ElementsAre(L"Zeta", L"Alpha"));
    EXPECT_THAT(DisciplineSetNames(names), ElementsAreArray({L"Piping"}));
}

// Writes pictures for viewing and compares nothing. It runs only when the variable names a folder,
// which must already exist because saving a pixmap does not create one.
TEST(UiSnapshot, DisciplineDialogWithRowsAndOpenCombo)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    SortedStringSet names;
    for (const wchar_t* name : {L"Piping", L"Electrical", L"Civil"}) names.Add(name);
    CDisciplineDlg dialog({L"Process", L"Mechanical"}, names);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral("%1/disciplinedlg.png").arg(folder)));
    auto* combo = ExpectControl<QComboBox>(dialog, kDisciplineComboId);
    combo->showPopup();
    // Gives the popup time to be painted. It is a window of its own that grabbing the dialog would
    // miss, so the next line captures the whole screen.
    QTest::qWait(100);
    EXPECT_TRUE(dialog.screen()->grabWindow(0).save(QStringLiteral("%1/disciplinedlg-combo.png").arg(folder)));
    combo->hidePopup();
}

} // namespace
