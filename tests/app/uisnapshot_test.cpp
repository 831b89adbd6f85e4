/*
 * Drives the real windows into chosen states and saves pictures of them as PNG files for a person
 * to look at. The checks confirm that the state was reached and the file written; nothing compares
 * pixels. Every test skips itself unless an environment variable names the output folder. The
 * usual path is to open a library in an editor session, show and fill the window, let the event
 * loop run so that pending layout and painting happen, then grab. Where a call blocks in a dialog
 * or menu, a timer set beforehand takes the picture and closes it.
 */
#include "shell/documenttestsupport.h"
#include "itemformsessionsupport.h"
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"
#include "app/output/outputbar.h"
#include "app/frame/qtuserprompt.h"
#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/workspacebar.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/transferpayload.h"
#include "forms/classform/classform.h"
#include "forms/classviewform/classviewform.h"
#include "forms/compositeform/compositeviewform.h"
#include "forms/enumform/enumerationform.h"
#include "forms/mimepayload.h"
#include "forms/treeitem.h"
#include "forms/treelist.h"
#include "shell/itemkindtable.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "globalinclude/findinfo.h"
#include "globalinclude/vxbxrmodule.h"

#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Saves what a modal dialog shows, then cancels it. Runs only when
// VXBXR_SNAPSHOT_DIR names a folder, for a look under a real X server.
TEST(UiSnapshot, ChooseItemShowsTheSortedNamesWithTheInitialOneChosen)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    bool saved = false;
    // ChooseItem blocks in the dialog's own event loop, so the timer has to be set before the call
    // and fires inside that loop. The references it captures are still valid then, because the
    // test has not left ChooseItem.
    QTimer::singleShot(300, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        saved = dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/chooseitem.png"));
        dialog->close();
    });
    QtUserPrompt prompt;
    const std::vector<std::wstring> names{L"NewCompositeViewFor_DS1", L"PumpCV", L"PumpDatasheet"};
    const std::optional<std::wstring> chosen = prompt.ChooseItem(L"Choose Item", names, L"PumpCV");
    EXPECT_FALSE(chosen.has_value());
    EXPECT_TRUE(saved);
}

class FrameSnapshot : public vxtest::PreferencesTest {
protected:
    doctest::PumpFiles files;
};

// The main window with both docks, every Output tab filled and a results
// view open: one picture of the whole frame and one of each tab.
TEST_F(FrameSnapshot, FrameShowsBothDocksFilledTabsAndAResultsView)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    const QString out = QString::fromLocal8Bit(folder);
    CEditorSession editor(false);
    ASSERT_TRUE(editor.OpenCommandLineFile(files.Path("Pumps.vxcl")));
    CMainFrame& frame = editor.GetMainFrame();
    COutputBar& output = editor.GetOutputBar();
    frame.resize(1400, 900);
    frame.show();
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"Loading library %ls\n", L"Pumps.vxcl");
    CVXBXRModule::Instance().LogMessage(LogSeverity::Progress, L"Checking attributes of Class %ls...\n", L"Pump");
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, L"Unable to create extension for %ls\n", L"Pump");
    CCSClass* pump = editor.GetApplication().GetLibraryDocument()->GetClassStore().FindClass(L"Pump");
    ASSERT_NE(pump, nullptr);
    frame.ShowUsage(ItemClass, pump);
    // The hits are put in directly, so no search has to run; FillFindList then shows them, which
    // is why it follows the additions.
    CFindInfo& find = output.GetFindInfo();
    find.SetTitle(L"Pump");
    find.AddFound({ItemClass, L"Pump", L"", 0}, L"Pump", L"Pumps.vxcl/Classes/Pump");
    find.AddFound({ItemClass, L"Valve", L"", 0}, L"Valve", L"Pumps.vxcl/Classes/Valve");
    output.FillFindList();
    frame.OnCheckLibrary();
    IResultsView* results = editor.GetItemViewWindows().OpenResultsView(L"Find Results");
    ASSERT_NE(results, nullptr);
    results->SetResultsText(L"Class - Pump\n          Pumps.vxcl/Classes/Pump\nClass - Valve Pumps.vxcl/Classes/Valve\n");
    results->SetFrameTitle(L"Find Results for Pump");
    // Lets queued layout, show and paint events run; a grab before that could catch a half-built
    // window.
    QApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(out + QStringLiteral("/frame.png")));
    // The grab above renders the widget alone, whereas grabbing window 0 takes the screen, with
    // the window manager's border and whatever else is on it.
    EXPECT_TRUE(QApplication::primaryScreen()->grabWindow(0).save(out + QStringLiteral("/frame-screen.png")));
    // The names stand in tab order and the loop bound matches their number, so a change to the
    // tabs has to be repeated here.
    const char* tabNames[] = {"report", "usage", "find", "output"};
    for (int tab = 0; tab < 4; ++tab) {
        output.Tabs().setCurrentIndex(tab);
        QApplication::processEvents();
        EXPECT_TRUE(output.grab().save(out + QStringLiteral("/output-%1.png").arg(QLatin1String(tabNames[tab]))));
    }
    editor.ShutDown();
}

// The workspace pane on the plant libraries, one picture per tab: the tree
// expanded with a cut node dimmed, the lists, the unit tree and the two empty
// tabs of the comparison and the diagram.
TEST(WorkspaceSnapshot, ThePaneOnEachTab)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    const QString out = QString::fromLocal8Bit(folder);
    // Works on copies in one temporary folder, so the cut below cannot reach the fixtures and the
    // libraries still lie side by side.
    vxtest::ScopedTempFolder libraries;
    for (const char* name : {"Plant.vxcl", "Equipment.vxci", "Instruments.vxci", "ProcessBase.vxcs"}) {
        std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/libraries/" + name, libraries.File(name));
    }
    CEditorSession editor(false);
    ASSERT_TRUE(editor.OpenCommandLineFile(libraries.WideFile("Plant.vxcl")));
    CMainFrame& frame = editor.GetMainFrame();
    frame.resize(1400, 900);
    frame.show();
    CWorkspaceBar& pane = editor.GetWorkspaceBar();
    CVXBXRTree& tree = pane.Tree();
    tree.expandAll();
    const QList<QTreeWidgetItem*> pumps = tree.findItems(QStringLiteral("Pump"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(pumps.isEmpty());
    // OnCut takes no item, so the node to cut is made current first.
    tree.setCurrentItem(pumps.front());
    tree.OnCut();
    for (int tab = 0; tab < pane.Tabs().count(); ++tab) {
        pane.Tabs().setCurrentIndex(tab);
        QApplication::processEvents();
        // Checking the image before saving tells a failed grab from a folder that cannot be
        // written.
        const QImage image = pane.grab().toImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(out + QStringLiteral("/workspace-%1.png").arg(tab)));
    }
    EXPECT_TRUE(frame.grab().save(out + QStringLiteral("/frame-workspace.png")));
    editor.ShutDown();
}

// The item forms on the forms' library set, each maximised in the window's
// MDI area: one picture of the window per form.
class FormSnapshot : public vxtest::PreferencesTest {
protected:
    // A skip or a failed assertion here keeps the test body from running, so the tests can use the
    // editor without checking it. The final wait makes sure the window is on screen before a form
    // is opened in it.
    void SetUp() override
    {
        const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
        if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
        out = QString::fromLocal8Bit(folder);
        vxtest::CopyFormsLibrarySet(set);
        editor = std::make_unique<CEditorSession>(false);
        ASSERT_TRUE(editor->OpenCommandLineFile(set.WideFile("Forms.vxcl")));
        editor->GetMainFrame().resize(1100, 700);
        editor->GetMainFrame().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor->GetMainFrame()));
    }
    // GoogleTest calls this after a skipped SetUp too, when no editor exists.
    void TearDown() override
    {
        if (editor != nullptr) editor->ShutDown();
    }

    CVXClassStore& Store() { return editor->GetApplication().GetLibraryDocument()->GetClassStore(); }

    // Opens the item's properties and returns its form, or null when the item was not found, no
    // MDI window is active, or the active window holds a form of another class. It relies on the
    // new window becoming the active one. The event loop runs before that window is looked up and
    // again after maximising, so the form has its final size on return.
    template <class Form, class Item>
    Form* Open(std::int32_t kind, Item* item)
    {
        if (item == nullptr) return nullptr;
        editor->GetMainFrame().ShowItemProperties(FindKindRow(kind)->openAs, item);
        QApplication::processEvents();
        QMdiSubWindow* frame = editor->GetMainFrame().GetMdiArea()->activeSubWindow();
        if (frame == nullptr) return nullptr;
        frame->showMaximized();
        QApplication::processEvents();
        return qobject_cast<Form*>(frame->widget());
    }

    // The top row showing the text in its first column.
    static CTreeItem* RootRow(CTreeList& list, const std::wstring& text)
    {
        // The children of an expanded row can be among the visible rows too, so the parent test
        // keeps a child with the same text from being taken.
        for (CTreeItem* row : list.VisibleRows()) {
            if (row->parent == nullptr && list.GetDisplayText(*row, 0) == text) return row;
        }
        return nullptr;
    }

    // Runs pending events first, so callers may save straight after expanding or scrolling.
    bool SaveWindow(const QString& name)
    {
        QApplication::processEvents();
        return editor->GetMainFrame().grab().save(out + QStringLiteral("/%1.png").arg(name));
    }

    QString out;
    // Declared before the editor and so destroyed after it: the folder outlives the session that
    // has its libraries open.
    vxtest::ScopedTempFolder set;
    std::unique_ptr<CEditorSession> editor;
};

// Grey inherited rows, the role marker on Driver, Nozzle expanded and the
// columns right of the fixed one scrolled to their end.
TEST_F(FormSnapshot, AClassFormWithAnExpandedRowScrolledRight)
{
    auto* form = Open<CClassForm>(ItemClass, Store().FindClass(L"Centrifugal Pump"));
    ASSERT_NE(form, nullptr);
    CTreeList& list = *form->List();
    CTreeItem* nozzle = RootRow(list, L"Nozzle");
    ASSERT_NE(nozzle, nullptr);
    list.Expand(nozzle, true);
    QApplication::processEvents();
    EXPECT_TRUE(SaveWindow(QStringLiteral("form-class-left")));
    list.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_TRUE(SaveWindow(QStringLiteral("form-class")));
}

TEST_F(FormSnapshot, AClassViewFormWithANodeExpanded)
{
    auto* form = Open<CClassViewForm>(ItemClassView, Store().FindItem<CCSClassView>(L"PumpView"));
    ASSERT_NE(form, nullptr);
    CTreeItem* seal = RootRow(*form->List(), L"Seal");
    ASSERT_NE(seal, nullptr);
    form->List()->Expand(seal, true);
    EXPECT_TRUE(SaveWindow(QStringLiteral("form-classview")));
}

TEST_F(FormSnapshot, AnEnumerationForm)
{
    ASSERT_NE(Open<CEnumerationForm>(ItemEnumeration, Store().FindItem<CCSEnumeration>(L"Colour")), nullptr);
    EXPECT_TRUE(SaveWindow(QStringLiteral("form-enumeration")));
}

// A Pump row dropped on PumpCV's Rating row opens drop menu 236; the screen
// is grabbed with it and its Insert Attribute submenu open.
TEST_F(FormSnapshot, ACompositeViewFormWithItsDropMenuOpen)
{
    auto* form = Open<CCompositeViewForm>(ItemCompositeView, Store().FindItem<CCSCompositeView>(L"PumpCV"));
    ASSERT_NE(form, nullptr);
    CTreeList& list = *form->List();
    CTreeItem* rating = RootRow(list, L"Rating");
    ASSERT_NE(rating, nullptr);
    CCSClass* pump = Store().FindClass(L"Pump");
    ASSERT_NE(pump, nullptr);
    CCSClassAttribute* nozzle = pump->FindAttribute(L"Nozzle", true);
    ASSERT_NE(nozzle, nullptr);
    const ItemHandle nozzleHandle = Store().HandleOf(*nozzle);
    // Builds by hand what a dragged Nozzle row carries: the attribute's handle and that of the
    // Pump class it was looked up in.
    const TransferPayload row = FormRowTransfer(ItemAttribute, nozzleHandle, 1, Store().HandleOf(*pump), {nozzleHandle});
    QMimeData data;
    data.setData(QString::fromLatin1(kTransferMimeType), EncodeForMime(row));
    bool saved = false;
    const QString screenshot = out + QStringLiteral("/form-composite-dropmenu.png");
    QTimer::singleShot(200, [&] {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_I);
        QTimer::singleShot(300, [&] {
            // The menus are windows of their own, which a grab of the frame would leave out.
            saved = QApplication::primaryScreen()->grabWindow(0).save(screenshot);
            // The first Escape closes the submenu. The second waits for a later turn of the event
            // loop, when the outer menu is the active popup; without it the drop would not return.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); });
        });
    });
    const QPoint point = list.CellRect(rating, 0).center();
    QCursor::setPos(list.viewport()->mapToGlobal(point));
    // Qt's order for a drag is enter, move, drop. sendEvent delivers an event before it returns,
    // so the events and their data can live on the stack.
    QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    QDragMoveEvent move(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &move);
    // In a real drag, a target that refuses the move gets no drop.
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(point), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &drop);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(SaveWindow(QStringLiteral("form-composite")));
}

} // namespace
