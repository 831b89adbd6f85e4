/*
 * Plays the user in the composite view dialog and the composite view attribute dialog of a running
 * editor session, then reads the class store to see what OK wrote. Each dialog is modal, so a test
 * hands over the callback that fills it together with the action that opens it, and looks at the
 * store only once that action has returned. The paths covered are the properties command, the
 * workspace pane's command for a new view, and an attribute row of an open form.
 */
#include "itemdialogsession.h"
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"
#include "app/workspace/workspacebar.h"
#include "dialogs/compositedlg/compositeviewattdlg.h"
#include "dialogs/compositedlg/compositeviewdlg.h"
#include "forms/compositeform/compositeviewform.h"
#include "forms/treeitem.h"
#include "forms/treelist.h"
#include "shell/commandrouter.h"
#include "shell/itemkindtable.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using vxtest::PressOk;

// The editor with its own window dialogs (no scripted ones), the forms' set open.
class CvSession : public vxtest::PreferencesTest {
protected:
    void SetUp() override
    {
        vxtest::OpenFormsSession(*editor, set);
    }
    // Runs while the fixture's members still exist, so the session closes before its prompt and
    // its folder go.
    void TearDown() override { editor->ShutDown(); }

    CMainFrame& Frame() { return editor->GetMainFrame(); }
    CVXClassStore& Store() { return editor->GetApplication().GetLibraryDocument()->GetClassStore(); }

    // Drives the dialog of the class once it shows as the modal widget; false
    // when none did. A dialog left open is cancelled.
    template <class Dialog>
    bool DriveNextDialog(const std::function<void(Dialog&)>& drive, const std::function<void()>& open)
    {
        // Dialog has to be named by the caller, since a lambda does not let the compiler deduce
        // it. The driver is handed over up front because open returns only after the dialog has
        // closed.
        return vxtest::DriveModalDialog(drive, open);
    }

    void SelectNode(const QString& text) { vxtest::SelectTreeNode(*editor, text); }

    doctest::ScriptedPrompt prompt;
    vxtest::ScopedTempFolder set;
    // The false argument leaves the scripted prompt to answer questions instead of message boxes.
    // Declared last, the session is destroyed first, before the prompt and the folder it uses.
    std::unique_ptr<CEditorSession> editor = std::make_unique<CEditorSession>(false);
};

TEST_F(CvSession, TheCompositeViewsPropertiesOpenItsDialogWhoseOkWrites)
{
    CCSCompositeView* view = Store().FindItem<CCSCompositeView>(L"PumpCV");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(DriveNextDialog<CCompositeViewDlg>(
        [](CCompositeViewDlg& dialog) {
            EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("ctl1039"))->text(), QStringLiteral("Pump"));
            dialog.findChild<QPlainTextEdit*>(QStringLiteral("ctl1038"))->setPlainText(QStringLiteral("Pump data."));
            PressOk(dialog);
        },
        [&] { Frame().ShowItemProperties(ItemCompositeView, view); }));
    // A missing description counts as empty text here, because building a wstring from null is
    // undefined.
    EXPECT_EQ(std::wstring(view->GetDescription() != nullptr ? view->GetDescription() : L""), L"Pump data.");
    EXPECT_TRUE(editor->GetApplication().GetLibraryDocument()->IsModified());
}

// The window's item chooser is not asked: the class is put in its edit as
// the chooser would.
TEST_F(CvSession, SeedingMakesTheNewViewInTheSelectedLibraryOnceItHasAClass)
{
    SelectNode(QStringLiteral("PumpView"));
    EXPECT_TRUE(DriveNextDialog<CCompositeViewDlg>(
        [this](CCompositeViewDlg& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Composite View Properties"));
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ctl1036")), QStringLiteral("PumpSeeded"));
            // The first OK has a name but no class: the prompt is asked once, no view is made and
            // the dialog stays open, so the same callback can set the class and press OK again.
            PressOk(dialog);
            ASSERT_EQ(prompt.asked.size(), 1u);
            EXPECT_EQ(prompt.asked[0].text, L"A class must be set for a composite view");
            EXPECT_EQ(Store().FindItem<CCSCompositeView>(L"PumpSeeded"), nullptr);
            dialog.findChild<QLineEdit*>(QStringLiteral("ctl1039"))->setText(QStringLiteral("Pump"));
            PressOk(dialog);
        },
        [&] { editor->GetWorkspaceBar().Execute(Cmd::SeedNewCompositeView); }));
    CCSCompositeView* made = Store().FindItem<CCSCompositeView>(L"PumpSeeded");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetPrimaryDefinition()->ClassName.view(), L"Pump");
    EXPECT_EQ(made->GetPrimaryDefinition()->Library, Store().GetRootLibrary());
}

TEST_F(CvSession, TheFormsAttributePropertiesOpenTheAttributeDialogWhoseOkWrites)
{
    CCSCompositeView* view = Store().FindItem<CCSCompositeView>(L"PumpCV");
    ASSERT_NE(view, nullptr);
    // The kind's openAs value opens the form, whereas passing ItemCompositeView itself opens the
    // dialog, as the first test does.
    Frame().ShowItemProperties(FindKindRow(ItemCompositeView)->openAs, view);
    QCoreApplication::processEvents();
    QMdiSubWindow* window = Frame().GetMdiArea()->activeSubWindow();
    auto* form = window != nullptr ? qobject_cast<CCompositeViewForm*>(window->widget()) : nullptr;
    ASSERT_NE(form, nullptr);
    CTreeList& list = *form->List();
    CTreeItem* tag = nullptr;
    for (CTreeItem* row : list.VisibleRows()) {
        // A nested row may bear the same text, so only a row without a parent counts.
        if (row->parent == nullptr && list.GetDisplayText(*row, 0) == L"Tag") tag = row;
    }
    ASSERT_NE(tag, nullptr);
    list.SelectTreeItem(tag);

    CommandRouter& router = Frame().GetCommandRouter();
    // The action's state must be refreshed after the selection, since triggering a disabled action
    // does nothing and no dialog would show.
    router.UpdateActions();
    ASSERT_TRUE(router.Action(Cmd::Properties)->isEnabled());
    EXPECT_TRUE(DriveNextDialog<CCompositeViewAttDlg>(
        [](CCompositeViewAttDlg& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Composite View Attribute"));
            dialog.findChild<QLineEdit*>(QStringLiteral("ctl1223"))->setText(QStringLiteral("Nozzle(1).Flange.Rating"));
            PressOk(dialog);
        },
        [&] { router.Action(Cmd::Properties)->trigger(); }));
    CCSCompositeViewAttribute* attribute = view->FindAttribute(L"Tag");
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(std::wstring(attribute->GetRoute()), L"Nozzle(1).Flange.Rating");
}

} // namespace
