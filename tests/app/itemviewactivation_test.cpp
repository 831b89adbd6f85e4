#include "itemformsessionsupport.h"

#include "app/frame/childframe.h"
#include "app/frame/mainframerules.h"
#include "app/frame/maximisedframecontrols.h"
#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/workspacebar.h"
#include "shell/itemhandlelookup.h"
#include "shell/openwindows.h"
#include "shell/qstringwide.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "forms/classform/classform.h"
#include "forms/classform/classtreelist.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolButton>

namespace {

// The editor's window with class forms of the forms' library set: which view
// the commands go to, and where and how large a new view opens.
class ItemViewActivation : public vxtest::ItemFormSessionTest {
protected:
    QMdiSubWindow* OpenClassForm(const wchar_t* name)
    {
        CCSClass* shown = Store().FindClass(name);
        if (shown == nullptr) return nullptr;
        QMdiSubWindow* frame =
            editor->GetItemViewWindows().OpenItemView(FormView::ClassForm, Store().HandleOf(*shown), name);
        QCoreApplication::processEvents();
        return frame;
    }
    static CClassForm& FormOf(QMdiSubWindow& frame) { return *qobject_cast<CClassForm*>(frame.widget()); }

    bool ShowsAttributeMenu()
    {
        for (const QAction* menu : Frame().GetMenuBar()->actions()) {
            if (menu->text() == QStringLiteral("&Attribute")) return true;
        }
        return false;
    }

    // A click on the class's node in the Workspace tree, as the user makes it.
    void ClickWorkspaceClass(const wchar_t* name)
    {
        CVXBXRTree& tree = editor->GetWorkspaceBar().Tree();
        ASSERT_TRUE(tree.SelectItemNode(WorkspaceHandleOf(Store(), Store().FindClass(name))));
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(tree.currentItem()).center());
        QCoreApplication::processEvents();
    }

    // A click on the first row's Description cell of the form.
    static void ClickFirstRow(CClassForm& form)
    {
        CTreeList& list = form.ClassList();
        const QRect cell = list.CellRect(list.Roots().front().get(), 3);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
    }

    // The key into the focused widget, as the user presses it.
    void PressInFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &Frame(), key, modifiers);
        QCoreApplication::processEvents();
    }

    // Shift+Enter where the focus is: the item dialog it asked for, as its
    // kind; 0 for none.
    std::int32_t PropertiesKindOfShiftEnter()
    {
        const std::size_t before = dialogs.itemRequests.size();
        PressInFocus(Qt::Key_Return, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        return dialogs.itemRequests.size() > before ? dialogs.itemRequests.back().kind : 0;
    }

    QMdiSubWindow* MaximisedPumpFormAfterAWorkspaceClick()
    {
        QMdiSubWindow* frame = OpenClassForm(L"Pump");
        if (frame == nullptr) return nullptr;
        frame->showMaximized();
        ClickWorkspaceClass(L"Valve");
        return frame;
    }

    QString StatusPane() { return Frame().GetStatusLabel(*StatusLabelIndex(123))->text(); }
};

// The workspace's click leaves a maximised form in front without an active
// view; a click on a row of the form makes it the command target again.
TEST_F(ItemViewActivation, AClickIntoAMaximisedFormMakesItTheTargetAgain)
{
    ASSERT_TRUE(ShowActive());
    QMdiSubWindow* frame = MaximisedPumpFormAfterAWorkspaceClick();
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(ShowsAttributeMenu());
    ASSERT_TRUE(frame->isMaximized());

    ClickFirstRow(FormOf(*frame));

    EXPECT_TRUE(ShowsAttributeMenu());
    EXPECT_EQ(Router().GetTarget(CommandRouter::Level::ActiveView), &FormOf(*frame));
    EXPECT_EQ(PropertiesKindOfShiftEnter(), ItemAttribute);
}

// A key into the form, its focus kept there while the workspace took the
// active view away, goes to the form.
TEST_F(ItemViewActivation, AKeyIntoAMaximisedFormGoesToTheForm)
{
    ASSERT_TRUE(ShowActive());
    QMdiSubWindow* frame = OpenClassForm(L"Pump");
    ASSERT_NE(frame, nullptr);
    frame->showMaximized();
    ClickFirstRow(FormOf(*frame));
    editor->GetItemViewWindows().ActivateLibraryView();
    QCoreApplication::processEvents();
    ASSERT_FALSE(ShowsAttributeMenu());

    EXPECT_EQ(PropertiesKindOfShiftEnter(), ItemAttribute);
    EXPECT_TRUE(ShowsAttributeMenu());
}

// Window > "1 Pump" chooses the form that is in front already.
TEST_F(ItemViewActivation, TheWindowMenusEntryMakesAMaximisedFormTheTargetAgain)
{
    ASSERT_TRUE(ShowActive());
    QMdiSubWindow* frame = MaximisedPumpFormAfterAWorkspaceClick();
    ASSERT_NE(frame, nullptr);
    ClickFirstRow(FormOf(*frame));
    ClickWorkspaceClass(L"Valve");
    ASSERT_FALSE(ShowsAttributeMenu());

    QMenu* window = Frame().GetMenu("&Window");
    emit window->aboutToShow();
    QAction* pump = nullptr;
    for (QAction* entry : window->actions()) {
        if (entry->text() == QStringLiteral("&1 Pump")) pump = entry;
    }
    ASSERT_NE(pump, nullptr);
    pump->trigger();
    QCoreApplication::processEvents();

    EXPECT_TRUE(ShowsAttributeMenu());
    EXPECT_EQ(PropertiesKindOfShiftEnter(), ItemAttribute);
}

// A new form shows every column at its width, one step right of and below
// the one before, both within the area.
TEST_F(ItemViewActivation, ANewFormOpensCascadedShowingItsColumns)
{
    Frame().resize(2600, 1400);
    QCoreApplication::processEvents();
    QMdiSubWindow* pump = OpenClassForm(L"Pump");
    QMdiSubWindow* valve = OpenClassForm(L"Valve");
    ASSERT_NE(pump, nullptr);
    ASSERT_NE(valve, nullptr);
    const QRect area = Area().viewport()->rect();
    for (QMdiSubWindow* frame : {pump, valve}) {
        EXPECT_TRUE(area.contains(frame->geometry())) << frame->windowTitle().toStdString();
        CTreeList& list = FormOf(*frame).ClassList();
        int columns = 0;
        for (int listColumn = 0; listColumn < list.ListColumnCount(); ++listColumn) {
            const int columnId = list.ColumnIdOfListColumn(listColumn);
            if (!list.IsFiller(columnId)) columns += list.header()->sectionSize(columnId);
        }
        EXPECT_GE(columns, 13 * 40);
        EXPECT_GE(list.viewport()->width(), columns) << frame->windowTitle().toStdString();
    }
    EXPECT_GT(valve->x(), pump->x());
    EXPECT_GT(valve->y(), pump->y());
    EXPECT_FALSE(valve->isMaximized());
}

// In a small window the new form fills the area and no more.
TEST_F(ItemViewActivation, ANewFormIsNoLargerThanTheArea)
{
    Frame().resize(700, 500);
    QCoreApplication::processEvents();
    QMdiSubWindow* pump = OpenClassForm(L"Pump");
    ASSERT_NE(pump, nullptr);
    const QRect area = Area().viewport()->rect();
    EXPECT_EQ(pump->geometry(), area);
}

// With the active form maximised, a new form and a results view open
// maximised too.
TEST_F(ItemViewActivation, ANewViewOpensMaximisedWhenTheActiveOneIs)
{
    QMdiSubWindow* pump = OpenClassForm(L"Pump");
    ASSERT_NE(pump, nullptr);
    pump->showMaximized();
    QMdiSubWindow* valve = OpenClassForm(L"Valve");
    ASSERT_NE(valve, nullptr);
    EXPECT_TRUE(valve->isMaximized());
    ASSERT_NE(editor->GetItemViewWindows().OpenResultsView(L"Find Results"), nullptr);
    ASSERT_NE(Area().activeSubWindow(), nullptr);
    EXPECT_TRUE(Area().activeSubWindow()->isMaximized());
}

// A results view opens wide enough for a line of a result list.
TEST_F(ItemViewActivation, AResultsViewOpensAtAWorkingSize)
{
    ASSERT_NE(editor->GetItemViewWindows().OpenResultsView(L"Find Results"), nullptr);
    QMdiSubWindow* frame = Area().activeSubWindow();
    ASSERT_NE(frame, nullptr);
    const QFontMetrics metrics(frame->widget()->font());
    EXPECT_GE(frame->widget()->width(), 80 * metrics.averageCharWidth());
    EXPECT_GE(frame->widget()->height(), 20 * metrics.lineSpacing());
    EXPECT_TRUE(Area().viewport()->rect().contains(frame->geometry()));
}

// Pane 123 names the active form's class and current row: when the form
// becomes active again, and after the class or the row's attribute is renamed.
TEST_F(ItemViewActivation, TheStatusPaneFollowsTheActiveClassForm)
{
    QMdiSubWindow* pump = OpenClassForm(L"Pump");
    ASSERT_NE(pump, nullptr);
    ClickFirstRow(FormOf(*pump));
    ASSERT_EQ(StatusPane(), QStringLiteral("Pump::Tag"));
    ASSERT_NE(OpenClassForm(L"Valve"), nullptr);
    ASSERT_EQ(StatusPane(), QStringLiteral("Valve::"));

    Area().setActiveSubWindow(pump);
    QCoreApplication::processEvents();
    EXPECT_EQ(StatusPane(), QStringLiteral("Pump::Tag"));

    CCSClass* pumpClass = Store().FindClass(L"Pump");
    ASSERT_EQ(pumpClass->SetName(L"Rotary Pump"), EditResult::Written);
    Frame().OnItemChanged(ItemClass, pumpClass);
    QCoreApplication::processEvents();
    // The form fills again, without a current row.
    EXPECT_EQ(StatusPane(), QStringLiteral("Rotary Pump::"));
    ClickFirstRow(FormOf(*pump));
    ASSERT_EQ(StatusPane(), QStringLiteral("Rotary Pump::Tag"));

    CCSClassAttribute* tag = pumpClass->FindAttribute(L"Tag", true);
    ASSERT_NE(tag, nullptr);
    ASSERT_EQ(tag->SetName(L"Label"), EditResult::Written);
    // As the form's own cell edit tells it: every view but the form hears it.
    Document()->UpdateViewsItemChanged(ItemAttribute, tag, &FormOf(*pump));
    QCoreApplication::processEvents();
    EXPECT_EQ(StatusPane(), QStringLiteral("Rotary Pump::Label"));
}

// The workspace pane has the commands while the class is renamed there: the
// pane names the class anew; once the library has closed, nothing.
TEST_F(ItemViewActivation, TheStatusPaneForgetsTheOldNameAndTheClosedLibrary)
{
    QMdiSubWindow* pump = OpenClassForm(L"Pump");
    ASSERT_NE(pump, nullptr);
    ASSERT_EQ(StatusPane(), QStringLiteral("Pump::"));
    editor->GetItemViewWindows().ActivateLibraryView();
    QCoreApplication::processEvents();

    CCSClass* pumpClass = Store().FindClass(L"Pump");
    ASSERT_EQ(pumpClass->SetName(L"Rotary Pump"), EditResult::Written);
    Frame().OnItemChanged(ItemClass, pumpClass);
    QCoreApplication::processEvents();
    EXPECT_EQ(StatusPane(), QStringLiteral("Rotary Pump::"));

    editor->GetApplication().CloseDocument();
    QCoreApplication::processEvents();
    EXPECT_EQ(StatusPane(), QStringLiteral("  "));
}

// A maximised form merges into the main window: no title bar of its own, its
// buttons at the end of the menu bar, its caption in the window's title.
// Restoring gives both back; the close button closes it.
TEST_F(ItemViewActivation, AMaximisedFormMergesIntoTheMainWindow)
{
    QMdiSubWindow* pump = OpenClassForm(L"Pump");
    ASSERT_NE(pump, nullptr);
    const QString title = Frame().windowTitle();
    const QString caption = pump->windowTitle();
    const int titleBarHeight = pump->widget()->y();
    ASSERT_GT(titleBarHeight, 0);
    MaximisedFrameControls& controls = Frame().GetMaximisedFrameControls();
    QWidget* buttons = controls.GetButtons();
    ASSERT_EQ(Frame().GetMenuBar()->cornerWidget(Qt::TopRightCorner), buttons);

    pump->showMaximized();
    QCoreApplication::processEvents();

    EXPECT_EQ(Frame().windowTitle(), title + QStringLiteral(" - [") + caption + QStringLiteral("]"));
    EXPECT_EQ(pump->widget()->y(), 0) << "no title bar inside the area";
    EXPECT_TRUE(buttons->isVisibleTo(&Frame()));
    EXPECT_EQ(controls.GetFrame(), pump);

    buttons->findChild<QToolButton*>(QStringLiteral("restoreFrame"))->click();
    QCoreApplication::processEvents();

    EXPECT_FALSE(pump->isMaximized());
    EXPECT_EQ(Frame().windowTitle(), title);
    EXPECT_EQ(pump->widget()->y(), titleBarHeight);
    EXPECT_FALSE(buttons->isVisibleTo(&Frame()));

    pump->showMaximized();
    QCoreApplication::processEvents();
    QPointer<QMdiSubWindow> closing(pump);
    buttons->findChild<QToolButton*>(QStringLiteral("closeFrame"))->click();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(closing.isNull() || closing->isHidden());
    EXPECT_EQ(Frame().windowTitle(), title);
    EXPECT_FALSE(buttons->isVisibleTo(&Frame()));
}

// Window > Windows... is the dialog over the open views, also while none is
// open; it lists them with the active one and acts on those chosen in it.
TEST_F(ItemViewActivation, TheWindowsDialogWorksOnTheChosenViews)
{
    Choose(Cmd::WindowList);
    EXPECT_EQ(dialogs.windowsDialogRequests, 1) << "also without a view";
    QMdiSubWindow* pump = OpenClassForm(L"Pump");
    QMdiSubWindow* valve = OpenClassForm(L"Valve");
    ASSERT_NE(pump, nullptr);
    ASSERT_NE(valve, nullptr);
    Document()->SetModifiedFlag(true);
    std::vector<OpenWindow> listed;
    std::optional<std::size_t> active;
    dialogs.windowsDialogScripts.push_back([&](IOpenWindows& windows) {
        listed = windows.List();
        active = windows.ActiveWindow();
        windows.Act(WindowAction::TileVertically, {0, 1});
        windows.Act(WindowAction::Activate, {0});
    });

    Choose(Cmd::WindowList);

    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].caption, ToWide(pump->windowTitle()));
    EXPECT_EQ(listed[1].caption, ToWide(valve->windowTitle()));
    EXPECT_TRUE(listed[0].modified);
    EXPECT_EQ(active, std::optional<std::size_t>(1));
    const QRect area = Area().viewport()->rect();
    EXPECT_EQ(pump->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    EXPECT_EQ(valve->geometry().left(), area.width() / 2);
    EXPECT_EQ(Area().currentSubWindow(), pump);

    dialogs.windowsDialogScripts.push_back([](IOpenWindows& windows) {
        windows.Act(WindowAction::Minimise, {1});
        windows.Act(WindowAction::Close, {0});
        EXPECT_EQ(windows.List().size(), 1u);
    });
    Choose(Cmd::WindowList);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(valve->isMinimized());
    EXPECT_EQ(Area().subWindowList(), QList<QMdiSubWindow*>{valve});
    Document()->SetModifiedFlag(false);
}

// Delete in the Workspace tree deletes the selected item as Edit > Delete
// does. The tree keeps the focus after its context menu or a label edit,
// and its Delete key never reaches the window's shortcut.
TEST_F(ItemViewActivation, DeleteInTheWorkspaceTreeDeletesTheSelectedItem)
{
    ASSERT_TRUE(ShowActive());
    ClickWorkspaceClass(L"Valve");
    editor->GetWorkspaceBar().Tree().setFocus(Qt::OtherFocusReason);
    prompt.answers = {PromptAnswer::Yes};

    PressInFocus(Qt::Key_Delete);

    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"Are you sure that you wish to delete this Class ?"});
    EXPECT_EQ(Store().FindClass(L"Valve"), nullptr);
}

} // namespace
