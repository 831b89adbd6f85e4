/*
 * Drives ItemViewWindows over a real QMdiArea and CommandRouter, with fake forms and print dialogs
 * in place of the application's own. The tests open views through it, tell it which
 * LibraryDocument is open with OnDocumentChanged(), and then check three things: the area's
 * frames, the router's active-view target, and what the fake forms recorded. Item views and
 * results views are frames in the area, while the library view is a command target without a frame
 * there. Closed frames linger until their deferred delete runs, so tests that count frames after a
 * close call Settle() first.
 */
#include "app/frame/childframe.h"
#include "shell/commandrouter.h"
#include "app/frame/itemviewwindows.h"
#include "shell/librarydocument.h"
#include "shell/updatehint.h"
#include "globalinclude/locationobject.h"
#include "objectmodel/omvxclasslibrary.h"
#include "app/output/resultsview.h"
#include "app/frame/vxbxrview.h"
#include "support/scoped_temp_folder.h"
#include "fakeitemviews.h"
#include "fakeprintdialogs.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The handles differ just in their last number, so a view matched on anything less than the whole
// handle would be taken for another item's.
constexpr ItemHandle kPumpA{7, ItemClass, 101};
constexpr ItemHandle kValve{7, ItemClass, 102};
constexpr ItemHandle kTank{7, ItemClass, 103};
constexpr FormView kClassForm = FormView::ClassForm;
constexpr FormView kClassViewForm = FormView::ClassViewForm;

// A bare MDI area in a window of the test, its router with a form command on
// an action, and the frames over them with fake forms.
class ItemViewWindowsTest : public ::testing::Test {
protected:
    // Captions and the form source are set before a test opens its first view, because the frames
    // take their captions from the forms.
    ItemViewWindowsTest()
    {
        // The main window takes ownership of its central widget, so the fixture never deletes the
        // area itself.
        window.setCentralWidget(area);
        window.resize(800, 600);
        window.show();
        // The captions are chosen to be awkward: one has a suffix after the item's name, one has a
        // bracket inside the name, and one ends in Qt's own placeholder for the modified mark.
        views.captions = {{kPumpA.itemId, L"A[1]"}, {kValve.itemId, L"Valve  [Class]"}, {kTank.itemId, L"Tank[*]"}};
        windows.SetItemViews(&views);
        router.AddAction(Cmd::OpenClass, &openClass);
    }

    // Deletes closed frames, as the event loop would.
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Null means that no view takes the commands, which differs from the library view taking them.
    ICommandTarget* ActiveView() const { return router.GetTarget(CommandRouter::Level::ActiveView); }

    // A null frame gives a null target, so a failed open shows as a failed comparison instead of a
    // crash.
    static ICommandTarget* TargetOf(CChildFrame* frame) { return frame != nullptr ? frame->GetViewTarget() : nullptr; }

    // The order of the members matters. The PDF path needs the folder and the print dialogs need
    // the path; windows comes last because it holds references to the area, the router and the
    // dialogs. Destruction runs in reverse, so windows goes while all of these still exist.
    vxtest::ScopedTempFolder folder;
    QString pdf = QString::fromStdString(folder.File("library.pdf"));
    vxtest::FakePrintDialogs printing{pdf};
    vxtest::FakeItemViews views;
    QMainWindow window;
    QMdiArea* area = new QMdiArea(&window);
    QAction openClass{QStringLiteral("Open Class")};
    CommandRouter router;
    ItemViewWindows windows{*area, router, printing};
};

// The second open must match by handle. A search by caption would miss, since CaptionNamesItem()
// does not accept "A[1]" as naming the item "A[1]", and a second frame would appear.
TEST_F(ItemViewWindowsTest, AnItemWhoseNameHoldsABracketKeepsOneView)
{
    CChildFrame* first = windows.OpenItemView(kClassForm, kPumpA, L"A[1]");
    ASSERT_NE(first, nullptr);
    CChildFrame* second = windows.OpenItemView(kClassForm, kPumpA, L"A[1]");
    EXPECT_EQ(second, first);
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(views.made.size(), 1u);
    EXPECT_EQ(views.made.front()->Item(), kPumpA);
}

// The name passed to OpenItemView() is not what the frame shows: "Valve" is passed, but the form's
// caption "Valve  [Class]" appears, with both its spaces.
TEST_F(ItemViewWindowsTest, TheFrameShowsExactlyTheFormsCaption)
{
    CChildFrame* valve = windows.OpenItemView(kClassForm, kValve, L"Valve");
    CChildFrame* tank = windows.OpenItemView(kClassForm, kTank, L"Tank[*]");
    ASSERT_NE(valve, nullptr);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(valve->GetCaption(), L"Valve  [Class]");
    EXPECT_EQ(valve->windowTitle(), QStringLiteral("Valve  [Class]"));
    EXPECT_EQ(tank->GetCaption(), L"Tank[*]");

    // What Qt shows for the frame's title: the literal name, no modified mark taken out.
    QWidget shown;
    // Qt removes a single [*] from the title of an unmodified window and shows a doubled one as a
    // literal [*]. The native title is therefore what proves the name survives, and it can be read
    // once show() has created the window handle.
    shown.setWindowTitle(tank->windowTitle());
    shown.show();
    ASSERT_NE(shown.windowHandle(), nullptr);
    EXPECT_EQ(shown.windowHandle()->title(), QStringLiteral("Tank[*]"));
}

// View class and item together form the key, so two items give three frames here: two class forms,
// and a class view form for an item that already has one.
TEST_F(ItemViewWindowsTest, ViewsAreFoundByViewClassAndItem)
{
    CChildFrame* pump = windows.OpenItemView(kClassForm, kPumpA, L"A[1]");
    CChildFrame* valve = windows.OpenItemView(kClassForm, kValve, L"Valve");
    CChildFrame* pumpView = windows.OpenItemView(kClassViewForm, kPumpA, L"A[1]");
    EXPECT_NE(pump, valve);
    EXPECT_NE(pump, pumpView);
    EXPECT_EQ(area->subWindowList().size(), 3);

    // Opening an open one activates it.
    EXPECT_EQ(windows.OpenItemView(kClassForm, kPumpA, L"A[1]"), pump);
    EXPECT_EQ(area->activeSubWindow(), pump);
    EXPECT_EQ(ActiveView(), TargetOf(pump));
}

TEST_F(ItemViewWindowsTest, WithoutAHandleAViewIsFoundByTheNameInItsCaption)
{
    // The match ignores case and surrounding white space, and the name ends before a bracket.
    // "Valve  [Class]" thus names VALVE, while "A[1]" yields just "A" and fails. The whole name
    // must match, so "Valves" does not name "Valve".
    EXPECT_TRUE(CaptionNamesItem(L"Valve  [Class]", L"VALVE"));
    EXPECT_TRUE(CaptionNamesItem(L" \tValve\n", L"valve"));
    EXPECT_FALSE(CaptionNamesItem(L"A[1]", L"A[1]"));
    EXPECT_FALSE(CaptionNamesItem(L"Valves", L"Valve"));

    CChildFrame* valve = windows.OpenItemView(kClassForm, kValve, L"Valve");
    // An empty handle switches the lookup to captions, where "vALVE" finds the frame titled "Valve
    // [Class]".
    EXPECT_EQ(windows.OpenItemView(kClassForm, {}, L"vALVE"), valve);
    EXPECT_EQ(area->subWindowList().size(), 1);
    // Another view class shows another form.
    EXPECT_NE(windows.OpenItemView(kClassViewForm, {}, L"Valve"), valve);
}

// A form that cannot be made must leave no empty frame behind, whether the source has none for the
// view class or there is no source at all.
TEST_F(ItemViewWindowsTest, AViewClassWithoutFormsOpensNothing)
{
    EXPECT_EQ(windows.OpenItemView(FormView::EnumerationForm, kTank, L"Tank"), nullptr);
    windows.SetItemViews(nullptr);
    EXPECT_EQ(windows.OpenItemView(kClassForm, kTank, L"Tank"), nullptr);
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(ItemViewWindowsTest, AnItemLeavingTheStoreClosesItsViewsOnly)
{
    LibraryDocument document;
    windows.OnDocumentChanged(&document);
    CChildFrame* pump = windows.OpenItemView(kClassForm, kPumpA, L"A[1]");
    windows.OpenItemView(kClassViewForm, kPumpA, L"A[1]");
    CChildFrame* valve = windows.OpenItemView(kClassForm, kValve, L"Valve");
    IResultsView* results = windows.OpenResultsView(L"Find Results");
    ASSERT_NE(results, nullptr);
    area->setActiveSubWindow(pump);
    ASSERT_EQ(ActiveView(), TargetOf(pump));

    // The signal is emitted directly, so the views close on the notice alone, with no change to a
    // store.
    emit document.itemRemoved(ItemClass, kPumpA);
    Settle();
    // Four frames were open and the item had two of them, one per view class; the other item's
    // form and the results view remain.
    ASSERT_EQ(area->subWindowList().size(), 2);
    EXPECT_TRUE(area->subWindowList().contains(valve));
    // The closed form was the active view, so the commands must have passed to a view that is
    // still there.
    EXPECT_NE(ActiveView(), nullptr);
    for (QMdiSubWindow* frame : area->subWindowList()) EXPECT_NE(frame->windowTitle(), QStringLiteral("A[1]"));

    // The item is gone: a new view of its handle is a new form.
    CChildFrame* again = windows.OpenItemView(kClassForm, kPumpA, L"A[1]");
    EXPECT_EQ(area->subWindowList().size(), 3);
    EXPECT_EQ(area->activeSubWindow(), again);
}

// The document's hints reach every item view with their kind, item and
// location; a hint a form sent skips that form, and a results view hears none.
TEST_F(ItemViewWindowsTest, TheDocumentsHintsReachTheItemViewsButTheirSender)
{
    LibraryDocument document;
    // New() gives the document a store, whose root library serves as the item the hints carry.
    document.New();
    windows.OnDocumentChanged(&document);
    windows.OpenItemView(kClassForm, kPumpA, L"A[1]");
    windows.OpenItemView(kClassViewForm, kValve, L"Valve");
    ASSERT_NE(windows.OpenResultsView(L"Find Results"), nullptr);
    ASSERT_EQ(views.made.size(), 2u);
    vxtest::FakeForm& pump = *views.made[0];
    vxtest::FakeForm& valve = *views.made[1];
    COMVXClassLibrary* root = document.GetClassStore().GetRootLibrary();
    const CLocationObject seal{ItemAttribute, L"Pump", L"Seal", 0};

    document.UpdateAllViews();
    // Passing the first form as the sender is what leaves the changed hint out of its list: it
    // ends with three hints, the other form with four.
    document.UpdateViewsItemChanged(ItemLibrary, root, &pump);
    document.UpdateViewsItemsAddedRemoved(ItemLibrary, root, nullptr);
    document.UpdateViewsLocateItem(ItemAttribute, seal);

    const UpdateHint plain{};
    const UpdateHint changed{UpdateHint::ItemChanged, ItemLibrary, root, std::nullopt};
    const UpdateHint removed{UpdateHint::ItemsAddedRemoved, ItemLibrary, root, std::nullopt};
    const UpdateHint locate{UpdateHint::LocateItem, ItemAttribute, {}, seal};
    EXPECT_EQ(pump.hints, (std::vector<UpdateHint>{plain, removed, locate}));
    EXPECT_EQ(valve.hints, (std::vector<UpdateHint>{plain, changed, removed, locate}));
}

// Forms that close their frames on a hint hear no later one, and every form
// hears that hint once.
TEST_F(ItemViewWindowsTest, FormsClosingOnAHintLeaveTheOthersTheirHint)
{
    LibraryDocument document;
    windows.OnDocumentChanged(&document);
    windows.OpenItemView(kClassForm, kPumpA, L"A[1]");
    windows.OpenItemView(kClassForm, kValve, L"Valve");
    windows.OpenItemView(kClassForm, kTank, L"Tank[*]");
    ASSERT_EQ(views.made.size(), 3u);
    views.made[0]->closeOnHint = true;
    views.made[1]->closeOnHint = true;

    // The first round reaches all three forms and closes two of them during the delivery; the
    // second reaches just the third. The counts are therefore 1, 1 and 2, read before Settle()
    // deletes the closed frames.
    document.UpdateAllViews();
    document.UpdateAllViews();

    EXPECT_EQ(views.made[0]->hints.size(), 1u);
    EXPECT_EQ(views.made[1]->hints.size(), 1u);
    EXPECT_EQ(views.made[2]->hints.size(), 2u);
    Settle();
    EXPECT_EQ(area->subWindowList().size(), 1);
}

// Views of a document that is no longer the open one hear its hints no more.
TEST_F(ItemViewWindowsTest, OnlyTheOpenDocumentsHintsAreHeard)
{
    LibraryDocument old;
    LibraryDocument current;
    windows.OnDocumentChanged(&old);
    windows.OnDocumentChanged(&current);
    windows.OpenItemView(kClassForm, kPumpA, L"A[1]");
    ASSERT_EQ(views.made.size(), 1u);

    // The old document is still alive and sending, so the silence comes from the switch to the
    // current one and not from its destruction.
    old.UpdateAllViews();
    EXPECT_TRUE(views.made[0]->hints.empty());
    current.UpdateAllViews();
    EXPECT_EQ(views.made[0]->hints.size(), 1u);
}

TEST_F(ItemViewWindowsTest, ClosingTheStoreClosesItemViewsAndKeepsResults)
{
    {
        LibraryDocument document;
        windows.OnDocumentChanged(&document);
        windows.OpenItemView(kClassForm, kPumpA, L"A[1]");
        windows.OpenItemView(kClassForm, kValve, L"Valve");
        windows.OpenResultsView(L"Find Results");
    }
    // The document has already been destroyed here, so this call must not reach back into it.
    windows.OnDocumentChanged(nullptr);
    Settle();
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_NE(windows.GetResultsView(area->subWindowList().front()), nullptr);
    EXPECT_EQ(windows.GetLibraryView(), nullptr);
}

TEST_F(ItemViewWindowsTest, OpeningAndClosingTwoLibrariesLeavesNoStrayFrame)
{
    // The second round shows that nothing left from the first document gets in the way of the
    // next, in frames or in the active view.
    for (int round = 0; round < 2; ++round) {
        auto document = std::make_unique<LibraryDocument>();
        windows.OnDocumentChanged(document.get());
        ASSERT_NE(windows.GetLibraryView(), nullptr);
        EXPECT_EQ(ActiveView(), windows.GetLibraryView());
        windows.OpenItemView(kClassForm, kValve, L"Valve");
        document.reset();
        windows.OnDocumentChanged(nullptr);
        Settle();
        EXPECT_TRUE(area->subWindowList().isEmpty()) << round;
        EXPECT_EQ(ActiveView(), nullptr);
    }
}

TEST_F(ItemViewWindowsTest, TheLibraryViewPrintsAnEmptyPage)
{
    LibraryDocument document;
    windows.OnDocumentChanged(&document);
    // With no frame open, the library view is the active view and so receives the print command.
    ASSERT_EQ(router.TargetFor(Cmd::Print), windows.GetLibraryView());
    EXPECT_TRUE(router.StateOf(Cmd::PrintPreview).enabled);
    ASSERT_TRUE(router.Execute(Cmd::Print));
    EXPECT_EQ(printing.printDialogs, 1);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The page tree of the PDF counts one page, so printing a view without content still produces
    // a page.
    EXPECT_TRUE(bytes.contains("/Count 1"));

    ASSERT_TRUE(router.Execute(Cmd::PrintPreview));
    EXPECT_EQ(printing.previews, 1);
}

TEST_F(ItemViewWindowsTest, ClickingTheWorkspaceKeepsTheFormsCommandsFromTheForms)
{
    LibraryDocument document;
    windows.OnDocumentChanged(&document);
    CChildFrame* valve = windows.OpenItemView(kClassForm, kValve, L"Valve");
    router.UpdateActions();
    EXPECT_TRUE(openClass.isEnabled());

    // The form stays visible but is no longer the area's active window. UpdateActions() must run
    // before the action shows the new state.
    windows.ActivateLibraryView();
    router.UpdateActions();
    EXPECT_FALSE(openClass.isEnabled());
    EXPECT_EQ(ActiveView(), windows.GetLibraryView());
    EXPECT_EQ(area->activeSubWindow(), nullptr);
    EXPECT_TRUE(valve->isVisible());

    area->setActiveSubWindow(valve);
    router.UpdateActions();
    EXPECT_TRUE(openClass.isEnabled());
}

// A maximised form stays the area's active window, unlike a normal one. The target then becomes
// null instead of the library view, so the form in front does not receive commands either.
TEST_F(ItemViewWindowsTest, WithAMaximisedFormTheWorkspaceLeavesNoActiveView)
{
    LibraryDocument document;
    windows.OnDocumentChanged(&document);
    CChildFrame* valve = windows.OpenItemView(kClassForm, kValve, L"Valve");
    valve->showMaximized();
    windows.ActivateLibraryView();
    EXPECT_EQ(ActiveView(), nullptr);
    EXPECT_EQ(area->activeSubWindow(), valve);
    EXPECT_TRUE(valve->isMaximized());
}

// No document was announced, so there is no library view to switch to and the form keeps the
// commands.
TEST_F(ItemViewWindowsTest, WithoutALibraryTheWorkspaceChangesNothing)
{
    CChildFrame* valve = windows.OpenItemView(kClassForm, kValve, L"Valve");
    windows.ActivateLibraryView();
    EXPECT_EQ(area->activeSubWindow(), valve);
    EXPECT_EQ(ActiveView(), TargetOf(valve));
}

TEST_F(ItemViewWindowsTest, ClosingTheActiveFormTakesItsCommandsAway)
{
    CChildFrame* valve = windows.OpenItemView(kClassForm, kValve, L"Valve");
    ASSERT_EQ(ActiveView(), TargetOf(valve));
    valve->close();
    Settle();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(ActiveView(), nullptr);
    router.UpdateActions();
    EXPECT_FALSE(openClass.isEnabled());
}

// Here windows outlives the router and the area it refers to, the reverse of the fixture's order.
// After the main window is gone, a document change must pass quietly and opening a view must
// return null.
TEST(ItemViewWindowsTeardown, AWindowGoingFirstLeavesNothingToReach)
{
    vxtest::ScopedTempFolder folder;
    vxtest::FakePrintDialogs printing{QString::fromStdString(folder.File("unused.pdf"))};
    auto window = std::make_unique<QMainWindow>();
    // The router goes before the area and its frames, as children go in order.
    auto* router = new CommandRouter(window.get());
    auto* area = new QMdiArea(window.get());
    window->setCentralWidget(area);
    window->show();
    ItemViewWindows windows(*area, *router, printing);
    LibraryDocument document;
    windows.OnDocumentChanged(&document);
    ASSERT_NE(windows.OpenResultsView(L"Find Results"), nullptr);
    window.reset();
    windows.OnDocumentChanged(nullptr);
    EXPECT_EQ(windows.OpenResultsView(L"Find Results"), nullptr);
}

} // namespace
