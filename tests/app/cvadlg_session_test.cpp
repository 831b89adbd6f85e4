/*
 * Runs the Properties command on a row of a class view's form and checks that OK in the real modal
 * dialog writes the help text into the attribute of the view. The dialog blocks the call that
 * opens it, so the typing and clicking are queued on a timer before the command is triggered.
 */
#include "itemdialogsession.h"
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"
#include "forms/classviewform/classviewform.h"
#include "forms/treeitem.h"
#include "forms/treelist.h"
#include "shell/commandrouter.h"
#include "shell/itemkindtable.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The editor with its own window dialogs (no scripted ones), the forms' set open.
class CvaSession : public vxtest::PreferencesTest {
protected:
    void SetUp() override
    {
        vxtest::OpenFormsSession(*editor, set);
    }
    void TearDown() override { editor->ShutDown(); }

    CMainFrame& Frame() { return editor->GetMainFrame(); }
    CVXClassStore& Store() { return editor->GetApplication().GetLibraryDocument()->GetClassStore(); }

    // Declared before the editor so that the files outlive it.
    vxtest::ScopedTempFolder set;
    std::unique_ptr<CEditorSession> editor = std::make_unique<CEditorSession>(false);
};

TEST_F(CvaSession, TheClassViewFormsPropertiesCommandOpensTheDialogWhoseOkWrites)
{
    CCSClassView* view = Store().FindItem<CCSClassView>(L"PumpView");
    ASSERT_NE(view, nullptr);
    Frame().ShowItemProperties(FindKindRow(ItemClassView)->openAs, view);
    QCoreApplication::processEvents();
    QMdiSubWindow* window = Frame().GetMdiArea()->activeSubWindow();
    auto* form = window != nullptr ? qobject_cast<CClassViewForm*>(window->widget()) : nullptr;
    ASSERT_NE(form, nullptr);
    CTreeList& list = *form->List();
    CTreeItem* size = nullptr;
    for (CTreeItem* row : list.VisibleRows()) {
        // Only rows without a parent count, so a nested row called Size is not taken.
        if (row->parent == nullptr && list.GetDisplayText(*row, 0) == L"Size") size = row;
    }
    ASSERT_NE(size, nullptr);
    list.SelectTreeItem(size);

    bool driven = false;
    // The timer fires inside the event loop of the dialog, as trigger() does not return before the
    // dialog closes.
    QTimer::singleShot(0, [&driven] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        auto* help = dialog->findChild<QPlainTextEdit*>(QStringLiteral("ctl1222"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("ctl1"));
        if (help == nullptr || ok == nullptr) {
            // Without this close a missing control would leave the dialog open and the test
            // hanging.
            dialog->close();
            return;
        }
        driven = dialog->windowTitle() == QStringLiteral("Class View Attribute");
        help->setPlainText(QStringLiteral("Nominal size"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    CommandRouter& router = Frame().GetCommandRouter();
    // The action must be refreshed after the row is selected, since triggering a disabled action
    // does nothing.
    router.UpdateActions();
    ASSERT_TRUE(router.Action(Cmd::Properties)->isEnabled());
    router.Action(Cmd::Properties)->trigger();
    EXPECT_TRUE(driven);
    CCSClassViewAttribute* attribute = view->FindAttribute(L"Size");
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(std::wstring(attribute->GetHelpText() != nullptr ? attribute->GetHelpText() : L""), L"Nominal size");
}

} // namespace
