/*
 * Tests the revision details dialog by itself, without a library or a property sheet around it.
 * Each test hands the dialog a local revision and two flags, one for a new revision and one for
 * permission to write, then works its controls by number. Edits stay in the widgets until OK
 * copies them into the revision. The file chooser is replaced by a scripted prompt, which must be
 * installed before Browse is clicked.
 */
#include "dialogs/librarydlgtestsupport.h"

#include "dialogs/revisiondetailsdlg.h"
#include "globalinclude/userpromptregistry.h"
#include "objectmodel/omrevision.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using libdlgtest::ControlOf;

constexpr int kDetailsOkId = 1;
constexpr int kDetailsCancelId = 2;
constexpr int kDetailsLabelId = 1140;
constexpr int kDetailsMappingFileId = 1148;
constexpr int kDetailsBrowseId = 1156;
constexpr int kDetailsIconId = 1091;

// A user who answers the file chooser from a script and notes what it was asked.
class MappingFileBrowsePrompt final : public IUserPrompt {
public:
    // Install hands back the prompt it replaces, and the destructor puts that one back. Prompts
    // therefore have to be destroyed in the reverse order of their creation, or a destroyed one
    // could be reinstalled.
    MappingFileBrowsePrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~MappingFileBrowsePrompt() { UserPromptRegistry::Install(previous_); }
    // A copy would reinstall the earlier prompt from its own destructor while this one is still in
    // use.
    MappingFileBrowsePrompt(const MappingFileBrowsePrompt&) = delete;
    MappingFileBrowsePrompt& operator=(const MappingFileBrowsePrompt&) = delete;

    void Notify(std::wstring_view) override {}
    // The parameter hides the member of the same name, so a yes/no question gets back the value it
    // was asked with, not the scripted file.
    bool AskYesNo(std::wstring_view, bool answer) override { return answer; }
    std::optional<std::wstring> ChooseFileToOpen(const FileChoice& choice) override
    {
        // Copied into strings of its own, so the test can read the question after the chooser call
        // has returned.
        asked.push_back({std::wstring(choice.title), std::wstring(choice.filter), std::wstring(choice.fileName)});
        return answer;
    }

    struct Asked {
        std::wstring title;
        std::wstring filter;
        std::wstring fileName;
    };
    std::vector<Asked> asked;
    // Empty until a test sets it, which stands for a user who cancels the chooser.
    std::optional<std::wstring> answer;

private:
    IUserPrompt* previous_;
};

COMRevision ExistingRevisionForDetails()
{
    COMRevision revision;
    revision.Label = OwnedString(L"R1");
    revision.Name = OwnedString(L"First issue");
    revision.MappingFile = OwnedString(L"/maps/old.txt");
    return revision;
}

TEST(RevisionDetails, WidenedTheButtonsAndTheIconKeepToTheCornerAndTheFieldsScale)
{
    COMRevision revision = ExistingRevisionForDetails();
    CRevisionDetailsDlg dialog(revision, false, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Positions are taken once the window is exposed and before it is resized, in the order OK,
    // Cancel, icon, which the indexes below rely on.
    std::vector<QRect> before;
    for (const int id : {kDetailsOkId, kDetailsCancelId, kDetailsIconId}) {
        before.push_back(ControlOf<QWidget>(dialog, id)->geometry());
    }
    const QRect labelBefore = ControlOf<QWidget>(dialog, kDetailsLabelId)->geometry();

    dialog.resize(dialog.width() + 100, dialog.height() + 40);
    auto* ok = ControlOf<QWidget>(dialog, kDetailsOkId);
    // The new layout may arrive a little after the resize, so the test waits up to two seconds. A
    // translated rectangle keeps its size: the buttons and icon move by 100 and 40 without
    // stretching, whereas the label field grows wider.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok->geometry() == before[0].translated(100, 40); }, 2000))
        << ok->geometry().x() << ',' << ok->geometry().y();
    EXPECT_EQ(ControlOf<QWidget>(dialog, kDetailsCancelId)->geometry(), before[1].translated(100, 40));
    EXPECT_EQ(ControlOf<QWidget>(dialog, kDetailsIconId)->geometry(), before[2].translated(100, 40));
    EXPECT_GT(ControlOf<QWidget>(dialog, kDetailsLabelId)->width(), labelBefore.width());
}

TEST(RevisionDetails, BrowsePutsTheChosenFileIntoTheMappingFileField)
{
    MappingFileBrowsePrompt prompt;
    COMRevision revision = ExistingRevisionForDetails();
    CRevisionDetailsDlg dialog(revision, false, true);
    dialog.show();

    auto* mappingFile = ControlOf<QLineEdit>(dialog, kDetailsMappingFileId);
    // No answer is set yet, so this first click is the cancelled one and must leave the field
    // alone. The second click, after an answer is set, replaces the text.
    QTest::mouseClick(ControlOf<QPushButton>(dialog, kDetailsBrowseId), Qt::LeftButton);
    EXPECT_EQ(mappingFile->text(), QStringLiteral("/maps/old.txt")) << "cancelled";
    prompt.answer = L"/maps/new.txt";
    QTest::mouseClick(ControlOf<QPushButton>(dialog, kDetailsBrowseId), Qt::LeftButton);
    EXPECT_EQ(mappingFile->text(), QStringLiteral("/maps/new.txt"));

    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].title, L"Browse");
    EXPECT_EQ(prompt.asked[0].filter, L"Text Files (*.txt);;All Files (*)");
    EXPECT_EQ(prompt.asked[0].fileName, L"/maps/old.txt");
    EXPECT_EQ(revision.MappingFile.view(), L"/maps/old.txt") << "the revision changes on OK only";
    QTest::mouseClick(ControlOf<QPushButton>(dialog, kDetailsOkId), Qt::LeftButton);
    EXPECT_EQ(revision.MappingFile.view(), L"/maps/new.txt");
    EXPECT_EQ(revision.Label.view(), L"R1");
}

TEST(RevisionDetails, ADialogThatMayNotWriteChangesNothing)
{
    COMRevision revision = ExistingRevisionForDetails();
    CRevisionDetailsDlg dialog(revision, false, false);
    dialog.show();
    for (const int id : {kDetailsLabelId, 1153, 1151, 1142, kDetailsMappingFileId, kDetailsBrowseId, kDetailsOkId}) {
        EXPECT_FALSE(ControlOf<QWidget>(dialog, id)->isEnabled()) << id;
    }
    EXPECT_TRUE(ControlOf<QWidget>(dialog, kDetailsCancelId)->isEnabled());
    // QDialog passes Enter to its default button, which does nothing while disabled, so the dialog
    // must still be open afterwards.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter does not pass a disabled OK";
    EXPECT_EQ(ControlOf<QLineEdit>(dialog, 1153)->text(), QStringLiteral("First issue"));
}

TEST(RevisionDetails, ANewRevisionIsConfirmedOnlyWithALabel)
{
    COMRevision revision;
    CRevisionDetailsDlg dialog(revision, true, true);
    dialog.show();
    auto* ok = ControlOf<QPushButton>(dialog, kDetailsOkId);
    auto* label = ControlOf<QLineEdit>(dialog, kDetailsLabelId);
    EXPECT_FALSE(label->isReadOnly());
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(label, QStringLiteral("R"));
    EXPECT_TRUE(ok->isEnabled());
    // Emptying the field again disables OK, so the rule follows each edit and is not settled by
    // the first character.
    QTest::keyClick(label, Qt::Key_Backspace);
    EXPECT_FALSE(ok->isEnabled());
}

} // namespace
