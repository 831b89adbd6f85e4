/*
 * Exercises the services the main frame offers to the rest of the program: checking, usage search,
 * deleting, properties dialogs, form views, locating and refreshing items. The frame stands
 * between recording doubles for the output lists, the workspace pane, the dialogs and the prompt.
 * A test typically opens a library, clears what that left in a record, calls a service and
 * compares the rows and calls that follow. Order matters there, because a record cleared too late
 * or not at all would mix the calls of opening with those of the service.
 */
#include "mainframetestsupport.h"

#include "shell/itemoperations.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "globalinclude/locationobject.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csenumeration.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace {

using vxtest::MainFrameTest;

using MainFrameServices = MainFrameTest;

// Opening another library or closing one empties the check and find results
// of the old one; what was used where stays.
TEST_F(MainFrameServices, ADocumentChangeEmptiesReportAndFindButKeepsUsage)
{
    LibraryDocument& first = Open("Frame.vxcl");
    const CLocationObject location{ItemClass, L"Pump", L"", 0};
    output.report.AddReportText(location, L"Pump", ReportSeverity::Error, L"E-C105", L"missing");
    output.find.AddFound(location, L"Pump", L"addr1");
    output.usage.AddUsage(location, L"Pump", L"used");
    // Drops what was recorded so far, so that the comparison in the loop sees only the calls made
    // by the document change.
    output.calls.clear();

    // The list is built once, before the first pass, so Open("Other.vxcl") has already run when
    // the first checks are made. The second pass checks the close that the first pass made at its
    // end.
    for (LibraryDocument* next : {&Open("Other.vxcl"), static_cast<LibraryDocument*>(nullptr)}) {
        EXPECT_EQ(output.report.GetCount(), 0u);
        EXPECT_EQ(output.find.GetCount(), 0u);
        EXPECT_EQ(output.usage.GetCount(), 1u) << "the usage list survives";
        EXPECT_EQ(output.calls, (std::vector<std::string>{"ClearReport", "ClearFind"}));
        EXPECT_EQ(workspace.documents.back(), next);
        EXPECT_EQ(frame.GetActiveStore(), next != nullptr ? &next->GetClassStore() : nullptr);
        output.calls.clear();
        // Puts a row back into the report, so that the close on the next line has something to
        // empty when the second pass looks.
        output.report.AddReportText(location, L"Pump", ReportSeverity::Error, L"E-C105", L"missing");
        // Closes the library for the next pass. It also runs after the second pass, with no
        // library open, which gives the last null in the list below.
        frame.OnDocumentChanged(nullptr);
    }
    // The pane's history in order: null from before the first Open, the first library, the second
    // one, then one null for each pass of the loop. Switching directly between two libraries
    // reports no null in between.
    EXPECT_EQ(workspace.documents,
              (std::vector<LibraryDocument*>{nullptr, &first, documents.back().get(), nullptr, nullptr}));
    // With no library open the title has no file name in front.
    EXPECT_EQ(frame.windowTitle().toStdString(), "Tolvik Ferrano V12 - tolvikHUB - BXR");
}

TEST_F(MainFrameServices, TheTitleNamesTheOpenLibraryFileFirst)
{
    Open("Frame.vxcl");
    EXPECT_EQ(frame.windowTitle().toStdString(), "Frame.vxcl - Tolvik Ferrano V12 - tolvikHUB - BXR");
}

// One row of the check table below. The field rows counts the closing summary too, so a check that
// finds nothing still expects 1.
struct ConstructCase {
    const char* name;
    std::int32_t kind;
    const wchar_t* item;  // a class name; null: the root library as a class folder
    bool showWarnings;
    std::size_t rows;
    const wchar_t* summary;
    const wchar_t* title;
};

class CheckConstruct : public MainFrameTest, public ::testing::WithParamInterface<ConstructCase> {};

// The check of one item ends with its summary as an Information row of the
// item's kind; a folder checks nothing and gives the summary alone.
TEST_P(CheckConstruct, ChecksTheItemAndEndsWithTheSummary)
{
    const ConstructCase& run = GetParam();
    Open("Frame.vxcl");
    preferences.showWarnings = run.showWarnings;
    // Some cases name no class; they take the root library as the item, which stands for the class
    // folder.
    const ItemPtr item = run.item != nullptr ? ItemPtr(Store().FindClass(run.item)) : ItemPtr(Root());
    // Opening the library may already have shown wait cursors, so only the increase is compared.
    const int waitsBefore = prompt.waitCursors;
    output.calls.clear();

    frame.CheckConstruct(run.kind, item);

    ASSERT_EQ(output.report.GetCount(), run.rows);
    // The summary is the last row. For Compressor with warnings on, 2 errors, 1 warning and the
    // summary make 4 rows, so it sits at index 3.
    const CReportEntry& last = output.report.GetAt(run.rows - 1);
    EXPECT_EQ(last.message, run.summary);
    EXPECT_EQ(last.severity, ReportSeverity::Information);
    EXPECT_EQ(last.kind, run.kind);
    EXPECT_EQ(last.code, L"");
    EXPECT_EQ(output.report.GetTitle(), run.title);
    EXPECT_EQ(output.calls, (std::vector<std::string>{"ClearReport", "FillReport"}));
    // Exactly one wait cursor is shown for the check, and a depth of 0 means that it was taken
    // away again.
    EXPECT_EQ(prompt.waitCursors, waitsBefore + 1);
    EXPECT_EQ(prompt.waitDepth, 0);
}

// The two Compressor cases differ only in the preference: with warnings off the warning row is
// gone (3 rows instead of 4) and the summary gives no warning count. The last case pairs a class
// that has errors with a kind that has no check: nothing is examined, but the title still comes
// from the item.
INSTANTIATE_TEST_SUITE_P(
    Items, CheckConstruct,
    ::testing::Values(
        ConstructCase{"FolderWithWarnings", ItemClassFolder, nullptr, true, 1, L"0 errors found. 0 warnings", L"Frame"},
        ConstructCase{"ErrorsWarningsOff", ItemClass, L"Compressor", false, 3, L"2 errors found. Warnings surpressed.",
                      L"Compressor"},
        ConstructCase{"ErrorsAndAWarning", ItemClass, L"Compressor", true, 4, L"2 errors found. 1 warnings",
                      L"Compressor"},
        ConstructCase{"CleanClass", ItemClass, L"Pump", true, 1, L"0 errors found. 0 warnings", L"Pump"},
        ConstructCase{"KindWithoutCheck", ItemUOM, L"Compressor", true, 1, L"0 errors found. 0 warnings",
                      L"Compressor"}),
    [](const auto& info) { return std::string(info.param.name); });

// A class attribute is checked against its class's attributes; the warning
// of the attribute alone is its report.
TEST_F(MainFrameServices, CheckConstructOfAClassAttributeChecksTheAttributeOnly)
{
    Open("Frame.vxcl");
    CCSClassAttribute* speed = Store().FindClass(L"Compressor")->FindAttribute(L"Speed", true);
    ASSERT_NE(speed, nullptr);

    frame.CheckConstruct(ItemAttribute, speed);

    // The warning and the summary make two rows. Checking all of Compressor gives four, so its two
    // errors must not show up here. The warning row also needs warnings to be on in the
    // preferences.
    ASSERT_EQ(output.report.GetCount(), 2u);
    EXPECT_EQ(output.report.GetAt(0).code, L"W-A201");
    EXPECT_EQ(output.report.GetAt(1).message, L"0 errors found. 1 warnings");
    EXPECT_EQ(output.report.GetTitle(), L"Speed");
}

// The library's check is the store's, which ends with its own summary: the
// frame adds no second one.
TEST_F(MainFrameServices, CheckConstructOfTheLibraryRunsTheStoreCheck)
{
    Open("Frame.vxcl");

    frame.CheckConstruct(ItemLibrary, Root());

    // The title is the library's own name here, while the check before a compile uses "the
    // Library".
    EXPECT_EQ(output.report.GetTitle(), L"Frame");
    EXPECT_EQ(output.report.GetErrorCount(), 2);
    const std::vector<std::wstring> texts = ReportTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), L"2 errors found. 1 warnings");
    // Counts the rows that contain the summary wording; a second summary added by the frame would
    // make it 2.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::wstring& text) { return text.find(L"errors found") != std::wstring::npos; }),
              1);
    EXPECT_EQ(output.calls.back(), "FillReport");
}

// The check before a compile covers the whole store, shows a hidden Output
// pane and stops the compile only for errors: a warning (W-A201) does not.
TEST_F(MainFrameServices, CheckBeforeCompileIsFalseOnErrorsOnly)
{
    // The first file has 2 errors and must stop the compile; the second has only a warning and
    // must let it go on with an error count of 0.
    for (const auto& [file, expected, errorCount] :
         {std::tuple{"Frame.vxcl", false, 2}, std::tuple{"WarningOnly.vxcl", true, 0}}) {
        Open(file);
        // Hidden again in each pass, as the check of the pass before has shown the pane.
        frame.GetOutputDock()->hide();
        output.calls.clear();

        EXPECT_EQ(frame.CheckBeforeCompile(), expected) << file;

        EXPECT_FALSE(frame.GetOutputDock()->isHidden()) << file;
        EXPECT_EQ(output.report.GetTitle(), L"the Library");
        EXPECT_EQ(output.report.GetErrorCount(), errorCount) << file;
        EXPECT_EQ(output.calls, (std::vector<std::string>{"ClearReport", "FillReport"}));
    }
    EXPECT_EQ(prompt.waitDepth, 0);
}

TEST_F(MainFrameServices, CheckLibraryCommandIsEnabledWithALibraryAndRunsTheCheck)
{
    CommandRouter& router = frame.GetCommandRouter();
    // Whether an action is enabled is brought up to date by a pass that runs from the event loop,
    // so pending events are processed before each look at the state.
    QCoreApplication::processEvents();
    EXPECT_FALSE(router.Action(Cmd::CheckLibrary)->isEnabled());
    Open("Frame.vxcl");
    QCoreApplication::processEvents();
    EXPECT_TRUE(router.Action(Cmd::CheckLibrary)->isEnabled()) << "the update pass follows the document change";

    EXPECT_TRUE(router.Execute(Cmd::CheckLibrary));

    // The same title as in the check before a compile, so the command covers the whole store and
    // not one item.
    EXPECT_EQ(output.report.GetTitle(), L"the Library");
    EXPECT_EQ(output.report.GetErrorCount(), 2);
}

TEST_F(MainFrameServices, ShowUsageEndsWithTheSummaryAndFillsTheUsageList)
{
    Open("Frame.vxcl");
    output.calls.clear();

    frame.ShowUsage(ItemClass, Store().FindClass(L"Pump"));

    // Even an unused item gets one row. It carries the kind of the item but no name, so it does
    // not pass for a usage.
    ASSERT_EQ(output.usage.GetCount(), 1u);
    EXPECT_EQ(output.usage.GetAt(0).text, L"No usages found");
    EXPECT_EQ(output.usage.GetAt(0).name, L"");
    EXPECT_EQ(output.usage.GetAt(0).kind, ItemClass);
    EXPECT_EQ(output.usage.GetTitle(), L"Pump");
    // A usage search clears and fills its own list only; the report and the find results are left
    // alone.
    EXPECT_EQ(output.calls, (std::vector<std::string>{"ClearUsage", "FillUsage"}));

    frame.ShowUsage(ItemEnumeration, Store().FindItem<CCSEnumeration>(L"Seal Type"));

    // At least one usage besides the summary, otherwise the text would be "No usages found" and
    // the count below would not apply.
    ASSERT_GE(output.usage.GetCount(), 2u);
    // The index of the summary equals the number of usages before it: with 3 rows it is at index 2
    // and reads "2 usages found".
    const std::size_t found = output.usage.GetCount() - 1;
    EXPECT_EQ(output.usage.GetAt(found).text, std::to_wstring(found) + L" usages found");
    EXPECT_EQ(output.usage.GetTitle(), L"Seal Type");
}

// Classes go from the library selected in the pane; without a pane nothing
// knows that library, and a kind without a delete deletes nothing.
TEST_F(MainFrameServices, DeleteItemDeletesFromTheSelectedLibrary)
{
    Open("Frame.vxcl");
    EXPECT_FALSE(frame.DeleteItem(ItemLibrary, Root()));
    EXPECT_FALSE(frame.DeleteItem(ItemAttribute, Store().FindClass(L"Pump")));
    // Takes the pane away, and with it the only source of the selected library; deleting a class
    // must then fail and leave the class in the store, as checked below.
    frame.SetWorkspacePane(nullptr, nullptr);
    EXPECT_FALSE(frame.DeleteItem(ItemClass, Store().FindClass(L"Pump")));
    ASSERT_NE(Store().FindClass(L"Pump"), nullptr);

    frame.SetWorkspacePane(&workspace, nullptr);
    // The frame asks the pane for the library to delete from, so it has to be set before the call.
    workspace.selectedLibrary = Root();
    EXPECT_TRUE(frame.DeleteItem(ItemClass, Store().FindClass(L"Pump")));

    EXPECT_EQ(Store().FindClass(L"Pump"), nullptr);
}

// The dialogs get the item by its handle and the frame as their parent; OK
// refreshes the item in the pane and in every open view.
TEST_F(MainFrameServices, APropertiesDialogWithOkRefreshesThePaneAndTheViews)
{
    Open("Frame.vxcl");
    CCSClass* pump = Store().FindClass(L"Pump");
    hints.clear();
    // One OK answer for each of the two calls below; if one were missing, that dialog would count
    // as cancelled and refresh nothing.
    dialogs.itemAnswers = {[](const ItemDialogRequest&) { return ItemDialogResult{true, {}}; },
                           [](const ItemDialogRequest&) { return ItemDialogResult{true, {}}; }};

    // Both entry points are expected to end in the same dialog for a class, with equal requests
    // and equal refreshes.
    frame.ShowPropertiesDialog(ItemClass, pump);
    frame.ShowItemProperties(ItemClass, pump);

    ASSERT_EQ(dialogs.itemRequests.size(), 2u);
    for (const ItemDialogRequest& request : dialogs.itemRequests) {
        EXPECT_EQ(request.kind, ItemClass);
        EXPECT_EQ(request.item, Store().HandleOf(*pump));
        // The request names an existing item by its handle, so no library is given along with it.
        EXPECT_TRUE(request.library.IsNull());
        EXPECT_EQ(request.parent, &frame);
    }
    ASSERT_EQ(workspace.itemCalls.size(), 2u);
    EXPECT_EQ(workspace.itemCalls[1].what, "Refresh");
    // One hint for each dialog, so views that show the item are told as well as the pane.
    ASSERT_EQ(hints.size(), 2u) << "the item dialog tells the open forms too";
    for (const UpdateHint& hint : hints) {
        EXPECT_EQ(hint.number, LibraryDocument::ItemChanged);
        EXPECT_EQ(hint.item, ItemPtr(pump));
    }
}

TEST_F(MainFrameServices, ACancelledDialogOrAKindWithoutOneRefreshesNothing)
{
    Open("Frame.vxcl");
    CCSClass* pump = Store().FindClass(L"Pump");
    hints.clear();

    frame.ShowPropertiesDialog(ItemClass, pump);  // the script is empty: cancelled
    frame.ShowPropertiesDialog(ItemAttribute, pump);
    frame.ShowPropertiesDialog(ItemClassFolder, Root());

    // Only the first call reaches a dialog. Attributes and class folders have none here, so those
    // calls leave no request at all, not even a cancelled one.
    EXPECT_EQ(dialogs.itemRequests.size(), 1u);
    EXPECT_TRUE(workspace.itemCalls.empty());
    EXPECT_TRUE(hints.empty());
}

TEST_F(MainFrameServices, TheLibraryDialogTakesTheLibraryHandle)
{
    Open("Frame.vxcl");

    frame.ShowPropertiesDialog(ItemLibrary, Root());

    ASSERT_EQ(dialogs.itemRequests.size(), 1u);
    EXPECT_EQ(dialogs.itemRequests[0].kind, ItemLibrary);
    // The root library is passed by its own handle in the item field, just as a class is.
    EXPECT_EQ(dialogs.itemRequests[0].item, Store().HandleOf(*Root()));
}

// Attribute and option kinds open the owner's form, by handle, with the
// owner's name as caption; no dialog runs.
TEST_F(MainFrameServices, FormKindsOpenTheOwnersFormView)
{
    Open("Frame.vxcl");
    struct Opened {
        std::int32_t kind;
        ItemHandle item;
        std::wstring name;
    };
    std::vector<Opened> opened;
    // The opener records its arguments for the checks after the calls. The name arrives as a view
    // that owns no characters, so it is copied into a string.
    frame.SetFormViewOpener([&](std::int32_t kind, const ItemHandle& item, std::wstring_view name) {
        opened.push_back({kind, item, std::wstring(name)});
    });
    CCSClass* pump = Store().FindClass(L"Pump");
    CCSEnumeration* seal = Store().FindItem<CCSEnumeration>(L"Seal Type");

    frame.ShowItemProperties(ItemAttribute, pump);
    frame.ShowItemProperties(ItemEnumerationOption, seal);
    frame.ShowItemProperties(ItemClassFolder, Root());

    // Three calls but two forms: the class folder opens nothing. The kind passed on stays that of
    // the attribute or option, while the item and name are those of the owner.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].kind, ItemAttribute);
    EXPECT_EQ(opened[0].item, Store().HandleOf(*pump));
    EXPECT_EQ(opened[0].name, L"Pump");
    EXPECT_EQ(opened[1].kind, ItemEnumerationOption);
    EXPECT_EQ(opened[1].name, L"Seal Type");
    EXPECT_TRUE(dialogs.itemRequests.empty());
}

TEST_F(MainFrameServices, LocateAndItemChangedGoToTheDocumentsViews)
{
    Open("Frame.vxcl");
    CCSClass* pump = Store().FindClass(L"Pump");
    const CLocationObject location{ItemAttribute, L"Pump", L"Seal", 0};
    hints.clear();

    // An item can be located by pointer or by a location object; the second form carries the
    // names, so its hint is compared by kind and location.
    frame.LocateItem(ItemClass, pump);
    frame.LocateItem(ItemAttribute, location);
    frame.OnItemChanged(ItemClass, pump);
    frame.DuplicateItem(ItemClass, pump);

    // Four calls give three hints and two pane calls: each LocateItem sends a hint only,
    // OnItemChanged sends a hint and refreshes the pane, and DuplicateItem goes to the pane only.
    ASSERT_EQ(hints.size(), 3u);
    EXPECT_EQ(hints[0].number, LibraryDocument::LocateItem);
    EXPECT_EQ(hints[0].item, ItemPtr(pump));
    EXPECT_EQ(hints[1].number, LibraryDocument::LocateItem);
    EXPECT_EQ(hints[1].kind, ItemAttribute);
    EXPECT_EQ(hints[1].location, location);
    EXPECT_EQ(hints[2].number, LibraryDocument::ItemChanged);
    ASSERT_EQ(workspace.itemCalls.size(), 2u);
    EXPECT_EQ(workspace.itemCalls[0].what, "Refresh");
    EXPECT_EQ(workspace.itemCalls[1].what, "Duplicate");
}

// A new item reaches the library tree both from the document's notice of
// the store's item-added and from a caller of the free function.
TEST_F(MainFrameServices, ANewItemIsAddedToTheLibraryTree)
{
    LibraryDocument& document = Open("Frame.vxcl");
    CCSClassView* view = Store().NewClassView(L"V", Root());
    ASSERT_NE(view, nullptr);

    // The signal is emitted by hand to test the route through the document. The free function on
    // the next line is given no frame and must still reach the same tree. The names V and W tell
    // the two routes apart, though both pass the same view.
    emit document.itemAdded(ItemClassView, Root(), L"V", view);
    NotifyItemAddedToLibrary(ItemClassView, Root(), L"W", ItemPtr(view));

    // Exactly two nodes, so creating the view in the store above added none by itself.
    ASSERT_EQ(workspace.added.size(), 2u);
    for (const auto& node : workspace.added) {
        EXPECT_EQ(node.kind, ItemClassView);
        EXPECT_EQ(node.library, Root());
        EXPECT_EQ(node.item, ItemPtr(view));
    }
    EXPECT_EQ(workspace.added[0].name, L"V");
    EXPECT_EQ(workspace.added[1].name, L"W");
}

// Without a store, nothing of a service reaches an item.
TEST_F(MainFrameServices, WithoutALibraryTheServicesDoNothing)
{
    frame.ShowPropertiesDialog(ItemClass, ItemPtr());
    frame.ShowItemProperties(ItemAttribute, ItemPtr());
    // With no library there is nothing that could hold a compile back, so the answer is true, and
    // no output list is cleared or filled.
    EXPECT_TRUE(frame.CheckBeforeCompile());
    EXPECT_EQ(frame.GetActiveStore(), nullptr);
    EXPECT_TRUE(dialogs.itemRequests.empty());
    EXPECT_TRUE(output.calls.empty());
}

} // namespace
