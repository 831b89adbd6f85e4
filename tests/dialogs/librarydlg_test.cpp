/*
 * Drives the library property sheet through its real widgets and then checks the library objects,
 * the document and the saved file behind it. A test opens a root library from the copied set,
 * shows a sheet on the root or its include, and finds controls by number. Two kinds of change run
 * through the tests: header fields reach the library on OK, while revision changes reach it at
 * once and outlive a cancelled sheet. Where a button opens the revision details dialog, a
 * WhenModal has to be waiting before the click.
 */
#include "dialogs/librarydlgtestsupport.h"

#include "dialogs/librarydlg.h"
#include "dialogs/librarydlgrevisionpage.h"
#include "dialogs/revisiondetailsdlg.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/qstringwide.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

using libdlgtest::ControlOf;
using libdlgtest::LibrarySet;
using libdlgtest::WhenModal;

// ControlOf turns each number into an object name, so 1141 is looked up as "ctl1141" below the
// given window. Numbers are unique per window only: 1140 is the current revision's label on this
// sheet and the label field in the details dialog.
constexpr int kSheetOkId = 1;
constexpr int kSheetNameId = 1008;
constexpr int kSheetCurrentLabelId = 1140;
constexpr int kSheetRevisionListId = 1141;
constexpr int kSheetNewRevisionId = 1143;
constexpr int kSheetCloseRevisionId = 1138;
constexpr int kSheetDetailsId = 1154;

// The sheet on a library of a fresh copy of the set, shown as the user sees it.
class LibrarySheet : public ::testing::Test {
protected:
    // The set must be open first, as the library belongs to its document. Calling this again
    // destroys the previous sheet, so widget references taken from it must not be used afterwards.
    void Show(COMVXClassLibrary& library)
    {
        sheet = std::make_unique<CLibraryDlg>(library);
        sheet->show();
    }
    // Looked up afresh on each call, so it follows the sheet shown last. Both number and widget
    // type have to match, since findChild gives null otherwise.
    QAbstractButton& Ok() { return *ControlOf<QAbstractButton>(*sheet, kSheetOkId); }
    QLineEdit& Name() { return *ControlOf<QLineEdit>(*sheet, kSheetNameId); }
    QPushButton& Button(int id) { return *ControlOf<QPushButton>(*sheet, id); }
    QTreeWidget& Revisions() { return *ControlOf<QTreeWidget>(*sheet, kSheetRevisionListId); }
    // The Revisions tab brought forward, as its page's OK runs only once shown.
    void ShowRevisionsPage() { sheet->findChild<QTabWidget*>()->setCurrentIndex(1); }
    void SelectRevision(int row) { Revisions().setCurrentItem(Revisions().topLevelItem(row)); }

    // Declared before the sheet so that it is destroyed after it: the sheet is built on a library
    // that lives in this set's document.
    LibrarySet set;
    doctest::CapturedLog log;
    std::unique_ptr<CLibraryDlg> sheet;
};

TEST_F(LibrarySheet, AClosedCurrentRevisionShowsTheLibraryReadOnlyUntilItIsReopened)
{
    ASSERT_TRUE(set.Open("Closed.vxcl"));
    Show(set.Root());
    EXPECT_TRUE(sheet->windowTitle().endsWith(QStringLiteral(" [Read Only]"))) << sheet->windowTitle().toStdString();
    EXPECT_FALSE(Ok().isEnabled());
    EXPECT_FALSE(Name().isEnabled());
    EXPECT_FALSE(Button(kSheetCloseRevisionId).isEnabled());
    EXPECT_FALSE(Button(kSheetDetailsId).isEnabled());

    ShowRevisionsPage();
    // With no row selected, Close and Details were disabled above; selecting the row enables them
    // even though the library itself is read-only, which is what makes reopening possible.
    SelectRevision(0);
    EXPECT_EQ(Button(kSheetCloseRevisionId).text(), QStringLiteral("Reopen Revision"));
    EXPECT_TRUE(Button(kSheetDetailsId).isEnabled());
    // The click changes the revision itself, without waiting for OK, and the open sheet follows at
    // once: OK becomes available and the button offers the opposite action.
    QTest::mouseClick(&Button(kSheetCloseRevisionId), Qt::LeftButton);

    EXPECT_EQ(set.Root().Revisions.front()->Status.view(), L"Open");
    EXPECT_TRUE(Ok().isEnabled());
    EXPECT_EQ(Button(kSheetCloseRevisionId).text(), QStringLiteral("Close Revision"));
    EXPECT_TRUE(set.document.IsModified()) << "the reopened revision is to be saved";
}

TEST_F(LibrarySheet, AnEmptyNameDisablesOk)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    Show(set.Root());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Library Properties"));
    EXPECT_TRUE(Ok().isEnabled());
    Name().clear();
    EXPECT_FALSE(Ok().isEnabled());
    QTest::keyClicks(&Name(), QStringLiteral("x"));
    EXPECT_TRUE(Ok().isEnabled());
}

TEST_F(LibrarySheet, AnIncludeThatIsNoCompiledStoreHasNoRevisionsPage)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    Show(set.Include());
    EXPECT_EQ(sheet->findChild<QTabWidget*>()->count(), 1);
    EXPECT_EQ(sheet->GetRevisionPage(), nullptr);
    // A second sheet in the same test shows that the page depends on the library, not on the
    // opened set.
    Show(set.Root());
    EXPECT_EQ(sheet->findChild<QTabWidget*>()->tabText(1), QStringLiteral("Revisions"));
}

// A revision's row shows its description's first line, cut to a few hundred
// characters; the revision keeps the whole text.
TEST_F(LibrarySheet, RevisionRowsShowTheFirstLineOfTheirDescriptions)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    ASSERT_FALSE(set.Root().Revisions.empty());
    // Both cuts are needed here: the line break drops the second line, and the remaining 300
    // characters are shortened to 256 plus three dots. The text is set before the sheet is built,
    // so that its rows are filled from it.
    const std::wstring description = std::wstring(300, L'w') + L"\r\nSecond line";
    set.Root().Revisions.front()->Description.Assign(description.c_str());
    Show(set.Root());
    ShowRevisionsPage();
    EXPECT_EQ(Revisions().topLevelItem(0)->text(2), QString(256, QChar(u'w')) + QStringLiteral("..."));
    EXPECT_EQ(set.Root().Revisions.front()->Description.view(), description);
}

TEST_F(LibrarySheet, ANewRevisionNeedsALabelAndIsFirstInTheSavedFile)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    Show(set.Root());
    ShowRevisionsPage();
    // Starts as true so that the check below can pass only if the action ran and found OK
    // disabled.
    bool okAtFirst = true;
    // Set up before the click because the click returns only after the details dialog has closed.
    // The helper's timer fires inside the dialog's own event loop, types the label and name there,
    // and presses OK.
    WhenModal<CRevisionDetailsDlg> details([&](CRevisionDetailsDlg& dialog) {
        auto* ok = ControlOf<QPushButton>(dialog, kSheetOkId);
        okAtFirst = ok->isEnabled();
        QTest::keyClicks(ControlOf<QLineEdit>(dialog, 1140), QStringLiteral("R2"));
        QTest::keyClicks(ControlOf<QLineEdit>(dialog, 1153), QStringLiteral("Second issue"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(&Button(kSheetNewRevisionId), Qt::LeftButton);

    ASSERT_TRUE(details.acted);
    EXPECT_FALSE(okAtFirst);
    EXPECT_EQ(Revisions().topLevelItem(0)->text(0), QStringLiteral("R2"));
    EXPECT_EQ(Revisions().topLevelItem(0)->text(1), QStringLiteral("Second issue"));
    // The new revision goes in at the front, so R1 moves from row 0 to row 1 and R2 becomes the
    // current revision shown on the first page.
    EXPECT_EQ(Revisions().topLevelItem(1)->text(0), QStringLiteral("R1"));
    EXPECT_EQ(ControlOf<QLineEdit>(*sheet, kSheetCurrentLabelId)->text(), QStringLiteral("R2"));
    EXPECT_FALSE(Button(kSheetCloseRevisionId).isEnabled());

    QTest::mouseClick(&Ok(), Qt::LeftButton);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    ASSERT_TRUE(set.document.Save());
    // OK alone changes the objects in memory and Save writes them. Loading the file into a
    // separate library proves what is on disk rather than what the document still holds.
    COMVXClassLibrary saved;
    ASSERT_EQ(saved.Load(set.folder.WideFile("Plant.vxcl")), S_OK);
    ASSERT_EQ(saved.Revisions.size(), 2u);
    EXPECT_EQ(saved.Revisions[0]->Label.view(), L"R2");
    EXPECT_EQ(saved.Revisions[0]->Name.view(), L"Second issue");
    EXPECT_EQ(saved.Revisions[1]->Label.view(), L"R1");
}

TEST_F(LibrarySheet, ACancelledNewRevisionLeavesNothingBehind)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    Show(set.Root());
    WhenModal<CRevisionDetailsDlg> details([](CRevisionDetailsDlg& dialog) {
        QTest::keyClicks(ControlOf<QLineEdit>(dialog, 1140), QStringLiteral("R2"));
        dialog.reject();
    });
    // Calling the page's handler directly blocks just as the button does, so the rejecting action
    // must already be waiting.
    sheet->GetRevisionPage()->OnNewRevision();
    ASSERT_TRUE(details.acted);
    EXPECT_EQ(set.Root().Revisions.size(), 1u);
    EXPECT_EQ(Revisions().topLevelItemCount(), 1);
    EXPECT_FALSE(set.document.IsModified());
}

TEST_F(LibrarySheet, OkWritesTheHeaderAndMarksTheLibraryModifiedEvenWithoutAChange)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    Show(set.Include());
    QTest::mouseClick(&Ok(), Qt::LeftButton);
    // OK marks the library it was opened on, and the document counts as modified through that
    // library while the root stays unmodified.
    EXPECT_TRUE(set.Include().IsModified());
    EXPECT_TRUE(set.document.IsModified());
    EXPECT_FALSE(set.Root().IsModified());
    EXPECT_TRUE(set.Include().Comments.IsNull()) << "an untouched empty field stays unset";

    Show(set.Root());
    Name().setText(QStringLiteral("Plant B"));
    ControlOf<QLineEdit>(*sheet, 1012)->setText(QStringLiteral("Piping Group"));
    QTest::mouseClick(&Ok(), Qt::LeftButton);
    EXPECT_EQ(set.Root().Name.view(), L"Plant B");
    EXPECT_EQ(set.Root().Author.view(), L"Piping Group");
    EXPECT_EQ(log.Count(L"Warning a change has been made"), 0);
}

// The file was made read-only while the sheet was open: the change is kept,
// and the user is told it cannot be saved yet, once per page shown.
TEST_F(LibrarySheet, OkOnAReadOnlyFileWarnsWithTheLibrarysNameAndPath)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    Show(set.Root());
    ShowRevisionsPage();
    set.MakeReadOnly("Plant.vxcl");
    QTest::mouseClick(&Ok(), Qt::LeftButton);
    const std::wstring warning = L"Warning a change has been made to the read-only library \"Plant\"\n  The file " +
                                 set.folder.WideFile("Plant.vxcl") +
                                 L" must be made writeable before you can save your changes\n";
    // The first page was visible from the start and the Revisions page was brought forward, which
    // makes two warnings. The file lost its write permission after the sheet was built, so the
    // check has to happen at OK.
    EXPECT_EQ(log.Count(warning), 2);
    EXPECT_TRUE(set.document.IsModified());
}

TEST_F(LibrarySheet, RevisionChangesStayAndKeepTheLibraryModifiedAfterCancel)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    Show(set.Root());
    ShowRevisionsPage();
    SelectRevision(0);
    QTest::mouseClick(&Button(kSheetCloseRevisionId), Qt::LeftButton);
    EXPECT_EQ(Button(kSheetCloseRevisionId).text(), QStringLiteral("Reopen Revision"));
    // Cancelling drops pending header edits but does not undo the status, which the button has
    // already written to the revision.
    sheet->reject();
    EXPECT_EQ(set.Root().Revisions.front()->Status.view(), L"Closed");
    EXPECT_TRUE(set.Root().IsModified());
    EXPECT_TRUE(set.document.IsModified());
}

TEST_F(LibrarySheet, DetailsOkChangesTheRowAndTheCurrentRevisionAndMarksTheLibrary)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    Show(set.Root());
    ShowRevisionsPage();
    SelectRevision(0);
    bool labelReadOnly = false;
    WhenModal<CRevisionDetailsDlg> details([&](CRevisionDetailsDlg& dialog) {
        labelReadOnly = ControlOf<QLineEdit>(dialog, 1140)->isReadOnly();
        ControlOf<QLineEdit>(dialog, 1153)->setText(QStringLiteral("Issued"));
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kSheetOkId), Qt::LeftButton);
    });
    // A double click acts as Details.
    emit Revisions().itemActivated(Revisions().topLevelItem(0), 0);
    ASSERT_TRUE(details.acted);
    EXPECT_TRUE(labelReadOnly);
    // Rejecting hides the sheet but does not destroy it, as the fixture owns it, so its widgets
    // can still be read below.
    sheet->reject();
    EXPECT_EQ(Revisions().topLevelItem(0)->text(1), QStringLiteral("Issued"));
    EXPECT_EQ(ControlOf<QLineEdit>(*sheet, 1153)->text(), QStringLiteral("Issued"));
    EXPECT_EQ(set.Root().Revisions.front()->Name.view(), L"Issued");
    EXPECT_TRUE(set.document.IsModified());
}

} // namespace
