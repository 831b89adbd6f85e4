/*
 * Drives the comparison tab through the workspace pane: a queued dialog answer supplies the
 * library path, the pane runs a command, and the test reads back the tree, the results text, the
 * comparison store and the enabled commands. A document must be open before a comparison is run.
 * Path, results text, tree and store do not share one lifetime: Clear drops them all, an empty
 * path drops only the path, and a document change drops the tree but keeps the path. A last test,
 * outside the fixture, saves a picture of the tab.
 */
#include "workspace/workspacebarframe.h"

#include "app/fakeresultsview.h"
#include "app/workspace/comparison/differencetree.h"
#include "app/workspace/workspacetabs.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "shell/ownercontextmenu.h"
#include "support/goldentext.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Pump differs in its category and its description: what the comparer finds
// in tests/fixtures/compare/diff, in its sorted order.
const std::wstring kPumpDifferences =
    vxtest::ReadGoldenText(std::string(VX_FIXTURES_DIR) + "/compare/diff/expected.txt");

// The commands that need an earlier comparison. The settings command is left out because it is
// expected to be enabled in every state.
const std::vector<Cmd> kResultCommands = {Cmd::RefreshComparisonResults, Cmd::OpenResultsView,
                                          Cmd::ClearComparisonResults};

// The tab in the real pane and main window, on the working library of the
// comparison fixtures, with the comparison library beside it.
class DifferenceTreeTest : public ::testing::Test, protected vxtest::WorkspaceBarFrame {
protected:
    // Tests work on copies in the frame's own folder, since one of them overwrites the comparison
    // library. The opener is handed over before any command can ask for a results view.
    DifferenceTreeTest()
    {
        for (const char* name : {"Working.vxcl", "Comparison.vxcl", "Malformed.vxcl"}) {
            std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/compare/diff/" + name, folder.File(name));
        }
        bar->SetResultsViewOpener(&opener);
        FollowDocument();
    }

    CVXBXRDifferenceTree& Tab() { return bar->Comparison(); }

    void OpenWorking() { ASSERT_TRUE(document.Open(folder.WideFile("Working.vxcl"))); }

    // The settings dialog answers with the path, then the pane runs the command.
    void CompareWith(std::optional<std::wstring> path)
    {
        // The answer has to be queued before the command runs, because the dialog is asked during
        // Execute. No value stands for Cancel, an empty string for OK without a path.
        dialogs.comparisonPaths.push_back(std::move(path));
        bar->Execute(Cmd::ComparisonSettings);
    }

    // The tab's nodes below the root, written as the results text writes them,
    // with each node's picture index after a '#' when asked for.
    std::wstring ShownText(bool withImages = false)
    {
        // Every node starts with a line break, and each section after the first gets one more,
        // which leaves a blank line between sections. Sections A, with a child c, and B give
        // "\nA\n   c\n\nB". Without a root the text is empty, the same as for a root without
        // children.
        std::wstring text;
        const QTreeWidgetItem* root = Tab().topLevelItem(0);
        if (root == nullptr) return text;
        for (int i = 0; i < root->childCount(); ++i) {
            if (i > 0) text += L"\n";
            AppendShown(*root->child(i), 0, withImages, text);
        }
        return text;
    }

    // Writes the node before its children and appends to the text without clearing it. Each level
    // adds three spaces, so a value at depth 4 is indented by twelve.
    static void AppendShown(const QTreeWidgetItem& node, int depth, bool withImages, std::wstring& text)
    {
        text += L"\n" + std::wstring(static_cast<std::size_t>(depth) * 3, L' ') + node.text(0).toStdWString();
        if (withImages) text += L"#" + std::to_wstring(node.data(0, CVXBXRDifferenceTree::kImageRole).toInt());
        for (int i = 0; i < node.childCount(); ++i) AppendShown(*node.child(i), depth + 1, withImages, text);
    }

    // Each top-level node with its children's texts, as pairs of lines.
    std::vector<std::wstring> TopAndChildren()
    {
        // Goes one level below the top only, with children indented by two spaces. Unlike
        // ShownText it includes the root, so it tells a lone root from an empty tree.
        std::vector<std::wstring> texts;
        for (int i = 0; i < Tab().topLevelItemCount(); ++i) {
            const QTreeWidgetItem* top = Tab().topLevelItem(i);
            texts.push_back(top->text(0).toStdWString());
            for (int j = 0; j < top->childCount(); ++j) texts.push_back(L"  " + top->child(j)->text(0).toStdWString());
        }
        return texts;
    }

    // Checks the three result commands as a group and prints the command's number on failure, as
    // the loop would otherwise hide which one was wrong.
    void ExpectResultCommandsEnabled(bool enabled)
    {
        for (Cmd id : kResultCommands) {
            EXPECT_EQ(bar->IsCommandEnabled(id), enabled) << static_cast<int>(id);
        }
        EXPECT_TRUE(bar->IsCommandEnabled(Cmd::ComparisonSettings));
    }

    // The point is in viewport coordinates and is usable only for a node that is laid out and not
    // inside a collapsed parent.
    QPoint PointOf(const QTreeWidgetItem* node) { return Tab().visualItemRect(node).center(); }

    // The pane holds its address from the constructor on. Tests read the opened views from it and
    // set its flags to make the next opening fail.
    vxtest::FakeResultsViewOpener opener;
};

TEST_F(DifferenceTreeTest, BeforeAnyComparisonTheTabOffersOnlyTheSettings)
{
    EXPECT_EQ(Tab().topLevelItemCount(), 0) << "no document, no tree";
    OpenWorking();
    EXPECT_EQ(TopAndChildren(), (std::vector<std::wstring>{L"Comparison Results", L"  Select a comparison library"}));
    EXPECT_TRUE(Tab().topLevelItem(0)->isExpanded());
    EXPECT_EQ(ShownText(true), L"\nSelect a comparison library#18");
    // With sorting off, the nodes stay in the order in which they were inserted, which the
    // comparisons with the expected text rely on.
    EXPECT_FALSE(Tab().isSortingEnabled());
    ExpectResultCommandsEnabled(false);
    EXPECT_EQ(Tab().ComparisonPath(), L"");
}

TEST_F(DifferenceTreeTest, ComparisonShowsTheCoresTreeInItsOrderAndEnablesTheResultCommands)
{
    OpenWorking();
    CompareWith(folder.WideFile("Comparison.vxcl"));
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(dialogs.comparisonSettingsRequests, 1);
    EXPECT_EQ(Tab().ComparisonPath(), folder.WideFile("Comparison.vxcl"));
    // The nodes and the results text are checked separately against the same expected text. They
    // agree here because no value is long enough to be cut.
    EXPECT_EQ(ShownText(), kPumpDifferences);
    EXPECT_EQ(Tab().ResultsText(), kPumpDifferences);
    ASSERT_EQ(Tab().topLevelItemCount(), 1);
    const QTreeWidgetItem* root = Tab().topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Comparison Results"));
    EXPECT_EQ(root->data(0, CVXBXRDifferenceTree::kImageRole).toInt(), 0);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_FALSE(root->child(0)->isExpanded()) << "the sections stay collapsed";
    // The section, folder, item, message and value pictures.
    const std::wstring pictured = ShownText(true);
    // Each searched line begins with its line break, so the indentation is checked too: three
    // spaces for a folder, six for an item and twelve for a value.
    for (const wchar_t* line : {L"\nInformation Items#18", L"\nWarning Items#17", L"\n   ClassViews#12",
                                L"\n   CompositeViews#9", L"\n      Class Pump#1",
                                L"\n            Working library value: Centrifugal#1"}) {
        EXPECT_NE(pictured.find(line), std::wstring::npos) << line;
    }
    EXPECT_NE(document.GetComparisonStore(), nullptr);
    // The comparison library must be loaded into a store of its own and not into the one being
    // edited.
    EXPECT_NE(document.GetComparisonStore(), &document.GetClassStore());
    ExpectResultCommandsEnabled(true);
}

// A compared description shows its first line, cut to a few hundred
// characters; the results text keeps the whole value.
TEST_F(DifferenceTreeTest, LongDescriptionsShowTheirFirstLineCut)
{
    OpenWorking();
    CCSClass* pump = document.GetClassStore().FindItem<CCSClass>(L"Pump");
    ASSERT_NE(pump, nullptr);
    const std::wstring description = std::wstring(1000, L'w') + L"\r\nSecond line";
    // The new description is never saved, so finding it in the results shows that the comparison
    // uses the open document and not its file.
    ASSERT_EQ(pump->SetDescription(description.c_str()), EditResult::Written);
    CompareWith(folder.WideFile("Comparison.vxcl"));
    // The label takes 23 characters, and with 233 of the description the node text is cut at 256
    // before the dots are added.
    const std::wstring shown = L"Working library value: " + std::wstring(233, L'w') + L"...";
    // The line break after the dots shows that nothing follows them in the node.
    EXPECT_NE(ShownText().find(L"\n            " + shown + L"\n"), std::wstring::npos);
    EXPECT_EQ(ShownText().find(L"Second line"), std::wstring::npos);
    EXPECT_NE(Tab().ResultsText().find(L"Working library value: " + description), std::wstring::npos);
}

// A file that does not load is a failure: its own error, then the
// comparison's, the lone root, no store and nothing to refresh or show.
TEST_F(DifferenceTreeTest, FileThatDoesNotLoadShowsTheErrorsAndOnlyTheRoot)
{
    OpenWorking();
    for (const char* file : {"Missing.vxcl", "Malformed.vxcl"}) {
        SCOPED_TRACE(file);
        // A successful comparison comes first in each pass, so there is a tree, a store and
        // enabled commands for the failure to take away. In the second pass it also shows that the
        // tab recovers from a failed load.
        CompareWith(folder.WideFile("Comparison.vxcl"));
        ExpectResultCommandsEnabled(true);
        // Removes earlier errors so that the count of two below belongs to this load alone.
        errors.shown.clear();
        CompareWith(folder.WideFile(file));
        ASSERT_EQ(errors.shown.size(), 2u);
        EXPECT_EQ(errors.shown.back(), L"Comparison Library file failed to load");
        EXPECT_EQ(TopAndChildren(), std::vector<std::wstring>{L"Comparison Results"});
        EXPECT_EQ(document.GetComparisonStore(), nullptr);
        EXPECT_EQ(Tab().ResultsText(), L"");
        ExpectResultCommandsEnabled(false);
    }
}

TEST_F(DifferenceTreeTest, OpenResultsViewGivesEachNewViewTheText)
{
    OpenWorking();
    CompareWith(folder.WideFile("Comparison.vxcl"));
    bar->Execute(Cmd::OpenResultsView);
    // The second call must open another view and not reuse the first.
    bar->Execute(Cmd::OpenResultsView);
    EXPECT_EQ(opener.openedTitles, (std::vector<std::wstring>{L"ComparisonResults", L"ComparisonResults"}));
    ASSERT_EQ(opener.views.size(), 2u);
    for (const auto& view : opener.views) {
        EXPECT_EQ(view->text, kPumpDifferences);
        EXPECT_EQ(view->frameTitles, std::vector<std::wstring>{L"ComparisonResults"});
    }

    // An opener that refuses gives no view, and the command then ends quietly: the count stays at
    // two and no error is shown.
    opener.refuse = true;
    bar->Execute(Cmd::OpenResultsView);
    EXPECT_EQ(opener.views.size(), 2u);
    EXPECT_TRUE(errors.shown.empty());

    opener.refuse = false;
    // Here the failure comes while the view takes the text, and its message must reach the error
    // display.
    opener.failOnText = true;
    bar->Execute(Cmd::OpenResultsView);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown.front(), L"no room for the text");
}

TEST_F(DifferenceTreeTest, ClearFreesTheComparisonAndShowsTheInitialTree)
{
    OpenWorking();
    CompareWith(folder.WideFile("Comparison.vxcl"));
    bar->Execute(Cmd::ClearComparisonResults);
    EXPECT_EQ(TopAndChildren(), (std::vector<std::wstring>{L"Comparison Results", L"  Select a comparison library"}));
    EXPECT_TRUE(Tab().topLevelItem(0)->isExpanded());
    EXPECT_EQ(document.GetComparisonStore(), nullptr);
    // Clear forgets the path as well, which is why the refresh at the end of this test has nothing
    // to load.
    EXPECT_EQ(Tab().ComparisonPath(), L"");
    ExpectResultCommandsEnabled(false);
    // Asked directly, the view gets the empty text of a tree without sections.
    Tab().ExecuteCommand(Cmd::OpenResultsView);
    ASSERT_EQ(opener.views.size(), 1u);
    EXPECT_EQ(opener.views.front()->text, L"");
    Tab().ExecuteCommand(Cmd::RefreshComparisonResults);
    EXPECT_EQ(ShownText(), L"\nSelect a comparison library") << "no path, nothing to refresh";
}

// Cancel keeps everything; OK with an empty "Compare To:" forgets the path
// but compares nothing.
TEST_F(DifferenceTreeTest, SettingsCancelOrAnEmptyPathComparesNothing)
{
    OpenWorking();
    // Cancel before any comparison leaves the initial tree with its hint.
    CompareWith(std::nullopt);
    EXPECT_EQ(ShownText(), L"\nSelect a comparison library");
    EXPECT_EQ(document.GetComparisonStore(), nullptr);

    CompareWith(folder.WideFile("Comparison.vxcl"));
    CompareWith(std::nullopt);
    EXPECT_EQ(Tab().ComparisonPath(), folder.WideFile("Comparison.vxcl"));
    EXPECT_EQ(ShownText(), kPumpDifferences);

    // Only the path goes. The tree and the store of the last comparison stay, so what is shown no
    // longer has a path to refresh from.
    CompareWith(L"");
    EXPECT_EQ(Tab().ComparisonPath(), L"");
    EXPECT_EQ(ShownText(), kPumpDifferences);
    EXPECT_NE(document.GetComparisonStore(), nullptr);
    // One request for each CompareWith above, the two cancelled ones included.
    EXPECT_EQ(dialogs.comparisonSettingsRequests, 4);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(DifferenceTreeTest, RefreshComparesAgainWithTheFileAsItIsNow)
{
    OpenWorking();
    CompareWith(folder.WideFile("Comparison.vxcl"));
    // Puts the working library in place of the comparison library under the same path. Overwriting
    // must be allowed explicitly, as copy_file fails on an existing target.
    std::filesystem::copy_file(folder.File("Working.vxcl"), folder.File("Comparison.vxcl"),
                               std::filesystem::copy_options::overwrite_existing);
    // The result without differences can only come from reading the file again, since the store
    // loaded earlier still held the old Pump.
    bar->Execute(Cmd::RefreshComparisonResults);
    EXPECT_EQ(ShownText(), vxtest::ReadGoldenText(VX_FIXTURES_DIR "/compare/no-differences.txt"));
}

// Only the root has the menu; every node is selected first, and a chosen
// entry goes through the pane back to the tab.
// The dialog is placed over the window the tab lies in, as the other dialogs.
TEST_F(DifferenceTreeTest, TheSettingsDialogBelongsToTheMainWindow)
{
    OpenWorking();
    // Cancel is enough here, because only the parent passed to the dialog matters.
    CompareWith(std::nullopt);
    ASSERT_EQ(dialogs.comparisonSettingsRequests, 1);
    ASSERT_NE(dialogs.comparisonSettingsParent, nullptr);
    // Compares the parent's window, so the parent may be the main window itself or a widget inside
    // it.
    EXPECT_EQ(dialogs.comparisonSettingsParent->window(), &frame);
}

TEST_F(DifferenceTreeTest, TheMenuShowsOnTheRootOnlyAndItsCommandsReachTheTab)
{
    OpenWorking();
    CompareWith(folder.WideFile("Comparison.vxcl"));
    // The size gives the nodes their rectangles and leaves room below them: with the sections
    // collapsed, a point at height 590 of 600 hits no node.
    Tab().resize(400, 600);
    Tab().show();
    QTreeWidgetItem* root = Tab().topLevelItem(0);
    QTreeWidgetItem* information = root->child(0);

    // No menu comes up for a section, yet the right click still makes it the current node.
    EXPECT_EQ(Tab().ContextMenuAt(PointOf(information)), nullptr);
    EXPECT_EQ(Tab().currentItem(), information);
    EXPECT_EQ(Tab().ContextMenuAt(QPoint(5, 590)), nullptr) << "below the nodes";

    const std::unique_ptr<QMenu> menu = Tab().ContextMenuAt(PointOf(root));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Tab().currentItem(), root);
    // Separators are written as a dash, so one comparison covers the entries, their order and the
    // grouping.
    std::vector<QString> texts;
    for (const QAction* action : menu->actions()) texts.push_back(action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(texts, (std::vector<QString>{"&Comparison Settings...", "&Refresh", "&Open Results View", "-",
                                           "C&lear Comparison Results"}));
    for (Cmd id : kResultCommands) EXPECT_TRUE(OwnerMenuAction(*menu, id)->isEnabled());
    OwnerMenuAction(*menu, Cmd::ClearComparisonResults)->trigger();
    EXPECT_EQ(ShownText(), L"\nSelect a comparison library");
    EXPECT_EQ(document.GetComparisonStore(), nullptr);

    // The root is fetched again because Clear has rebuilt what the tree shows, so the earlier node
    // pointers are not to be used any more.
    const std::unique_ptr<QMenu> cleared = Tab().ContextMenuAt(PointOf(Tab().topLevelItem(0)));
    ASSERT_NE(cleared, nullptr);
    EXPECT_TRUE(OwnerMenuAction(*cleared, Cmd::ComparisonSettings)->isEnabled());
    EXPECT_FALSE(OwnerMenuAction(*cleared, Cmd::RefreshComparisonResults)->isEnabled());
}

// The path and the results text outlive the document, so that Refresh
// compares the next document with the library chosen last; the tree does not.
TEST_F(DifferenceTreeTest, DocumentChangeKeepsThePathForRefresh)
{
    OpenWorking();
    CompareWith(folder.WideFile("Comparison.vxcl"));
    // Closing the document empties the tree, but unlike Clear it leaves the path.
    frame.OnDocumentChanged(nullptr);
    EXPECT_EQ(Tab().topLevelItemCount(), 0);
    EXPECT_EQ(Tab().ComparisonPath(), folder.WideFile("Comparison.vxcl"));

    LibraryDocument other;
    ASSERT_TRUE(other.Open(folder.WideFile("Comparison.vxcl")));
    frame.OnDocumentChanged(&other);
    EXPECT_EQ(ShownText(), L"\nSelect a comparison library");
    EXPECT_EQ(other.GetComparisonStore(), nullptr);
    // The result commands stay enabled although the new document has no comparison store yet, as
    // the path and results text are still there.
    ExpectResultCommandsEnabled(true);
    EXPECT_EQ(Tab().ComparisonPath(), folder.WideFile("Comparison.vxcl"));

    // The kept path is the file that is now open, so this compares the library with itself and
    // must replace the old results.
    bar->Execute(Cmd::RefreshComparisonResults);
    EXPECT_NE(other.GetComparisonStore(), nullptr);
    EXPECT_EQ(Tab().ResultsText().find(L"Class Pump has a different"), std::wstring::npos)
        << "the library against itself";
    // The frame was given the address of a local document, so it has to let go before that
    // document is destroyed at the end of the test.
    frame.OnDocumentChanged(nullptr);
}

// The tab after comparing the sample library with a copy in which a class
// says something else and another is gone. Runs only when
// VXBXR_SNAPSHOT_DIR names a folder.
TEST(UiSnapshot, ComparisonTabAfterComparingTheSampleWithAChangedCopy)
{
    const char* target = std::getenv("VXBXR_SNAPSHOT_DIR");
    // Without the variable the test counts as skipped and touches no files.
    if (target == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    vxtest::WorkspaceBarFrame frame;
    std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/../../samples", frame.folder.Path(),
                          std::filesystem::copy_options::recursive);
    // Read and written in binary, so the copy differs from the sample only in the two replacements
    // and not in its line ends.
    std::ifstream in(frame.folder.File("ProcessPlant.vxcl"), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The first pair changes wording, the second renames a class, so that its old name is missing
    // from the copy. Only the first match of each is replaced, and the assertion stops the test if
    // the sample no longer contains the text.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"by raising their pressure", "by a piston"},
                                   {"<Class Name=\"CentrifugalPump\"", "<Class Name=\"RotaryPump\""}}) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // comparison loads it.
    std::ofstream(frame.folder.File("ProcessPlantChanged.vxcl"), std::ios::binary) << text;

    frame.FollowDocument();
    ASSERT_TRUE(frame.document.Open(frame.folder.WideFile("ProcessPlant.vxcl")));
    frame.dialogs.comparisonPaths.push_back(frame.folder.WideFile("ProcessPlantChanged.vxcl"));
    frame.bar->Execute(Cmd::ComparisonSettings);
    CVXBXRDifferenceTree& tab = frame.bar->Comparison();
    tab.expandAll();
    tab.resize(520, 640);
    // grab renders the tab without it being shown, and save returns false when the picture cannot
    // be written.
    EXPECT_TRUE(tab.grab().save(QString::fromLocal8Bit(target) + QStringLiteral("/comparisontab.png")));
}

} // namespace
