/*
 * Checks when the main window's commands are enabled or ticked, which keys they carry and what
 * pressing those keys sets going. The rules are first tested as plain functions over made-up
 * facts; the other tests run an editor session, open copies of fixture libraries and read the
 * state of the window's actions. A command that asks the user something takes its answers from the
 * prompt, so a test fills in the files and answers before it chooses the command. The key tests
 * share a fixture that opens a library and needs an active window, and they compare the messages
 * collected in the output pane.
 */
#include "mainframemenustestsupport.h"

#include "app/frame/mainframecommandrules.h"
#include "app/output/outputbar.h"
#include "app/settings/preferencesdlg.h"
#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/workspacebar.h"
#include "shell/itemhandlelookup.h"
#include "shell/commandtable.h"
#include "shell/menus.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "shell/preferences.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using vxtest::MenuSessionTest;
using vxtest::ScopedTempFolder;
using vxtest::StoreFixtureCopy;

// The frame's own rules over what they depend on.
TEST(MainFrameCommandRules, EachCommandFollowsItsFacts)
{
    struct Case {
        Cmd id;
        MainFrameCommandFacts facts;
        bool enabled;
    };
    // Each set of facts extends an earlier one, so a case differs from its neighbour by a single
    // fact. For example, compiled is writable plus a compiled root, so LoadMappingFiles being off
    // there comes from the compiled root and not from a closed or read-only library.
    const MainFrameCommandFacts none;
    MainFrameCommandFacts open;
    open.libraryOpen = true;
    MainFrameCommandFacts writable = open;
    writable.paneLibraryWritable = true;
    MainFrameCommandFacts compiled = writable;
    compiled.rootCompiled = true;
    // Built from open rather than writable, so loaded mappings alone must not enable
    // InsertClassView.
    MainFrameCommandFacts mapped = open;
    mapped.migrationServiceLoaded = true;
    // No library is open here: tiling depends on there being sub-windows and on nothing else,
    // while CloseAllWindows stays enabled even with none.
    MainFrameCommandFacts windows;
    windows.hasSubWindows = true;
    const Case cases[] = {
        {Cmd::LibraryProperties, none, false},   {Cmd::LibraryProperties, open, true},
        {Cmd::MakeClassStore, none, false},      {Cmd::MakeClassStore, open, true},
        {Cmd::Find, none, false},                {Cmd::FindReplaceAttributeProperty, open, true},
        {Cmd::LoadMappingFiles, open, true},     {Cmd::LoadMappingFiles, compiled, false},
        {Cmd::QueryRouteMapping, open, false},   {Cmd::QueryRouteMapping, mapped, true},
        {Cmd::InsertClass, open, false},         {Cmd::InsertClass, writable, true},
        {Cmd::InsertClassView, writable, true},  {Cmd::InsertClassView, mapped, false},
        {Cmd::Cascade, none, false},             {Cmd::TileVertically, windows, true},
        {Cmd::CloseAllWindows, none, true},      {Cmd::Training, none, true},
        {Cmd::Navigation, none, true},           {Cmd::ContactingSupport, none, true},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsMainFrameOwnCommand(c.id)) << static_cast<int>(c.id);
        EXPECT_EQ(IsMainFrameOwnCommandEnabled(c.id, c.facts), c.enabled) << static_cast<int>(c.id);
    }
    // The Edit and Insert entries that are the pane's run under its rules.
    EXPECT_EQ(ForwardedPaneCommand(Cmd::InsertLibrary), Cmd::AddLibrary);
    EXPECT_EQ(ForwardedPaneCommand(Cmd::Paste), Cmd::Paste);
    // The result tests false when a command is not passed on to the pane, and otherwise compares
    // equal to the pane's command, which may have another id, as InsertLibrary becomes AddLibrary.
    EXPECT_FALSE(ForwardedPaneCommand(Cmd::CheckConstruct)) << "the menu's check has a rule of its own";
    EXPECT_FALSE(IsMainFrameOwnCommand(Cmd::Save)) << "the document's";
}

TEST_F(MenuSessionTest, WithoutALibraryOnlyTheWindowAndHelpCommandsWork)
{
    // Nothing has been opened yet, so these must be off for want of a library, a selection or
    // something to undo.
    const Cmd off[] = {Cmd::Close,           Cmd::Save,           Cmd::LibraryProperties,
                       Cmd::MergeLibrary,    Cmd::Import121Library, Cmd::ImportDatasheetMigration,
                       Cmd::ImportMappingFiles, Cmd::LoadMappingFiles, Cmd::QueryRouteMapping,
                       Cmd::MakeClassStore,  Cmd::CheckLibrary,   Cmd::CheckConstruct,
                       Cmd::ShowUsage,       Cmd::Preferences,    Cmd::Find,
                       Cmd::FindReplaceAttributeProperty, Cmd::FindAttribute, Cmd::InsertClass,
                       Cmd::InsertLibrary,   Cmd::Cut,            Cmd::Undo};
    const Cmd on[] = {Cmd::New,         Cmd::Open,           Cmd::Exit,       Cmd::Navigation,
                      Cmd::Output,      Cmd::StatusBar,      Cmd::AttributesToolbar, Cmd::StandardToolbar,
                      Cmd::CloseAllWindows, Cmd::WindowList, Cmd::HelpFinder, Cmd::ContactingSupport,
                      Cmd::Training,    Cmd::Documentation,  Cmd::About,      Cmd::PrintSetup};
    for (Cmd id : off) EXPECT_FALSE(Enabled(id)) << FindCommand(id)->name;
    for (Cmd id : on) EXPECT_TRUE(Enabled(id)) << FindCommand(id)->name;
    EXPECT_TRUE(Checked(Cmd::Navigation));
    EXPECT_TRUE(Checked(Cmd::AttributesToolbar));
}

TEST_F(MenuSessionTest, AnOpenLibrarysCommandsFollowItsState)
{
    StoreFixtureCopy set{"import_service"};
    Open(set.WideFile("Project/Service.vxcl"));
    for (Cmd id : {Cmd::Close, Cmd::LibraryProperties, Cmd::MergeLibrary, Cmd::Import121Library,
                   Cmd::ImportDatasheetMigration, Cmd::ImportMappingFiles, Cmd::LoadMappingFiles, Cmd::MakeClassStore,
                   Cmd::CheckLibrary, Cmd::CheckConstruct, Cmd::Preferences, Cmd::Find,
                   Cmd::FindReplaceAttributeProperty, Cmd::InsertClass, Cmd::InsertEnumeration}) {
        EXPECT_TRUE(Enabled(id)) << FindCommand(id)->name;
    }

    // An open library is not enough for Save: it follows the modified flag, which is switched on
    // and off again to show that the state goes both ways and does not stick.
    EXPECT_FALSE(Enabled(Cmd::Save));
    Document()->SetModifiedFlag(true);
    EXPECT_TRUE(Enabled(Cmd::Save));
    Document()->SetModifiedFlag(false);
    EXPECT_FALSE(Enabled(Cmd::Save));

    // The route query waits for mapping files that loaded.
    EXPECT_FALSE(Enabled(Cmd::QueryRouteMapping));
    // The file chooser's answer must be in place before the command is chosen, as the command asks
    // for it while it runs.
    prompt.files = {set.WideFile("Mappings/LoadMappingFiles.txt")};
    Choose(Cmd::LoadMappingFiles);
    // Stops the test here if the mappings did not load, since choosing the query next would then
    // prove nothing; the number of errors shown hints at the cause.
    ASSERT_TRUE(Enabled(Cmd::QueryRouteMapping)) << errors.shown.size() << " errors";
    Choose(Cmd::QueryRouteMapping);
    // Comparing with a one-element list checks both that the query was asked for exactly once and
    // that it was given the open document.
    EXPECT_EQ(dialogs.routeQueries, std::vector<LibraryDocument*>{Document()});
}

TEST_F(MenuSessionTest, AClassStoreRootTakesNoMappingFilesAndNoInserts)
{
    StoreFixtureCopy set{"import_service"};
    Open(set.WideFile("Project/Service.vxcl"));
    prompt.files = {set.WideFile("Project/Service.vxcs")};
    prompt.answers = {PromptAnswer::No};  // no check first
    Choose(Cmd::MakeClassStore);
    // The store made here is the input of the second half, so the test cannot go on without it.
    ASSERT_TRUE(std::filesystem::exists(set.File("Project/Service.vxcs")));

    Open(set.WideFile("Project/Service.vxcs"));
    // Importing mapping files stays possible on a compiled root while loading them does not, so
    // the two commands cannot share one rule.
    EXPECT_TRUE(Enabled(Cmd::ImportMappingFiles));
    EXPECT_FALSE(Enabled(Cmd::LoadMappingFiles));
    EXPECT_FALSE(Enabled(Cmd::InsertClass)) << "a compiled class store is never edited";
}

// Rule B: the pane's library may be edited.
TEST_F(MenuSessionTest, TheInsertCommandsWaitForALibraryThatMayBeEdited)
{
    const Cmd inserts[] = {Cmd::InsertClass, Cmd::InsertAssociation, Cmd::InsertEnumeration, Cmd::InsertCompositeView,
                           Cmd::InsertClassView};
    for (const bool readOnly : {true, false}) {
        // A fresh copy for each pass keeps the write protection of the first from carrying over
        // into the second.
        StoreFixtureCopy set{"import_service"};
        // The permissions change before the library is opened, so that it is read-only from the
        // moment it loads. With readOnly true each insert command is expected to be off, with
        // false on.
        if (readOnly) std::filesystem::permissions(set.File("Project/Service.vxcl"), std::filesystem::perms(0444));
        Open(set.WideFile("Project/Service.vxcl"));
        for (Cmd id : inserts) EXPECT_EQ(Enabled(id), !readOnly) << FindCommand(id)->name << " read-only " << readOnly;
        // Closes the document while the copy it came from is still in scope; the copy goes at the
        // end of the pass.
        editor->GetApplication().CloseDocument();
    }
}

TEST_F(MenuSessionTest, MenusAndToolbarsHoldTheTablesCommandsWithTheKeysThatWork)
{
    std::vector<QString> titles;
    for (QAction* menu : Frame().GetMenuBar()->actions()) titles.push_back(menu->text());
    // The whole list is compared, so an extra menu, a missing one or a changed order fails, as
    // does a moved key mark.
    EXPECT_EQ(titles, (std::vector<QString>{"&File", "&Edit", "&View", "&Insert", "&Tools", "&Window", "&Help"}));
    QMenu* tools = Frame().GetMenu("&Tools");
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->actions().contains(Action(Cmd::MakeClassStore)));
    // Submenus are found by object name, not by the title the user sees, so renaming the object
    // breaks this lookup even if the menu looks the same.
    EXPECT_NE(Frame().GetMenu("&File")->findChild<QMenu*>(QStringLiteral("Import")), nullptr);
    EXPECT_TRUE(Frame().GetMenu("&View")->findChild<QMenu*>(QStringLiteral("Toolbars"))->actions().contains(
        Action(Cmd::AttributesToolbar)));
    EXPECT_TRUE(Frame().GetStandardToolBar()->actions().contains(Action(Cmd::MakeClassStore)));
    EXPECT_TRUE(Frame().GetAttributesToolBar()->actions().contains(Action(Cmd::InsertBefore)));

    // The menu writes the bound key after the text: never a key that does
    // something else or nothing.
    struct Case {
        Cmd id;
        const char* text;
        QKeySequence key;
    };
    // InsertClass has an empty sequence on purpose: the test also fails if a command without a key
    // gains one.
    const Case cases[] = {
        {Cmd::MakeClassStore, "&Make Class Store", QKeySequence(Qt::CTRL | Qt::Key_F8)},
        {Cmd::CheckLibrary, "&Check Library", QKeySequence(Qt::CTRL | Qt::Key_F7)},
        {Cmd::CheckConstruct, "&Check the selected Construct for errors", QKeySequence(Qt::Key_F7)},
        {Cmd::Delete, "&Delete", QKeySequence(Qt::Key_Delete)},
        {Cmd::InsertClass, "&Class", QKeySequence()},
        {Cmd::Save, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {Cmd::Undo, "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {Cmd::HelpFinder, "Mendova &Help", QKeySequence(Qt::Key_F1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Action(c.id)->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(Action(c.id)->shortcut(), c.key) << c.text;
    }
}

// View > Status Bar's check mark follows the bar whether the entry or the
// Preferences dialog switched it.
TEST_F(MenuSessionTest, TheStatusBarsCheckMarkFollowsThePreferences)
{
    // The frame must be shown, because Qt reports a child widget as not visible while its window
    // is hidden, and the status bar check below would fail whatever the preference.
    Frame().show();
    Preferences& preferences = editor->GetApplication().GetPreferences();
    // Each call makes a new dialog over the same preferences, sets the box and accepts it
    // directly, without running it modally.
    const auto runPreferences = [&](bool barOn) {
        CPreferencesDlg dialog(preferences, &Frame(), &Frame());
        dialog.findChild<QCheckBox*>(QStringLiteral("showStatusBar"))->setChecked(barOn);
        dialog.accept();
    };
    runPreferences(false);
    // Proves the mark really went off, so that finding it on after the second run shows a change
    // and not a state left from the start.
    ASSERT_FALSE(Checked(Cmd::StatusBar));

    runPreferences(true);
    EXPECT_TRUE(Frame().statusBar()->isVisible());
    EXPECT_TRUE(Checked(Cmd::StatusBar));
}

class MenuKeysTest : public MenuSessionTest {
protected:
    void SetUp() override
    {
        for (const char* name : {"Frame.vxcl", "Other.vxcl"}) {
            std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/stores/ui_mainframe/" + name,
                                       folder.File(name));
        }
        Open(folder.WideFile("Frame.vxcl"));
        // Key presses need an active window. A skip during set-up also keeps the test body from
        // running.
        if (!ShowActive()) GTEST_SKIP() << "the platform does not activate windows";
    }

    // Gives the messages in the order of the report's entries, so the last element is the closing
    // summary line when a check has run.
    std::vector<std::wstring> ReportTexts()
    {
        std::vector<std::wstring> texts;
        for (const CReportEntry& entry : editor->GetOutputBar().GetReportInfo().GetEntries()) {
            texts.push_back(entry.message);
        }
        return texts;
    }

    ScopedTempFolder folder;
};

TEST_F(MenuKeysTest, F7ChecksTheLibraryWithoutASelectionAsCtrlF7Does)
{
    Press(Qt::Key_F7, Qt::ControlModifier);
    const std::vector<std::wstring> library = ReportTexts();
    // Without this, two checks that both reported nothing would compare equal below.
    ASSERT_FALSE(library.empty());
    // Emptied so that F7 has to fill the list itself; had it done nothing, the old messages would
    // otherwise still be there and match.
    editor->GetOutputBar().ClearReportList();

    Press(Qt::Key_F7);
    EXPECT_EQ(ReportTexts(), library);
    EXPECT_EQ(editor->GetOutputBar().GetReportInfo().GetTitle(), L"the Library");
}

TEST_F(MenuKeysTest, F7ShowsTheHiddenOutputPaneWithTheSelectedClassesFindings)
{
    CVXClassStore& store = Document()->GetClassStore();
    CCSClass* compressor = store.FindClass(L"Compressor");
    ASSERT_NE(compressor, nullptr);
    ASSERT_TRUE(editor->GetWorkspaceBar().Tree().SelectItemNode(WorkspaceHandleOf(store, compressor)));
    // Hidden beforehand, so that its being visible afterwards is the work of the key press.
    Frame().GetOutputDock()->hide();

    Press(Qt::Key_F7);

    EXPECT_TRUE(Frame().GetOutputDock()->isVisible());
    const CReportInfo& report = editor->GetOutputBar().GetReportInfo();
    EXPECT_EQ(report.GetTitle(), L"Compressor");
    EXPECT_EQ(report.GetErrorCount(), 2);
    // The summary repeats the counts of the report, here 2 errors and 1 warning, and keeps the
    // plural even for one.
    EXPECT_EQ(ReportTexts().back(), L"2 errors found. 1 warnings");
}

// A click in the pane brings the toolbar's Delete up to date with the
// selection without a menu opening.
TEST_F(MenuKeysTest, AClickUpdatesTheStatesOfTheSelectionsCommands)
{
    CVXClassStore& store = Document()->GetClassStore();
    CVXBXRTree& tree = editor->GetWorkspaceBar().Tree();
    // Brings the actions up to date with nothing selected, which gives a known starting state. The
    // selection made next by code leaves Delete as it was.
    Router().UpdateActions();
    ASSERT_FALSE(Action(Cmd::Delete)->isEnabled());
    ASSERT_TRUE(tree.SelectItemNode(WorkspaceHandleOf(store, store.FindClass(L"Pump"))));
    EXPECT_FALSE(Action(Cmd::Delete)->isEnabled()) << "nothing told the window yet";

    // The click lands on the item that is already selected, so it is the click and not a change of
    // selection that must refresh the action. The rectangle is in viewport coordinates, hence the
    // viewport receives the click.
    const QPoint node = tree.visualItemRect(tree.currentItem()).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, node);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Action(Cmd::Delete)->isEnabled());
}

TEST_F(MenuKeysTest, CtrlF8MakesTheClassStoreAndCtrlF5DoesNothing)
{
    // Ctrl+F5 comes first, while the report and the prompt's records are still empty; after
    // Ctrl+F8 has used them, a key that does nothing could not be told apart this way.
    Press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_TRUE(ReportTexts().empty());
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(prompt.chosenFilters.empty());

    prompt.files = {folder.WideFile("Frame.vxcs")};
    prompt.answers = {PromptAnswer::No};  // no check first
    Press(Qt::Key_F8, Qt::ControlModifier);
    // One filter in the list means the chooser was opened once, for class store files only.
    EXPECT_EQ(prompt.chosenFilters, std::vector<std::wstring>{L"Tolvik Ferrano Class Store Files (*.vxcs)"});
    EXPECT_TRUE(std::filesystem::exists(folder.File("Frame.vxcs")));
    EXPECT_EQ(prompt.Texts().back(), L"Class store successfully written");
}

} // namespace
