#include "mainframemenustestsupport.h"

#include "fakeitemviews.h"

#include "app/frame/childframe.h"
#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/workspacebar.h"
#include "shell/itemhandlelookup.h"
#include "classstore/newlibraryparameters.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"

#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using vxtest::MenuSessionTest;
using vxtest::ScopedTempFolder;
using vxtest::StoreFixtureCopy;

// Compares whole texts, so a longer message that merely contains the wanted words does not count.
bool AskedText(const std::vector<std::wstring>& texts, std::wstring_view text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// File New: the dialog makes the library (as the real one does, through the
// store) and its path opens in the pane.
TEST_F(MenuSessionTest, FileNewOpensTheLibraryTheDialogCreated)
{
    ScopedTempFolder folder;
    const std::wstring created = folder.WideFile("Fresh/Fresh.vxcl");
    NewLibraryParameters parameters;
    parameters.Name = L"Fresh";
    parameters.Path = created;
    // The scripted dialog only hands back a path, so the library has to exist on disk before the
    // command opens it.
    ASSERT_EQ(CVXClassStore::CreateLibraryFile(parameters), S_OK);
    // There is one answer for two File New commands: the first takes it, the second finds the
    // queue empty and acts as cancelled.
    dialogs.newLibraries = {created};

    Choose(Cmd::New);

    EXPECT_EQ(dialogs.newLibraryRequests, 1);
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->GetPathName(), created);
    EXPECT_EQ(editor->GetWorkspaceBar().Document(), Document());
    ASSERT_GT(editor->GetWorkspaceBar().Tree().topLevelItemCount(), 0);
    EXPECT_TRUE(editor->GetWorkspaceBar().Tree().topLevelItem(0)->text(0).contains(QStringLiteral("Fresh")));

    // A cancelled dialog leaves no library open.
    Choose(Cmd::New);
    // The library of the first File New was open until now, so null here means that New closes the
    // current library even when its dialog is cancelled.
    EXPECT_EQ(Document(), nullptr);
}

TEST_F(MenuSessionTest, OpenAnEditAndSaveRewriteTheLibrary)
{
    doctest::PumpFiles files;
    prompt.files = {files.Path("Pumps.vxcl")};
    Choose(Cmd::Open);
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(prompt.chosenFilters, std::vector<std::wstring>{L"Class Libraries (*.vxcl);;Class Stores (*.vxcs)"});
    EXPECT_EQ(Document()->GetPathName(), files.Path("Pumps.vxcl"));

    // The edit goes straight into the object model, past any dialog, so the test marks the library
    // modified itself. Save is expected to be available from then on and unavailable again once
    // the file is written.
    COMVXClassLibrary* root = Document()->GetClassStore().GetRootLibrary();
    root->Author = L"Menu Walker";
    root->SetModified(true);
    ASSERT_TRUE(Enabled(Cmd::Save));
    Choose(Cmd::Save);

    EXPECT_FALSE(Enabled(Cmd::Save));
    // Looking into the bytes on disk shows that the edit reached the file; a cleared modified flag
    // alone would not prove that.
    EXPECT_NE(doctest::ReadBytes(files.File("Pumps.vxcl")).find("Menu Walker"), std::string::npos);
    EXPECT_TRUE(errors.shown.empty());
}

// The import and merge tell of their completion only after success; a
// failure shows its error alone.
TEST_F(MenuSessionTest, ImportAndMergeEndWithTheirNoticeOrTheirErrorAlone)
{
    StoreFixtureCopy set{"import_walk"};
    Open(set.WideFile("w/W.vxcl"));

    dialogs.merges = {MergeLibraryChoice{set.WideFile("merge/Other.vxcl"), false}};
    Choose(Cmd::MergeLibrary);
    EXPECT_TRUE(AskedText(prompt.Texts(), L"Merge completed"));
    EXPECT_GT(prompt.waitCursors, 0);

    dialogs.imports = {ImportLibraryChoice{set.WideFile("legacy/Plant.qcl"), set.WideFile("legacy/PlantUnits.xml")}};
    Choose(Cmd::Import121Library);
    EXPECT_TRUE(AskedText(prompt.Texts(), L"Import completed"));
    EXPECT_TRUE(errors.shown.empty());

    // The two successful runs left their completion texts in the record; without this the checks
    // for their absence below would find them.
    prompt.asked.clear();
    dialogs.imports = {ImportLibraryChoice{set.WideFile("bad/Truncated.qcl"), L""}};
    dialogs.merges = {MergeLibraryChoice{set.WideFile("bad/MissingInclude.qcl"), true}};
    Choose(Cmd::Import121Library);
    Choose(Cmd::MergeLibrary);
    // One error for each failed command, as the list was still empty after the two good runs.
    EXPECT_EQ(errors.shown.size(), 2u);
    EXPECT_FALSE(AskedText(prompt.Texts(), L"Import completed"));
    EXPECT_FALSE(AskedText(prompt.Texts(), L"Merge completed"));

    // A cancelled dialog runs nothing.
    Choose(Cmd::MergeLibrary);
    // Three requests are the good merge, the failing one and the cancelled one. The error count
    // stays at 2, so the cancelled request is counted but runs no merge.
    EXPECT_EQ(dialogs.mergeRequests, 3);
    EXPECT_EQ(errors.shown.size(), 2u);
}

TEST_F(MenuSessionTest, CloseAllWindowsClosesTheItemViewsAndKeepsResultsViews)
{
    ScopedTempFolder folder;
    // The test saves at its end, so it opens a copy and leaves the shared fixture file as it was.
    std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/stores/ui_mainframe/Frame.vxcl",
                               folder.File("Frame.vxcl"));
    Open(folder.WideFile("Frame.vxcl"));
    vxtest::FakeItemViews views;
    editor->GetItemViewWindows().SetItemViews(&views);
    CVXClassStore& store = Document()->GetClassStore();
    for (const wchar_t* name : {L"Compressor", L"Pump"}) {
        ASSERT_NE(editor->GetItemViewWindows().OpenItemView(FormView::ClassForm,
                                                             WorkspaceHandleOf(store, store.FindClass(name)), name),
                  nullptr);
    }
    ASSERT_NE(editor->GetItemViewWindows().OpenResultsView(L"Find Results"), nullptr);
    // Two class forms from the loop and one results view make three windows.
    ASSERT_EQ(Frame().GetMdiArea()->subWindowList().size(), 3);

    Choose(Cmd::CloseAllWindows);
    // Objects released with deleteLater wait for an event loop, and none runs here. The pending
    // deletes are delivered by hand so that closed windows have left the MDI area before it is
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QList<QMdiSubWindow*> left = Frame().GetMdiArea()->subWindowList();
    ASSERT_EQ(left.size(), 1);
    // A count of one does not tell which window is left; a non-null results view does.
    EXPECT_NE(editor->GetItemViewWindows().GetResultsView(left.front()), nullptr);
    ASSERT_NE(Document(), nullptr);
    // Closing the windows must leave the library open and usable, so it is modified and saved once
    // more.
    Document()->GetClassStore().GetRootLibrary()->SetModified(true);
    Choose(Cmd::Save);
    EXPECT_FALSE(Document()->IsModified());
}

// Library Properties runs the library's sheet on the root; the Insert menu
// the new item's dialog in the pane's library.
TEST_F(MenuSessionTest, LibraryPropertiesAndTheInsertMenuRunTheirDialogs)
{
    doctest::PumpFiles files;
    Open(files.Path("Pumps.vxcl"));
    Choose(Cmd::LibraryProperties);
    Choose(Cmd::InsertEnumeration);
    // No dialog answers are queued, yet both requests are recorded: the request is noted whether
    // or not the dialog ends with OK.
    ASSERT_EQ(dialogs.itemRequests.size(), 2u);
    EXPECT_EQ(dialogs.itemRequests[0].kind, ItemLibrary);
    EXPECT_FALSE(dialogs.itemRequests[0].item.IsNull());
    EXPECT_EQ(dialogs.itemRequests[1].kind, ItemEnumeration);
    EXPECT_TRUE(dialogs.itemRequests[1].item.IsNull()) << "a new item";
}

TEST_F(MenuSessionTest, TheRecentFilesReopenAndCloseAsksToSaveFirst)
{
    doctest::PumpFiles files;
    StoreFixtureCopy set{"import_walk"};
    // The order matters: W.vxcl is opened last and takes the first place among the recent files,
    // which moves Pumps.vxcl to the second, the "&2 " entry looked for below.
    Open(files.Path("Pumps.vxcl"));
    Open(set.WideFile("w/W.vxcl"));
    QMenu* file = Frame().GetMenu("&File");
    // The menu is never popped up, so its signal is emitted by hand to bring the recent entries up
    // to date before they are read.
    emit file->aboutToShow();
    QAction* pumps = nullptr;
    for (QAction* action : file->actions()) {
        if (action->text() == QStringLiteral("&2 ") + QString::fromStdWString(files.Path("Pumps.vxcl"))) pumps = action;
    }
    ASSERT_NE(pumps, nullptr);
    pumps->trigger();
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->GetPathName(), files.Path("Pumps.vxcl"));

    // Close: a modified library asks first; Cancel keeps it open.
    Document()->SetModifiedFlag(true);
    // Used in order: the first Close gets Cancel and keeps the library, the second gets No and
    // closes it without saving. Both ask the same question, hence two equal texts at the end.
    prompt.answers = {PromptAnswer::Cancel, PromptAnswer::No};
    Choose(Cmd::Close);
    ASSERT_NE(Document(), nullptr);
    Choose(Cmd::Close);
    EXPECT_EQ(Document(), nullptr);
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>(2, L"Save changes to " + files.Path("Pumps.vxcl") + L"?"));
}

TEST_F(MenuSessionTest, TheWindowMenuTilesTheViewsAndListsThem)
{
    // The window is shown so that the MDI viewport has its laid-out size; the tile geometry below
    // is computed from it.
    Frame().show();
    for (const wchar_t* title : {L"One", L"Two"}) {
        ASSERT_NE(editor->GetItemViewWindows().OpenResultsView(title), nullptr);
    }
    ASSERT_TRUE(Enabled(Cmd::TileVertically));
    Choose(Cmd::TileVertically);
    // Creation order makes index 0 "One" and index 1 "Two", whichever window is active.
    const QList<QMdiSubWindow*> windows = Frame().GetMdiArea()->subWindowList(QMdiArea::CreationOrder);
    const QRect area = Frame().GetMdiArea()->viewport()->rect();
    // Tiling vertically puts the windows side by side. The halves use integer division: in an area
    // 801 wide the first window is 400 wide and the second starts at 400.
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    EXPECT_EQ(windows[1]->geometry().left(), area.width() / 2);
    Choose(Cmd::TileHorizontally);
    // Tiling horizontally stacks them: full width and half the height for the first.
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, area.width(), area.height() / 2));

    QMenu* window = Frame().GetMenu("&Window");
    emit window->aboutToShow();
    // The window entries stand at the end of the menu, so the last action belongs to the second
    // window, and triggering it must activate that one.
    QAction* second = window->actions().back();
    EXPECT_TRUE(second->text().startsWith(QStringLiteral("&2 ")));
    second->trigger();
    EXPECT_EQ(Frame().GetMdiArea()->activeSubWindow(), windows[1]);
}

} // namespace

