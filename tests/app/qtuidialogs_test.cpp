#include "app/frame/qtuidialogs.h"

#include "recordinguidialogs.h"

#include <QDir>
#include <QFileDialog>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The folder chooser picks folders only, starting in the folder given.
TEST(QtUiDialogs, FolderChooserShowsFoldersOnly)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    QFileDialog dialog;
    // The configuration is a static step on a dialog that is never run, so its settings can be
    // read back at once.
    QtUiDialogs::ConfigureFolderDialog(dialog, L"Choose Folder", folder.wstring());

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose Folder"));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
    // Canonical paths are compared because the temporary folder may be a symbolic link or be
    // written with a trailing slash.
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(),
              QDir(QString::fromStdWString(folder.wstring())).canonicalPath());
}

// A kind whose dialog was installed runs it; any other kind is not accepted.
TEST(QtUiDialogs, ItemDialogsRunOnlyForInstalledKinds)
{
    QtUiDialogs dialogs;
    std::vector<std::int32_t> ran;
    dialogs.SetItemDialogRunner(1, [&](const ItemDialogRequest& request) {
        ran.push_back(request.kind);
        return ItemDialogResult{true, {7, ItemClass, 8}};
    });

    ItemDialogRequest classRequest;
    classRequest.kind = 1;
    classRequest.superclass = L"Equipment";
    ItemDialogRequest viewRequest;
    viewRequest.kind = 6;
    const ItemDialogResult classResult = dialogs.RunItemDialog(classRequest);
    const ItemDialogResult viewResult = dialogs.RunItemDialog(viewRequest);

    EXPECT_TRUE(classResult.accepted);
    // The item id is the third value of the handle that the runner returned.
    EXPECT_EQ(classResult.created.itemId, 8u);
    // Kind 6 has no runner, so the result is a refusal with a null handle.
    EXPECT_FALSE(viewResult.accepted);
    EXPECT_TRUE(viewResult.created.IsNull());
    EXPECT_EQ(ran, std::vector<std::int32_t>{1});
}

// The recording stand-in answers from its script, then cancels.
TEST(RecordingUiDialogs, AnswersFromTheScriptThenCancels)
{
    vxtest::RecordingUiDialogs dialogs;
    dialogs.folders.push_back(L"/tmp/a");
    dialogs.itemAnswers.push_back([](const ItemDialogRequest&) { return ItemDialogResult{true, {}}; });

    EXPECT_EQ(dialogs.ChooseFolder(L"T", L"/start", nullptr), std::optional<std::wstring>(L"/tmp/a"));
    EXPECT_EQ(dialogs.ChooseFolder(L"T", L"", nullptr), std::nullopt);
    ItemDialogRequest request;
    request.kind = 4;
    EXPECT_TRUE(dialogs.RunItemDialog(request).accepted);
    EXPECT_FALSE(dialogs.RunItemDialog(request).accepted);

    // A request is recorded whether or not an answer was left for it, hence two entries for one
    // scripted answer.
    ASSERT_EQ(dialogs.folderRequests.size(), 2u);
    EXPECT_EQ(dialogs.folderRequests[0].initialFolder, L"/start");
    EXPECT_EQ(dialogs.itemRequests.size(), 2u);
}

} // namespace
