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

constexpr int kOkId = 1;
constexpr int kCancelId = 2;
constexpr int kLabelId = 1140;
constexpr int kMappingFileId = 1148;
constexpr int kBrowseId = 1156;
constexpr int kIconId = 1091;

// A user who answers the file chooser from a script and notes what it was asked.
class BrowsePrompt final : public IUserPrompt {
public:
    BrowsePrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~BrowsePrompt() { UserPromptRegistry::Install(previous_); }
    BrowsePrompt(const BrowsePrompt&) = delete;
    BrowsePrompt& operator=(const BrowsePrompt&) = delete;

    void Notify(std::wstring_view) override {}
    bool AskYesNo(std::wstring_view, bool answer) override { return answer; }
    std::optional<std::wstring> ChooseFileToOpen(const FileChoice& choice) override
    {
        asked.push_back({std::wstring(choice.title), std::wstring(choice.filter), std::wstring(choice.fileName)});
        return answer;
    }

    struct Asked {
        std::wstring title;
        std::wstring filter;
        std::wstring fileName;
    };
    std::vector<Asked> asked;
    std::optional<std::wstring> answer;

private:
    IUserPrompt* previous_;
};

COMRevision ExistingRevision()
{
    COMRevision revision;
    revision.Label = OwnedString(L"R1");
    revision.Name = OwnedString(L"First issue");
    revision.MappingFile = OwnedString(L"/maps/old.txt");
    return revision;
}

TEST(RevisionDetails, WidenedTheButtonsAndTheIconKeepToTheCornerAndTheFieldsScale)
{
    COMRevision revision = ExistingRevision();
    CRevisionDetailsDlg dialog(revision, false, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    std::vector<QRect> before;
    for (const int id : {kOkId, kCancelId, kIconId}) before.push_back(ControlOf<QWidget>(dialog, id)->geometry());
    const QRect labelBefore = ControlOf<QWidget>(dialog, kLabelId)->geometry();

    dialog.resize(dialog.width() + 100, dialog.height() + 40);
    auto* ok = ControlOf<QWidget>(dialog, kOkId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok->geometry() == before[0].translated(100, 40); }, 2000))
        << ok->geometry().x() << ',' << ok->geometry().y();
    EXPECT_EQ(ControlOf<QWidget>(dialog, kCancelId)->geometry(), before[1].translated(100, 40));
    EXPECT_EQ(ControlOf<QWidget>(dialog, kIconId)->geometry(), before[2].translated(100, 40));
    EXPECT_GT(ControlOf<QWidget>(dialog, kLabelId)->width(), labelBefore.width());
}

TEST(RevisionDetails, BrowsePutsTheChosenFileIntoTheMappingFileField)
{
    BrowsePrompt prompt;
    COMRevision revision = ExistingRevision();
    CRevisionDetailsDlg dialog(revision, false, true);
    dialog.show();

    QTest::mouseClick(ControlOf<QPushButton>(dialog, kBrowseId), Qt::LeftButton);
    EXPECT_EQ(ControlOf<QLineEdit>(dialog, kMappingFileId)->text(), QStringLiteral("/maps/old.txt")) << "cancelled";
    prompt.answer = L"/maps/new.txt";
    QTest::mouseClick(ControlOf<QPushButton>(dialog, kBrowseId), Qt::LeftButton);
    EXPECT_EQ(ControlOf<QLineEdit>(dialog, kMappingFileId)->text(), QStringLiteral("/maps/new.txt"));

    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].title, L"Browse");
    EXPECT_EQ(prompt.asked[0].filter, L"Text Files (*.txt);;All Files (*)");
    EXPECT_EQ(prompt.asked[0].fileName, L"/maps/old.txt");
    EXPECT_EQ(revision.MappingFile.view(), L"/maps/old.txt") << "the revision changes on OK only";
    QTest::mouseClick(ControlOf<QPushButton>(dialog, kOkId), Qt::LeftButton);
    EXPECT_EQ(revision.MappingFile.view(), L"/maps/new.txt");
    EXPECT_EQ(revision.Label.view(), L"R1");
}

TEST(RevisionDetails, ADialogThatMayNotWriteChangesNothing)
{
    COMRevision revision = ExistingRevision();
    CRevisionDetailsDlg dialog(revision, false, false);
    dialog.show();
    for (const int id : {kLabelId, 1153, 1151, 1142, kMappingFileId, kBrowseId, kOkId}) {
        EXPECT_FALSE(ControlOf<QWidget>(dialog, id)->isEnabled()) << id;
    }
    EXPECT_TRUE(ControlOf<QWidget>(dialog, kCancelId)->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "Enter does not pass a disabled OK";
    EXPECT_EQ(ControlOf<QLineEdit>(dialog, 1153)->text(), QStringLiteral("First issue"));
}

TEST(RevisionDetails, ANewRevisionIsConfirmedOnlyWithALabel)
{
    COMRevision revision;
    CRevisionDetailsDlg dialog(revision, true, true);
    dialog.show();
    auto* ok = ControlOf<QPushButton>(dialog, kOkId);
    auto* label = ControlOf<QLineEdit>(dialog, kLabelId);
    EXPECT_FALSE(label->isReadOnly());
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(label, QStringLiteral("R"));
    EXPECT_TRUE(ok->isEnabled());
    QTest::keyClick(label, Qt::Key_Backspace);
    EXPECT_FALSE(ok->isEnabled());
}

} // namespace
