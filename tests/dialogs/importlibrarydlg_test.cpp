/*
 * Drives the 12.1 import dialog and the merge dialog with simulated keys and clicks, and checks
 * what they show, hand on and ask for. Controls are found by number through ImpdlgControl, on
 * which the typing and clicking helpers build; tests show a dialog before sending it events. Plain
 * tests cover the opening state, the choice after OK and the end by Cancel. Two parameterised
 * suites build a fresh dialog for each case from a factory: one scripts the file chooser behind a
 * Browse button, the other enlarges the window and compares the listed controls with their
 * expected moves.
 */
#include "dialogs/importlibrarydlg.h"
#include "dialogs/importlibraryrules.h"
#include "dialogs/mergelibrarydlg.h"
#include "dialogs/mergelibraryrules.h"
#include "importlibraryfileprompt.h"
#include "shell/programicon.h"
#include "support/iconpixels.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

template <class W>
W* ImpdlgControl(const QWidget& dialog, int controlId)
{
    // Controls carry the object name "ctl" plus their number, so number 7 is looked up as "ctl7".
    // A child of that name but of another widget type is not found either.
    W* control = dialog.findChild<W*>(QStringLiteral("ctl%1").arg(controlId));
    // A fatal assertion cannot stand in a function that returns a value, so a missing control is
    // reported here with its number and null is returned.
    EXPECT_NE(control, nullptr) << "control " << controlId;
    return control;
}

void ImpdlgShow(QDialog& dialog)
{
    dialog.show();
    // A failed wait leaves just this helper: the calling test records the failure and runs on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}

void ImpdlgType(const QWidget& dialog, int editId, const QString& text)
{
    // The keys go in at the cursor and clear nothing, so the edit ends up with exactly this text
    // only if it was empty before.
    QTest::keyClicks(ImpdlgControl<QLineEdit>(dialog, editId), text);
}

void ImpdlgClick(const QWidget& dialog, int controlId)
{
    // Looking for the common button base lets one helper press push buttons and tick check boxes.
    QTest::mouseClick(ImpdlgControl<QAbstractButton>(dialog, controlId), Qt::LeftButton);
}

// Neither dialog is shown here: texts, icons and the default button have to be in place once the
// constructor returns. Both dialogs use the same numbers for the library label, Browse, OK and
// Cancel.
TEST(ImportLibraryDialog, ShowsItsTextsAndStartsEmpty)
{
    CImport121Library import;
    CMergeLibrary merge;

    EXPECT_EQ(import.windowTitle(), QStringLiteral("Import 12.1 Class Library"));
    EXPECT_TRUE(vxtest::SameIcon(import.windowIcon(), ProgramIcon()));
    EXPECT_TRUE(vxtest::SameIcon(merge.windowIcon(), ProgramIcon()));
    EXPECT_EQ(ImpdlgControl<QLabel>(import, kImportLibraryLabel)->text(), QStringLiteral("Class Library:"));
    EXPECT_EQ(ImpdlgControl<QLabel>(import, kImportUomLabel)->text(), QStringLiteral("UOM File:"));
    EXPECT_EQ(ImpdlgControl<QPushButton>(import, kImportLibraryBrowse)->text(), QStringLiteral("Browse..."));
    EXPECT_EQ(ImpdlgControl<QPushButton>(import, kImportUomBrowse)->text(), QStringLiteral("Browse..."));
    EXPECT_TRUE(ImpdlgControl<QPushButton>(import, kImportOk)->isDefault());
    EXPECT_EQ(merge.windowTitle(), QStringLiteral("Merge Library"));
    EXPECT_EQ(ImpdlgControl<QLabel>(merge, kImportLibraryLabel)->text(), QStringLiteral("Class Library:"));
    const QCheckBox* overwrite = ImpdlgControl<QCheckBox>(merge, kMergeOverwrite);
    EXPECT_EQ(overwrite->text(), QStringLiteral("Overwrite existing values e.g. Changes to descriptions etc"));
    // Overwriting starts unticked, so the user has to ask for it.
    EXPECT_FALSE(overwrite->isChecked());
    for (const int edit : {kImportLibraryEdit, kImportUomEdit}) {
        EXPECT_TRUE(ImpdlgControl<QLineEdit>(import, edit)->text().isEmpty());
    }
    EXPECT_TRUE(ImpdlgControl<QLineEdit>(merge, kMergePathEdit)->text().isEmpty());
}

// Nothing is opened or tested: OK hands on the texts exactly as typed, an
// empty units file and blanks included.
TEST(ImportLibraryDialog, OkHandsOnTheTextsAsTyped)
{
    struct Case {
        const wchar_t* library;
        const wchar_t* uom;
    };
    // The second case would come back changed if the dialog trimmed blanks, folded the suffix to
    // lower case, made the path absolute or turned backslashes round. The third shows that OK
    // accepts two empty edits.
    for (const Case& c : {Case{L"/x/a.qcl", L""}, Case{L" rel/My Lib.QCL ", L"units\\old.xml"}, Case{L"", L""}}) {
        CImport121Library dialog;
        ImpdlgShow(dialog);
        ImpdlgType(dialog, kImportLibraryEdit, QString::fromWCharArray(c.library));
        ImpdlgType(dialog, kImportUomEdit, QString::fromWCharArray(c.uom));

        ImpdlgClick(dialog, kImportOk);

        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The choice is read after OK has ended the dialog, so it has to outlast the closing.
        EXPECT_EQ(dialog.GetChoice().libraryPath, c.library);
        EXPECT_EQ(dialog.GetChoice().uomPath, c.uom);
    }
}

// The path's leading blank has to survive here too.
TEST(MergeLibraryDialog, OkHandsOnThePathAsTypedAndTheOverwriteTick)
{
    for (const bool tick : {false, true}) {
        CMergeLibrary dialog;
        ImpdlgShow(dialog);
        ImpdlgType(dialog, kMergePathEdit, QStringLiteral(" /m/Other Library.vxcl"));
        // One click on the unticked box gives true and no click gives false, so both values of the
        // choice are reached.
        if (tick) ImpdlgClick(dialog, kMergeOverwrite);

        ImpdlgClick(dialog, kImportOk);

        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetChoice().path, L" /m/Other Library.vxcl");
        EXPECT_EQ(dialog.GetChoice().overwrite, tick);
    }
}

TEST(ImportLibraryDialog, CancelEndsBothDialogsWithoutAChoice)
{
    CImport121Library import;
    CMergeLibrary merge;
    // One loop can serve both dialogs because they share the QDialog base and the number of the
    // Cancel button.
    for (QDialog* dialog : std::vector<QDialog*>{&import, &merge}) {
        ImpdlgShow(*dialog);
        ImpdlgClick(*dialog, kImportCancel);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
    }
}

// One Browse button: how to make its dialog, the edit it fills and the title, filter and suffix
// its chooser must ask for. A factory is kept because a QDialog cannot be copied into a parameter.
struct ImpdlgBrowseCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    int button;
    int edit;
    LibraryFileBrowse expected;
};

class ImpdlgBrowse : public ::testing::TestWithParam<ImpdlgBrowseCase> {};

// Each Browse asks for an existing file of its kind with the edit's text as the
// proposal; the chosen file replaces the text, a cancelled chooser keeps it.
TEST_P(ImpdlgBrowse, ReplacesTheTextWithTheChosenFileAndKeepsItOnCancel)
{
    const ImpdlgBrowseCase& run = GetParam();
    // Declared before the dialog, so it is still installed as the user prompt while the dialog is
    // destroyed, and puts the previous prompt back afterwards.
    vxtest::FileChoicePrompt prompt;
    // The answers are used up in order: the first click gets a file, the second a cancelled
    // chooser.
    prompt.files = {L"/chosen/New File.ext", std::nullopt};
    const std::unique_ptr<QDialog> dialog = run.make();
    ImpdlgShow(*dialog);
    ImpdlgType(*dialog, run.edit, QStringLiteral("typed/Old.ext"));

    ImpdlgClick(*dialog, run.button);
    EXPECT_EQ(ImpdlgControl<QLineEdit>(*dialog, run.edit)->text(), QStringLiteral("/chosen/New File.ext"));
    ImpdlgClick(*dialog, run.button);
    EXPECT_EQ(ImpdlgControl<QLineEdit>(*dialog, run.edit)->text(), QStringLiteral("/chosen/New File.ext"));

    // Fatal, because the entries are indexed below.
    ASSERT_EQ(prompt.seen.size(), 2u);
    const vxtest::SeenFileChoice& first = prompt.seen[0];
    EXPECT_EQ(first.title, run.expected.title);
    EXPECT_EQ(first.filter, run.expected.filter);
    EXPECT_EQ(first.defaultSuffix, run.expected.defaultSuffix);
    EXPECT_EQ(first.fileName, L"typed/Old.ext");
    EXPECT_FALSE(first.mayNotExist);
    // The second chooser proposes the file chosen first, which shows that the proposal is read
    // from the edit at each click.
    EXPECT_EQ(prompt.seen[1].fileName, L"/chosen/New File.ext");
    EXPECT_TRUE(dialog->isVisible()) << "Browse does not end the dialog";
}

// The import dialog appears twice, once for each button, so a button wired to the other one's edit
// or filter fails its case. The last argument names each case in the test output.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ImpdlgBrowse,
    ::testing::Values(
        ImpdlgBrowseCase{"ImportLibrary", [] { return std::make_unique<CImport121Library>(); }, kImportLibraryBrowse,
                         kImportLibraryEdit,
                         {L"Select 12.1 Class Library", L"12.1 Class Libraries (*.qcl)", L"qcl"}},
        ImpdlgBrowseCase{"ImportUom", [] { return std::make_unique<CImport121Library>(); }, kImportUomBrowse,
                         kImportUomEdit, {L"Select 12.1 UOM Definitions", L"12.1 UOM Definitions (*.xml)", L"xml"}},
        ImpdlgBrowseCase{"Merge", [] { return std::make_unique<CMergeLibrary>(); }, kImportLibraryBrowse,
                         kMergePathEdit, {L"Select Class Library", L"Class Libraries (*.vxcl)", L"vxcl"}}),
    [](const auto& info) { return std::string(info.param.name); });

// How a control moves when its dialog grows by dx and dy.
enum class ImpdlgMove { Stays, Stretches, MovesRight, FollowsBottom };

// A dialog with the move expected of each listed control, by number.
struct ImpdlgResizeCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    std::map<int, ImpdlgMove> controls;
};

class ImpdlgResize : public ::testing::TestWithParam<ImpdlgResizeCase> {};

// Places are taken before showing, after showing and after growing, so a wrong start is told apart
// from a wrong move.
TEST_P(ImpdlgResize, LabelsStayPathsStretchBrowseAndTickMoveRightButtonsFollowTheBottom)
{
    const ImpdlgResizeCase& run = GetParam();
    const std::unique_ptr<QDialog> dialog = run.make();
    std::map<int, QRect> before;
    for (const auto& [id, move] : run.controls) before[id] = ImpdlgControl<QWidget>(*dialog, id)->geometry();
    const QSize initial = dialog->size();
    ImpdlgShow(*dialog);
    QApplication::processEvents();
    // Shown, the window gains its frame, which moves nothing.
    for (const auto& [id, move] : run.controls) EXPECT_EQ(ImpdlgControl<QWidget>(*dialog, id)->geometry(), before[id]);
    // Fatal, because the growth below is reckoned from the initial size.
    ASSERT_EQ(dialog->size(), initial);
    // The two amounts differ, so a control that followed the wrong direction cannot pass by
    // chance.
    constexpr int dx = 100;
    constexpr int dy = 40;

    dialog->resize(initial.width() + dx, initial.height() + dy);
    QWidget* okButton = ImpdlgControl<QWidget>(*dialog, kImportOk);
    // The resize may take effect only once events have run. OK moving down by dy is the sign that
    // the controls have been placed anew, so nothing is compared before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return okButton->y() == before[kImportOk].y() + dy; }, 2000));

    for (const auto& [id, move] : run.controls) {
        const QRect was = before[id];
        const QRect now = ImpdlgControl<QWidget>(*dialog, id)->geometry();
        switch (move) {
        case ImpdlgMove::Stays: EXPECT_EQ(now, was) << id; break;
        // Moving just the right edge by dx means that left, top and height stay: an edit 200 wide
        // becomes 300 wide.
        case ImpdlgMove::Stretches: EXPECT_EQ(now, was.adjusted(0, 0, dx, 0)) << id; break;
        case ImpdlgMove::MovesRight: EXPECT_EQ(now, was.translated(dx, 0)) << id; break;
        case ImpdlgMove::FollowsBottom: {
            EXPECT_EQ(now.size(), was.size()) << id;
            EXPECT_EQ(now.y(), was.y() + dy) << id;
            // The horizontal place scales with the width, truncated.
            const double factor = static_cast<double>(initial.width() + dx) / initial.width();
            // For example, in a dialog 400 wide the factor is 500 / 400 = 1.25, so a button at x =
            // 101 goes to 126.25, cut to 126. Rounding up instead would miss by one pixel in some
            // cases.
            EXPECT_EQ(now.x(), static_cast<int>(was.x() * factor)) << id;
            break;
        }
        }
    }
}

// Each list has to include kImportOk, since the wait in the test reads that button's earlier place
// from the map, and a number not in it would yield an empty rectangle.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ImpdlgResize,
    ::testing::Values(ImpdlgResizeCase{"Import",
                                       [] { return std::make_unique<CImport121Library>(); },
                                       {{kImportLibraryLabel, ImpdlgMove::Stays},
                                        {kImportUomLabel, ImpdlgMove::Stays},
                                        {kImportLibraryEdit, ImpdlgMove::Stretches},
                                        {kImportUomEdit, ImpdlgMove::Stretches},
                                        {kImportLibraryBrowse, ImpdlgMove::MovesRight},
                                        {kImportUomBrowse, ImpdlgMove::MovesRight},
                                        {kImportOk, ImpdlgMove::FollowsBottom},
                                        {kImportCancel, ImpdlgMove::FollowsBottom}}},
                      ImpdlgResizeCase{"Merge",
                                       [] { return std::make_unique<CMergeLibrary>(); },
                                       {{kImportLibraryLabel, ImpdlgMove::Stays},
                                        {kMergePathEdit, ImpdlgMove::Stretches},
                                        {kImportLibraryBrowse, ImpdlgMove::MovesRight},
                                        {kMergeOverwrite, ImpdlgMove::MovesRight},
                                        {kImportOk, ImpdlgMove::FollowsBottom},
                                        {kImportCancel, ImpdlgMove::FollowsBottom}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
