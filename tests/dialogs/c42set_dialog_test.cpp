/*
 * Drives the comparison settings dialog through its widgets and checks three outcomes: the paths
 * it hands back, the history left in the settings, and the errors shown. A test first seeds the
 * history, then opens the dialog, acts on its controls and presses OK or Cancel. Stored values are
 * looked up through a second QSettings object on the same file, not through the one the dialog was
 * given. Tests that need settings of another kind, or a new dialog per case, build a local dialog
 * and leave the fixture's own unopened.
 */
#include "c42set_fixture.h"
#include "dialogcontrols.h"
#include "importlibraryfileprompt.h"

#include "classstore/loadfixture.h"
#include "dialogs/comparisonsettingsdlg/comparisonsettingsdlg.h"
#include "dialogs/comparisonsettingsdlg/comparisonsettingslayout.h"
#include "shell/programicon.h"
#include "support/iconpixels.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using c42settest::HistorySettings;
using c42settest::kComparedGroup;
using c42settest::kComparisonGroup;
using c42settest::kMappingGroup;
using c42settest::Letters;
using dlgtest::ClickControl;
using dlgtest::RequireControl;

// The dialog over the test's own settings, shown as the user sees it, with
// every error it shows recorded.
class C42SetDialog : public ::testing::Test {
protected:
    // The history has to be seeded before this call for the dialog to open with it. The reference
    // stays good until the next call, which replaces the dialog, or until the test ends.
    CComparisonSettingsDlg& Open()
    {
        dialog_ = std::make_unique<CComparisonSettingsDlg>(history.Settings(), kComparisonGroup);
        dialog_->show();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
        return *dialog_;
    }

    // Dereferences dialog_ unchecked, so Open() must come first; the same goes for Type and
    // Listed, which reach their field through here.
    QComboBox& Combo(int id) { return RequireControl<QComboBox>(*dialog_, id); }

    // Types the text over the field's, as a user would.
    void Type(int id, const QString& text)
    {
        // Null when the combo box is not editable. The assertion then leaves only this helper; the
        // calling test runs on with the failure recorded.
        QLineEdit* edit = Combo(id).lineEdit();
        ASSERT_NE(edit, nullptr);
        // Selecting all and pressing Delete empties the field first, so the typed text replaces
        // the old path instead of being inserted into it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // The rows of the drop-down list from the top. Text that was only typed into the field is not
    // among them.
    std::vector<QString> Listed(int id)
    {
        std::vector<QString> paths;
        for (int row = 0; row < Combo(id).count(); ++row) paths.push_back(Combo(id).itemText(row));
        return paths;
    }

    // A missing count comes back as an empty string, so comparing with "1" also fails when nothing
    // was written.
    QString SavedCount(const QString& group)
    {
        return history.Saved(group + QStringLiteral("/NumberOfFiles")).toString();
    }

    // These three are declared before dialog_ and so outlive it: members are destroyed in reverse
    // order, and the dialog works on the QSettings inside history by reference.
    HistorySettings history;
    vxtest::RecordingErrorDisplay errors;
    // Its files member holds the answers to coming Browse clicks in order, with nullopt for a
    // cancelled choice; seen records what each prompt asked for.
    vxtest::FileChoicePrompt files;

private:
    std::unique_ptr<CComparisonSettingsDlg> dialog_;
};

TEST_F(C42SetDialog, FirstUseRemembersEachTypedPathUnderItsOwnKey)
{
    CComparisonSettingsDlg& dialog = Open();
    // With no stored history the list starts empty, so the counts of 1 checked below come from the
    // typed paths alone.
    EXPECT_EQ(Combo(kComparisonCompareTo).count(), 0);
    Type(kComparisonCompareTo, QStringLiteral("/work/Plant.vxcl"));
    Type(kComparisonMappings, QStringLiteral("/work/map.txt"));
    ClickControl(dialog, kComparisonOk);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetComparisonPath(), L"/work/Plant.vxcl");
    EXPECT_EQ(dialog.GetMappingPath(), L"/work/map.txt");
    // The keys are spelled out here instead of being built from the fixture's constants, so a slip
    // in those constants cannot make the test agree with itself.
    EXPECT_EQ(history.Saved(QStringLiteral("38.0/VXBXR/FileComparisonSettings/ComparedFiles/NumberOfFiles")),
              QVariant(QStringLiteral("1")));
    EXPECT_EQ(history.Saved(QStringLiteral("38.0/VXBXR/FileComparisonSettings/ComparedFiles/0/FilePath")),
              QVariant(QStringLiteral("/work/Plant.vxcl")));
    EXPECT_EQ(history.Saved(QStringLiteral("38.0/VXBXR/FileComparisonSettings/MappingFiles/NumberOfFiles")),
              QVariant(QStringLiteral("1")));
    EXPECT_EQ(history.Saved(QStringLiteral("38.0/VXBXR/FileComparisonSettings/MappingFiles/0/FilePath")),
              QVariant(QStringLiteral("/work/map.txt")));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(C42SetDialog, OpensWithTheRememberedPathsTheLastUsedShown)
{
    history.Remember(kComparedGroup, Letters("abc"));
    history.Remember(kMappingGroup, {QStringLiteral("/m/one.txt")});
    const CComparisonSettingsDlg& dialog = Open();
    EXPECT_EQ(Listed(kComparisonCompareTo), Letters("abc"));
    // Row 0 is the path used last, and it is what the field shows on opening.
    EXPECT_EQ(Combo(kComparisonCompareTo).currentText(), QStringLiteral("/lib/a.vxcl"));
    EXPECT_EQ(Combo(kComparisonMappings).currentText(), QStringLiteral("/m/one.txt"));
    EXPECT_TRUE(vxtest::SameIcon(dialog.windowIcon(), ProgramIcon()));
}

TEST_F(C42SetDialog, TheChosenPathMovesToTheTopAndTheOnesBelowItStay)
{
    history.Remember(kComparedGroup, Letters("abcde"));
    CComparisonSettingsDlg& dialog = Open();
    // Setting the index also puts that row's text into the field, so selection and text agree, as
    // after a pick from the list.
    Combo(kComparisonCompareTo).setCurrentIndex(2);
    ClickControl(dialog, kComparisonOk);

    EXPECT_EQ(dialog.GetComparisonPath(), L"/lib/c.vxcl");
    EXPECT_EQ(SavedCount(kComparedGroup), QStringLiteral("5"));
    // Row 2 of a b c d e is c: it goes to the front, a and b each move down one, d and e keep
    // their places, and the count stays 5.
    EXPECT_EQ(history.SavedPaths(kComparedGroup, 5), Letters("cabde"));
    // The untouched field is remembered too: an empty entry at the top.
    EXPECT_EQ(SavedCount(kMappingGroup), QStringLiteral("1"));
    EXPECT_EQ(history.SavedPaths(kMappingGroup, 1), std::vector<QString>{QString()});
}

TEST_F(C42SetDialog, BrowseAsksForAnExistingFileOfTheFieldsKind)
{
    // One answer per click: a library, a cancelled prompt, then a mapping file. The first two go
    // to the compare-to field and the third to the mappings.
    files.files = {std::wstring(L"/lib/new.vxcl"), std::nullopt, std::wstring(L"/m/new.txt")};
    CComparisonSettingsDlg& dialog = Open();
    ClickControl(dialog, kComparisonCompareToBrowse);
    ClickControl(dialog, kComparisonCompareToBrowse);
    ClickControl(dialog, kComparisonMappingsBrowse);

    // Fatal, because the checks below index into the list.
    ASSERT_EQ(files.seen.size(), 3U);
    for (const vxtest::SeenFileChoice& seen : files.seen) {
        EXPECT_EQ(seen.title, L"Browse");
        EXPECT_FALSE(seen.mayNotExist);
    }
    EXPECT_EQ(files.seen[0].filter, L"Class Libraries (*.vxcl *.VXCL);;Class Stores (*.vxcs *.VXCS);;All Files (*)");
    EXPECT_EQ(files.seen[2].filter, L"Mapping Files (*.txt *.TXT)");
    // A cancelled choice leaves the list as it was.
    EXPECT_EQ(Listed(kComparisonCompareTo), std::vector<QString>{QStringLiteral("/lib/new.vxcl")});
    EXPECT_EQ(Combo(kComparisonMappings).currentText(), QStringLiteral("/m/new.txt"));
}

// Browsing adds a row without looking for an equal one, unlike a typed path, which is matched
// against the remembered paths on OK.
TEST_F(C42SetDialog, AFileBrowsedTwiceIsListedTwice)
{
    files.files = {std::wstring(L"/lib/x.vxcl"), std::wstring(L"/lib/x.vxcl")};
    CComparisonSettingsDlg& dialog = Open();
    ClickControl(dialog, kComparisonCompareToBrowse);
    ClickControl(dialog, kComparisonCompareToBrowse);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(Listed(kComparisonCompareTo),
              (std::vector<QString>{QStringLiteral("/lib/x.vxcl"), QStringLiteral("/lib/x.vxcl")}));
}

// Ten remembered and one browsed make eleven: ten are written, and a chosen
// eleventh is written first rather than lost.
TEST_F(C42SetDialog, ElevenEntriesWriteTheFirstTenWithTheChosenOneFirst)
{
    struct Case {
        const char* name;
        int chosenRow;
        std::vector<QString> written;
    };
    // After browsing, the rows are x, a to j. Choosing row 0 writes x and a to i, so j drops out.
    // Choosing row 10 moves j to the front, followed by x and a to h, so i drops out instead.
    const std::vector<Case> cases{
        {"the browsed file", 0, Letters("xabcdefghi")},
        {"the eleventh", 10, Letters("jxabcdefgh")},
    };
    for (const Case& c : cases) {
        // New settings and a new dialog for each case, so that the list written by the first does
        // not become the history of the second.
        HistorySettings fresh;
        fresh.Remember(kComparedGroup, Letters("abcdefghij"));
        files.files = {std::wstring(L"/lib/x.vxcl")};
        CComparisonSettingsDlg dialog(fresh.Settings(), kComparisonGroup);
        dialog.show();
        ClickControl(dialog, kComparisonCompareToBrowse);
        auto& combo = RequireControl<QComboBox>(dialog, kComparisonCompareTo);
        // The list on screen may exceed ten; the limit applies only to what is written. Row 10
        // must exist for the second case to select it.
        ASSERT_EQ(combo.count(), 11) << c.name;
        combo.setCurrentIndex(c.chosenRow);
        ClickControl(dialog, kComparisonOk);
        EXPECT_EQ(fresh.Saved(kComparedGroup + QStringLiteral("/NumberOfFiles")).toString(), QStringLiteral("10"))
            << c.name;
        EXPECT_EQ(fresh.SavedPaths(kComparedGroup, 10), c.written) << c.name;
    }
}

TEST_F(C42SetDialog, ABrokenEntryIsShownAndTheDialogOpensWithTheEntriesBeforeIt)
{
    history.Remember(kComparedGroup, Letters("abcd"));
    history.Remember(kMappingGroup, {QStringLiteral("/m/one.txt")});
    // The count still says 4, so entry 2 is expected and found missing. Entry 3 stays intact in
    // the settings, yet is not listed either.
    history.Settings().remove(kComparedGroup + QStringLiteral("/2/FilePath"));
    CComparisonSettingsDlg& dialog = Open();

    ASSERT_EQ(errors.shown.size(), 1U);
    // The message counts entries from zero, as the keys do: file 2 is the third path, c.
    EXPECT_NE(errors.shown[0].find(L"The remembered file 2 of 38.0/VXBXR/FileComparisonSettings/ComparedFiles could "
                                   L"not be read"),
              std::wstring::npos)
        << std::string(errors.shown[0].begin(), errors.shown[0].end());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Listed(kComparisonCompareTo), Letters("ab"));
    EXPECT_EQ(Combo(kComparisonCompareTo).currentIndex(), 0);
    // The other list is whole, so that OK keeps what it remembers.
    EXPECT_EQ(Listed(kComparisonMappings), std::vector<QString>{QStringLiteral("/m/one.txt")});
}

// Pressing OK with nothing typed is accepted, not refused: the caller gets an empty path, and one
// empty entry is stored.
TEST_F(C42SetDialog, AnEmptyCompareToIsRememberedAndGivesNoPath)
{
    CComparisonSettingsDlg& dialog = Open();
    ClickControl(dialog, kComparisonOk);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.GetComparisonPath().empty());
    EXPECT_EQ(SavedCount(kComparedGroup), QStringLiteral("1"));
    // An absent key would give an invalid QVariant, which does not equal one holding an empty
    // string, so this shows that entry 0 was really written.
    EXPECT_EQ(history.Saved(kComparedGroup + QStringLiteral("/0/FilePath")), QVariant(QString()));
}

// A typed path is another file unless it is a remembered one exactly: the
// beginning of one, or one in another case, goes to the top as typed.
TEST_F(C42SetDialog, ATypedPathMatchesOnlyARememberedPathEqualInCase)
{
    // The typed path differs from the second entry only in case, and without regard to case it is
    // also the beginning of the first. A looser match would pick one of them and leave the count
    // at 2.
    history.Remember(kComparedGroup, {QStringLiteral("/d/lib.vxcl.bak"), QStringLiteral("/d/lib.vxcl")});
    CComparisonSettingsDlg& dialog = Open();
    Type(kComparisonCompareTo, QStringLiteral("/d/Lib.vxcl"));
    ClickControl(dialog, kComparisonOk);

    EXPECT_EQ(dialog.GetComparisonPath(), L"/d/Lib.vxcl");
    EXPECT_EQ(SavedCount(kComparedGroup), QStringLiteral("3"));
    EXPECT_EQ(history.SavedPaths(kComparedGroup, 3), (std::vector<QString>{QStringLiteral("/d/Lib.vxcl"),
                                                                           QStringLiteral("/d/lib.vxcl.bak"),
                                                                           QStringLiteral("/d/lib.vxcl")}));
}

TEST_F(C42SetDialog, ATypedRememberedPathMovesToTheTop)
{
    history.Remember(kComparedGroup, Letters("abc"));
    CComparisonSettingsDlg& dialog = Open();
    // Row 0 is still the selection when b is typed, so the match comes from the text. The entry
    // moves up instead of being added again, and the count stays 3.
    Type(kComparisonCompareTo, QStringLiteral("/lib/b.vxcl"));
    ClickControl(dialog, kComparisonOk);
    EXPECT_EQ(SavedCount(kComparedGroup), QStringLiteral("3"));
    EXPECT_EQ(history.SavedPaths(kComparedGroup, 3), Letters("bac"));
}

TEST_F(C42SetDialog, CancelWritesNothing)
{
    history.Remember(kComparedGroup, Letters("abc"));
    CComparisonSettingsDlg& dialog = Open();
    Combo(kComparisonCompareTo).setCurrentIndex(2);
    ClickControl(dialog, kComparisonCancel);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(history.SavedPaths(kComparedGroup, 3), Letters("abc"));
    // Even an untouched field gets an empty entry on OK, so a missing mapping count shows that
    // Cancel skipped that list too.
    EXPECT_FALSE(history.Saved(kMappingGroup + QStringLiteral("/NumberOfFiles")).isValid());
}

// The dialog has ended with OK: the failure is shown once, the writing stops,
// and the caller still gets the path to compare with.
TEST_F(C42SetDialog, SettingsThatCannotBeSavedAreShownAndThePathStillGiven)
{
    vxtest::ScopedTempFolder folder;
    const QString taken = QString::fromStdString(folder.File("taken.ini"));
    // A folder now occupies the path of the ini file, so QSettings cannot save there.
    ASSERT_TRUE(QDir().mkdir(taken));
    QSettings unsaveable(taken, QSettings::IniFormat);
    CComparisonSettingsDlg dialog(unsaveable, kComparisonGroup);
    dialog.show();
    QTest::keyClicks(RequireControl<QComboBox>(dialog, kComparisonCompareTo).lineEdit(),
                     QStringLiteral("/lib/a.vxcl"));
    ClickControl(dialog, kComparisonOk);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetComparisonPath(), L"/lib/a.vxcl");
    // Both lists would fail to save here. A single error, naming ComparedFiles, shows that this
    // list is written first and the mappings are not tried after it.
    ASSERT_EQ(errors.shown.size(), 1U);
    EXPECT_NE(errors.shown[0].find(
                  L"Unable to write the comparison file settings 38.0/VXBXR/FileComparisonSettings/ComparedFiles"),
              std::wstring::npos);
}

TEST_F(C42SetDialog, TheFieldsKeepTypedTextAndCompleteNothing)
{
    history.Remember(kComparedGroup, Letters("a"));
    Open();
    for (const int id : {kComparisonCompareTo, kComparisonMappings}) {
        QComboBox& combo = Combo(id);
        EXPECT_TRUE(combo.isEditable()) << id;
        // By default an editable QComboBox adds the typed text as a row on Return and completes it
        // from its rows. Either would turn an unfinished path into something the user did not
        // enter.
        EXPECT_EQ(combo.insertPolicy(), QComboBox::NoInsert) << id;
        EXPECT_EQ(combo.completer(), nullptr) << id;
    }
    // The beginning of the remembered /lib/a.vxcl, which a completer could have extended; it must
    // stay as typed, with the list still at one row.
    Type(kComparisonCompareTo, QStringLiteral("/lib/"));
    QTest::keyClick(Combo(kComparisonCompareTo).lineEdit(), Qt::Key_Return);
    EXPECT_EQ(Combo(kComparisonCompareTo).currentText(), QStringLiteral("/lib/"));
    EXPECT_EQ(Combo(kComparisonCompareTo).count(), 1);
}

TEST_F(C42SetDialog, GrowsOnlyInWidthWithThePathsStretching)
{
    CComparisonSettingsDlg& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Comparison File Settings"));
    EXPECT_TRUE(dialog.isSizeGripEnabled());
    EXPECT_EQ(RequireControl<QLabel>(dialog, kComparisonMappingsLabel).text(), QStringLiteral("Using Mappings:"));
    EXPECT_FALSE(RequireControl<QLabel>(dialog, kComparisonIcon).pixmap().isNull());
    const QSize opened = dialog.size();
    const QRect combo = Combo(kComparisonCompareTo).geometry();
    const QRect browse = RequireControl<QPushButton>(dialog, kComparisonCompareToBrowse).geometry();
    const QRect ok = RequireControl<QPushButton>(dialog, kComparisonOk).geometry();

    dialog.resize(opened.width() + 100, opened.height() + 80);
    // Lets the pending resize and layout events run before the geometry is read.
    QTest::qWait(20);
    EXPECT_EQ(dialog.size(), QSize(opened.width() + 100, opened.height()));
    // The 100 extra pixels go to the combo box, whose left edge stays put, while the buttons keep
    // their size and move right. The 80 asked for in height are refused.
    EXPECT_EQ(Combo(kComparisonCompareTo).geometry(), combo.adjusted(0, 0, 100, 0));
    EXPECT_EQ(RequireControl<QPushButton>(dialog, kComparisonCompareToBrowse).geometry(), browse.translated(100, 0));
    EXPECT_EQ(RequireControl<QPushButton>(dialog, kComparisonOk).geometry(), ok.translated(100, 0));

    // The opening size is also the minimum: asking for 50 less in width and 20 less in height
    // gives that size back.
    dialog.resize(opened.width() - 50, opened.height() - 20);
    EXPECT_EQ(dialog.size(), opened);
}

} // namespace
