/*
 * Opens classes, class views, enumerations and composite views as forms in the main window's MDI
 * area and checks their titles, rows, closing and command routing. OpenForm goes from a name to
 * the stored item, through the frame's ShowItemProperties, to the form in the active subwindow.
 * The fixture's setup gives each test a fresh copy of the library set, so a test may delete items.
 * Opening and closing finish through posted events, which have to be processed before the MDI area
 * is examined.
 */
#include "itemformsessionsupport.h"

#include "classstore/csclass.h"
#include "forms/classform/classform.h"
#include "forms/classviewform/classviewform.h"
#include "forms/compositeform/compositeviewform.h"
#include "forms/enumform/enumerationform.h"
#include "forms/treeitem.h"
#include "forms/treelist.h"
#include "forms/treelistmodel.h"
#include "shell/itemkindtable.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <QAbstractItemModelTester>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <functional>
#include <string>

namespace {

// The editor with the forms' library set open, the items opened as the
// workspace pane opens them: through the frame's ShowItemProperties.
class ItemFormsSession : public vxtest::ItemFormSessionTest {
protected:
    // The item's form, opened as the workspace's Open does (an item of the
    // kind the form shows rows of); null when none shows.
    template <class Form, class Item>
    Form* OpenForm(std::int32_t kind, const wchar_t* name)
    {
        // The name is looked up among items of type Item, so Item and kind must describe the same
        // sort of item.
        Item* item = Store().FindItem<Item>(name);
        if (item == nullptr) return nullptr;
        // The kind is translated before the call: ItemClass, for instance, opens as ItemAttribute,
        // the kind of the rows its form shows. The row is used unchecked, so kind must be one the
        // table has.
        Frame().ShowItemProperties(FindKindRow(kind)->openAs, item);
        QCoreApplication::processEvents();
        QMdiSubWindow* frame = Area().activeSubWindow();
        // The cast also gives null when the active subwindow holds a form of another class, so a
        // wrong form fails the caller's null check.
        return frame != nullptr ? qobject_cast<Form*>(frame->widget()) : nullptr;
    }

    // The texts of the list's top rows as shown, first column.
    static QStringList RootTexts(CTreeList& list)
    {
        QStringList texts;
        for (const CTreeItem* row : list.VisibleRows()) {
            // Visible rows include the children of expanded rows; a row without a parent is a top
            // one.
            if (row->parent == nullptr) texts << QString::fromStdWString(list.GetDisplayText(*row, 0));
        }
        return texts;
    }

    // Both models of a form's list, as views and proxies use them.
    static void CheckModels(CTreeList& list)
    {
        // The testers check the model as they are constructed, and in Fatal mode a broken model
        // rule ends the whole run instead of failing one test.
        QAbstractItemModelTester view(list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester source(&list.SourceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void SettleClosedFrames()
    {
        QCoreApplication::processEvents();
        // processEvents does not carry out deleteLater requests made at this loop level, so they
        // are sent explicitly. Without this a closed frame could still be counted in
        // subWindowList.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ItemFormsSession, AClassOpensInOneFormWhichItsNameInAnyCaseActivates)
{
    auto* form = OpenForm<CClassForm, CCSClass>(ItemClass, L"Pump");
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(Area().subWindowList().size(), 1);
    QMdiSubWindow* frame = Area().subWindowList()[0];
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Pump"));
    EXPECT_EQ(RootTexts(*form->List()), (QStringList{"Tag", "Size", "Nozzle", "Weight"}));
    CheckModels(*form->List());

    // With no subwindow active, the next open has to bring the existing form forward; otherwise
    // the form would be found active even if opening did nothing.
    editor->GetItemViewWindows().ActivateLibraryView();
    ASSERT_EQ(Area().activeSubWindow(), nullptr);
    EXPECT_EQ((OpenForm<CClassForm, CCSClass>(ItemClass, L"Pump")), form);
    EXPECT_EQ(Area().subWindowList().size(), 1);

    editor->GetItemViewWindows().ActivateLibraryView();
    // The handle is empty, so the name alone can lead to the open form, and PUMP differs from Pump
    // in case.
    editor->GetItemViewWindows().OpenItemView(FormView::ClassForm, ItemHandle{}, L"PUMP");
    QCoreApplication::processEvents();
    EXPECT_EQ(Area().subWindowList().size(), 1);
    EXPECT_EQ(Area().activeSubWindow(), frame);
}

TEST_F(ItemFormsSession, EveryKindOfFormOpensWithItsTitleAndRows)
{
    auto* view = OpenForm<CClassViewForm, CCSClassView>(ItemClassView, L"V");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Area().activeSubWindow()->windowTitle(), QStringLiteral("V [Extend Only, Showing links for Class Pump]"));
    CheckModels(*view->List());

    auto* colour = OpenForm<CEnumerationForm, CCSEnumeration>(ItemEnumeration, L"Colour");
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(RootTexts(*colour->List()), (QStringList{"Red", "Green", "Blue"}));
    CheckModels(*colour->List());

    auto* composite = OpenForm<CCompositeViewForm, CCSCompositeView>(ItemCompositeView, L"PumpCV");
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(Area().activeSubWindow()->windowTitle(), QStringLiteral("PumpCV"));
    EXPECT_EQ(RootTexts(*composite->List()).first(), QStringLiteral("Tag"));
    CheckModels(*composite->List());
    // The three forms stay open side by side: opening one kind does not replace the form of
    // another.
    EXPECT_EQ(Area().subWindowList().size(), 3);
}

TEST_F(ItemFormsSession, AFormClosesWhenItsItemIsDeleted)
{
    ASSERT_NE((OpenForm<CClassForm, CCSClass>(ItemClass, L"Node")), nullptr);
    ASSERT_NE((OpenForm<CClassForm, CCSClass>(ItemClass, L"Pump")), nullptr);
    ASSERT_EQ(Area().subWindowList().size(), 2);
    // Node's form is not the active one, so this shows that a form in the background closes too
    // and that Pump's is left alone.
    ASSERT_TRUE(Frame().DeleteItem(ItemClass, Store().FindItem<CCSClass>(L"Node")));
    SettleClosedFrames();
    ASSERT_EQ(Area().subWindowList().size(), 1);
    EXPECT_EQ(Area().subWindowList()[0]->windowTitle(), QStringLiteral("Pump"));
}

// Cut, Copy and Paste stay with a form while its list can act on them and
// otherwise go on to the main frame, which hands them to the library tree.
TEST_F(ItemFormsSession, ClipboardCommandsTheListCannotTakeGoOnToTheMainFrame)
{
    struct Case {
        const char* form;
        std::function<CItemForm*()> open;
    };
    // The lambdas return different form classes, which convert to CItemForm*, so one loop serves
    // all four. Forms from earlier rounds stay open, and the router has to follow the newest.
    const Case cases[] = {
        {"class", [this] { return OpenForm<CClassForm, CCSClass>(ItemClass, L"Pump"); }},
        {"class view", [this] { return OpenForm<CClassViewForm, CCSClassView>(ItemClassView, L"PumpView"); }},
        {"composite view",
         [this] { return OpenForm<CCompositeViewForm, CCSCompositeView>(ItemCompositeView, L"PumpCV"); }},
        {"enumeration", [this] { return OpenForm<CEnumerationForm, CCSEnumeration>(ItemEnumeration, L"Colour"); }},
    };
    ICommandTarget* frame = Router().GetTarget(CommandRouter::Level::Frame);
    ASSERT_NE(frame, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        CItemForm* form = c.open();
        ASSERT_NE(form, nullptr);
        CTreeList& list = *form->List();
        // Qt keeps the current cell and the selection apart, so both are cleared to leave the list
        // nothing to copy.
        list.setCurrentIndex(QModelIndex());
        list.clearSelection();
        EXPECT_FALSE(form->Handles(Cmd::Copy));
        EXPECT_EQ(Router().TargetFor(Cmd::Copy), frame);
        EXPECT_EQ(Router().TargetFor(Cmd::Cut), frame);

        // The same form takes Copy back once a row is selected, so the target is worked out from
        // the list's present state and not fixed when the form opens.
        list.SelectTreeItem(list.VisibleRows().front());
        EXPECT_TRUE(form->Handles(Cmd::Copy));
        EXPECT_EQ(Router().TargetFor(Cmd::Copy), form);
    }
}

// The composite view's row menu names Shift+Del for Delete; the key held in
// the list deletes the selected row and its attribute.
TEST_F(ItemFormsSession, ShiftDelDeletesTheCompositeViewsSelectedRow)
{
    auto* form = OpenForm<CCompositeViewForm, CCSCompositeView>(ItemCompositeView, L"PumpCV");
    ASSERT_NE(form, nullptr);
    Frame().activateWindow();
    // Activation arrives asynchronously, and setFocus gives the list the keyboard focus only in an
    // active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    CTreeList& list = *form->List();
    const QStringList before = RootTexts(list);
    const qsizetype paint = before.indexOf(QStringLiteral("Paint"));
    ASSERT_GE(paint, 0);
    // The index counts top rows but is applied to all visible rows. The two agree only while no
    // row above Paint is expanded.
    list.SelectTreeItem(list.VisibleRows()[static_cast<std::size_t>(paint)]);
    list.setFocus();

    QTest::keyClick(&list, Qt::Key_Delete, Qt::ShiftModifier);

    QStringList after = before;
    // Removing one entry from the old texts also checks that the remaining rows keep their order.
    after.removeAt(paint);
    EXPECT_EQ(RootTexts(list), after);
    // The list could drop the row by itself, so the stored composite view is asked as well.
    EXPECT_EQ(Store().FindItem<CCSCompositeView>(L"PumpCV")->FindAttribute(L"Paint"), nullptr);
}

} // namespace
