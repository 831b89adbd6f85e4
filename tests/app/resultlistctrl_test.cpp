/*
 * Tests the report, usage and find lists together with their model, using fakes for the main
 * window's services and for the results view. One group sends double clicks to a usage list and
 * checks which item the services are asked to open or locate. Another runs the command that copies
 * the rows into a new view, including its menu state and its failures. In these tests entries go
 * into an info object first and reach the list through Fill, so a test that adds entries must call
 * it before using rows.
 */
#include "app/output/resultlistctrl.h"

#include "shell/itemtypeicons.h"
#include "shell/ownercontextmenu.h"
#include "app/output/resultlistmodel.h"
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/newitemfixture.h"
#include "fakemainframeservices.h"
#include "fakeresultsview.h"
#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/findinfo.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/usageinfo.h"
#include "support/scoped_app_font.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <QAction>
#include <QHeaderView>
#include <QApplication>
#include <QMouseEvent>
#include <QIcon>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::FakeMainFrameServices;

// The plant store open behind a Usage list, as the window's services give it.
class ResultListOnPlant : public vxtest::PlantStoreTest {
protected:
    // The list is built on usages, which is why usages is declared before it below.
    ResultListOnPlant() : list(usages)
    {
        Load();
        services.store = &store;
        list.SetServices(&services);
        list.resize(800, 200);
        list.show();
        // Mouse positions are taken from the row's rectangle, so the widget has to be on screen
        // with its final layout first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // One usage row whose location is of this kind and name, selected and
    // double-clicked.
    void DoubleClickRow(std::int32_t kind, const wchar_t* name, const wchar_t* subName = L"")
    {
        // Leaves a single row, so row 0 is the new one however often a test calls this.
        usages.RemoveAll();
        usages.AddUsage(CLocationObject{kind, name, subName, 0}, L"Item", L"Used here", 1);
        list.Fill();
        list.setCurrentIndex(list.model()->index(0, 1));
        // Lets pending layout work finish before the rectangle of the row is asked for.
        QCoreApplication::processEvents();
        DoubleClick(list.viewport(), list.visualRect(list.currentIndex()).center());
    }

    // The events of a real double click: the second press comes before the
    // double-click event, as the window system delivers them.
    static void DoubleClick(QWidget* target, QPoint at)
    {
        // The first click is complete, with press and release, before the second press begins.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
        // Built by hand so that it can follow the second press. It needs the position both within
        // the widget and on the screen.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &doubleClick);
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
    }

    CUsageInfo usages;
    CUsageListCtrl list;
    FakeMainFrameServices services;
};

TEST_F(ResultListOnPlant, DoubleClickOpensTheItemOfTheLocationsKind)
{
    // The field located says whether a LocateItem call has to follow the opening of the item.
    struct Case {
        std::int32_t kind;
        const wchar_t* name;
        ItemPtr expected;
        bool located;
    };
    // Kinds 2, 15, 16 and 19 open the item and then locate a place in it, while 1, 3, 4, 5 and 6
    // just open it. Several kinds lead to the same item: 4 and 19 both open the enumeration
    // Colour. The lower-case names in the first and third rows show that the lookup ignores case.
    const Case cases[] = {
        {1, L"pump", store.FindClass(L"Pump"), false},
        {2, L"Pump", store.FindClass(L"Pump"), true},
        {3, L"pumpdrivenby", store.FindItem<CCSAssociation>(L"PumpDrivenBy"), false},
        {4, L"Colour", store.FindItem<CCSEnumeration>(L"Colour"), false},
        {5, L"PumpComposite", store.FindItem<CCSCompositeView>(L"PumpComposite"), false},
        {6, L"PumpDatasheet", store.FindItem<CCSClassView>(L"PumpDatasheet"), false},
        {15, L"PumpComposite", store.FindItem<CCSCompositeView>(L"PumpComposite"), true},
        {16, L"PumpDatasheet", store.FindItem<CCSClassView>(L"PumpDatasheet"), true},
        {19, L"Colour", store.FindItem<CCSEnumeration>(L"Colour"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Checks the table itself: without the item in the plant store, expected would be empty
        // and the comparison below would mean nothing.
        ASSERT_FALSE(std::holds_alternative<std::monostate>(c.expected));
        services.calls.clear();
        DoubleClickRow(c.kind, c.name, L"Tag");
        // Asserted before the calls are indexed, and it also rejects a LocateItem for the kinds
        // that should not have one.
        ASSERT_EQ(services.calls.size(), c.located ? 2u : 1u);
        EXPECT_EQ(services.calls[0].service, "ShowItemProperties");
        EXPECT_EQ(services.calls[0].kind, c.kind);
        EXPECT_TRUE(services.calls[0].item == c.expected);
        if (!c.located) continue;
        EXPECT_EQ(services.calls[1].service, "LocateItem");
        EXPECT_EQ(services.calls[1].kind, c.kind);
        // The location must arrive whole, including the sub name that says which place inside the
        // item is meant.
        EXPECT_EQ(services.calls[1].location, (CLocationObject{c.kind, c.name, L"Tag", 0}));
    }
}

TEST_F(ResultListOnPlant, DoubleClickWithoutAnItemToOpenDoesNothing)
{
    // Kinds 0, 13 and 21 have no item to open, even where the name exists: kind 6 finds
    // PumpDatasheet, kind 13 does not. The last two have a kind that can open items but a name it
    // cannot find, since Pump is a class and not an association.
    DoubleClickRow(0, L"Plant");
    DoubleClickRow(13, L"PumpDatasheet");
    DoubleClickRow(21, L"Length");
    DoubleClickRow(1, L"Compressor");
    DoubleClickRow(3, L"Pump");
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(ResultListOnPlant, DoubleClickWithNoLibraryOpenDoesNothing)
{
    // Set after the fixture has filled in the store, so the row is valid and the missing store is
    // the sole reason for doing nothing.
    services.store = nullptr;
    DoubleClickRow(1, L"Pump");
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(ResultListOnPlant, DoubleClickFollowsTheSortedRow)
{
    usages.RemoveAll();
    usages.AddUsage(CLocationObject{4, L"Colour", L"", 0}, L"b", L"", 4);
    usages.AddUsage(CLocationObject{1, L"Pump", L"", 0}, L"a", L"", 1);
    list.Fill();
    // Column 1 holds "b" and then "a", so ascending order brings the Pump entry to row 0. Using
    // the row number as an index into the unsorted entries would open Colour, of kind 4, instead.
    list.sortByColumn(1, Qt::AscendingOrder);
    list.setCurrentIndex(list.model()->index(0, 0));
    // Called directly, because the current index set above is what decides the row.
    list.OnDblClk();
    ASSERT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(services.calls[0].kind, 1);
}

TEST(ResultListModel, EnumerationOptionRowShowsItsWordAndTheEnumerationIcon)
{
    CReportInfo report;
    report.AddReportText(CLocationObject{19, L"Colour", L"Red", 0}, L"Red", ReportSeverity::Warning, L"W-O201", L"dup");
    // An entry without a named item, to show that such a row has no icon.
    report.AddReportText(CLocationObject{17, L"", L"", 0}, L"", ReportSeverity::Information, L"", L"none");
    ResultListModel model(report);
    model.Refill();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("Enumeration Option"));
    const QIcon option = model.data(model.index(0, 0), Qt::DecorationRole).value<QIcon>();
    // Kind 4 is the enumeration itself, whose icon the option of kind 19 shares.
    const QIcon enumeration = ItemTypeIcon(4);
    // QIcon has no equality operator, so the rendered pixels are compared.
    EXPECT_EQ(option.pixmap(16).toImage(), enumeration.pixmap(16).toImage());
    EXPECT_FALSE(model.data(model.index(1, 0), Qt::DecorationRole).isValid());
    EXPECT_EQ(model.data(model.index(0, 3)).toString(), QStringLiteral("Warning"));
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), QStringLiteral("Colour"));
}

// Command 33100 of a Find list.
class OpenResultsViewCommand : public ::testing::Test {
protected:
    OpenResultsViewCommand() : list(found)
    {
        found.SetTitle(L"Pu*");
        list.SetResultsViewOpener(&opener);
    }

    bool MenuEntryEnabled()
    {
        // A new menu is made for each question, so its state reflects the rows at that moment. The
        // caller owns the menu.
        const std::unique_ptr<QMenu> menu = list.CreateContextMenu();
        EXPECT_EQ(menu->actions().size(), 1);
        QAction* action = OwnerMenuAction(*menu, Cmd::OpenResultsView);
        EXPECT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QStringLiteral("&Open Results View"));
        // The expectations above do not stop the test, so a missing action has to be handled here.
        return action != nullptr && action->isEnabled();
    }

    void FillTwoRows()
    {
        // Valve is added before Pump, so that sorting by name visibly changes the order.
        found.AddFound(CLocationObject{1, L"Valve", L"", 0}, L"Valve", L"addr2");
        found.AddFound(CLocationObject{1, L"Pump", L"", 0}, L"Pump", L"addr1");
        list.Fill();
    }

    CFindInfo found;
    CFindListCtrl list;
    vxtest::FakeResultsViewOpener opener;
};

TEST_F(OpenResultsViewCommand, DisabledWhileTheListIsEmpty)
{
    EXPECT_FALSE(MenuEntryEnabled());
    // Entries that were never filled into rows do not count.
    found.AddFound(CLocationObject{1, L"Pump", L"", 0}, L"Pump", L"addr1");
    EXPECT_FALSE(MenuEntryEnabled());
    list.Fill();
    EXPECT_TRUE(MenuEntryEnabled());
    list.ClearRows();
    EXPECT_FALSE(MenuEntryEnabled());
}

TEST_F(OpenResultsViewCommand, CopiesTheRowsInDisplayOrderIntoANewView)
{
    FillTwoRows();
    list.sortByColumn(1, Qt::AscendingOrder);
    const std::unique_ptr<QMenu> menu = list.CreateContextMenu();
    OwnerMenuAction(*menu, Cmd::OpenResultsView)->trigger();

    EXPECT_EQ(opener.openedTitles, (std::vector<std::wstring>{L"Find Results"}));
    ASSERT_EQ(opener.views.size(), 1u);
    // Pump comes first although it was added last: the copy follows the sorted display and not the
    // order of the entries.
    EXPECT_EQ(opener.views[0]->text, L"Class - Pump\n          addr1\nClass - Valve addr2\n");
    EXPECT_EQ(opener.views[0]->frameTitles, (std::vector<std::wstring>{L"Find Results for Pu*"}));

    // A second call opens another view instead of writing into the first.
    list.OnOpenComparisonResultsView();
    EXPECT_EQ(opener.views.size(), 2u);
}

TEST_F(OpenResultsViewCommand, NoViewStopsQuietly)
{
    FillTwoRows();
    // The opener is still asked, as the recorded title shows, but yields no view. That counts as a
    // refusal and not as an error, so nothing is displayed.
    opener.refuse = true;
    vxtest::RecordingErrorDisplay errors;
    list.OnOpenComparisonResultsView();
    EXPECT_EQ(opener.openedTitles.size(), 1u);
    EXPECT_TRUE(errors.shown.empty());
}

// The whole error text, with the source the list recorded.
class RawErrorDisplay final : public IErrorDisplay {
public:
    // Install makes this object reachable while it is still being constructed. The member shown is
    // declared before previous_, so it already exists at that point.
    RawErrorDisplay() : previous_(ErrorDisplayRegistry::Install(this)) {}
    // Puts the former display back, so nested displays must end in the reverse order of their
    // creation.
    ~RawErrorDisplay() { ErrorDisplayRegistry::Install(previous_); }
    // A copy would run the destructor's restore a second time, hence no copying.
    RawErrorDisplay(const RawErrorDisplay&) = delete;
    RawErrorDisplay& operator=(const RawErrorDisplay&) = delete;

    // Stores a string of its own, because the view passed in may not last beyond the call.
    void Show(std::wstring_view description, WindowHandle) override { shown.emplace_back(description); }

    std::vector<std::wstring> shown;

private:
    IErrorDisplay* previous_;
};

TEST_F(OpenResultsViewCommand, AFailureGoesToTheErrorDisplayUnderTheListsName)
{
    FillTwoRows();
    opener.failOnText = true;
    RawErrorDisplay errors;
    list.OnOpenComparisonResultsView();
    ASSERT_EQ(errors.shown.size(), 1u);
    // The shown text has to carry both the method of the concrete list class and the cause
    // reported by the view.
    EXPECT_NE(errors.shown[0].find(L"CFindListCtrl::OnOpenComparisonResultsView"), std::wstring::npos) << errors.shown[0];
    EXPECT_NE(errors.shown[0].find(L"no room for the text"), std::wstring::npos) << errors.shown[0];
}

TEST(ResultListCtrls, ReportAndUsageCopyTheirOwnLayout)
{
    CReportInfo report;
    report.SetTitle(L"Pump");
    report.AddReport(CheckMessageId::SuperclassMissing, CLocationObject{1, L"Pump", L"", 0}, L"Pump", L"X");
    CReportListCtrl reportList(report);
    CUsageInfo usages;
    usages.SetTitle(L"Pump");
    usages.AddUsage(CLocationObject{}, L"Pump", L"Used by Skid", 1);
    CUsageListCtrl usageList(usages);
    vxtest::FakeResultsViewOpener opener;
    // Both lists share one opener, so the views below appear in the order of the two calls: the
    // report first, then the usages.
    reportList.SetResultsViewOpener(&opener);
    usageList.SetResultsViewOpener(&opener);
    reportList.Fill();
    usageList.Fill();

    reportList.OnOpenComparisonResultsView();
    usageList.OnOpenComparisonResultsView();

    ASSERT_EQ(opener.views.size(), 2u);
    // The entry was added by message id and the argument X; the sentence and its severity word
    // come from the report.
    EXPECT_EQ(opener.views[0]->text, L"Class Pump in Pump\n     Error: The superclass 'X' does not exist\n");
    EXPECT_EQ(opener.views[0]->frameTitles, (std::vector<std::wstring>{L"Report Results for Pump"}));
    EXPECT_EQ(opener.views[1]->text, L"Class Pump\n     Used by Skid\n");
    EXPECT_EQ(opener.views[1]->frameTitles, (std::vector<std::wstring>{L"Usage Results for Pump"}));
}

// On a screen whose font is far larger than the one the widths were made
// for, every list still shows its column titles whole.
TEST(ResultListCtrls, ColumnsGrowWithTheFont)
{
    // Set before the lists are constructed, so they are built under the large font.
    const vxtest::ScopedAppFont large(30);
    CReportInfo report;
    CUsageInfo usages;
    CFindInfo found;
    CReportListCtrl reportList(report);
    CUsageListCtrl usageList(usages);
    CFindListCtrl findList(found);
    // The casts give the braced list a single element type, since the three lists are of different
    // classes.
    for (const CResultListCtrl* list : {static_cast<CResultListCtrl*>(&reportList),
                                        static_cast<CResultListCtrl*>(&usageList),
                                        static_cast<CResultListCtrl*>(&findList)}) {
        const QHeaderView& header = *list->header();
        for (int column = 0; column < header.count(); ++column) {
            const QString title = list->model()->headerData(column, Qt::Horizontal).toString();
            // Measured with the header's own font, which is the one the titles are drawn in.
            EXPECT_GE(header.sectionSize(column), header.fontMetrics().horizontalAdvance(title))
                << title.toStdString();
        }
    }
}

} // namespace
