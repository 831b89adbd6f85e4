/*
 * Opens the enumeration and binding dialogs from a running editor session and checks what OK
 * writes to the class store. Command wraps a command in a closure, and WithDialog runs such a
 * closure with a second callback that acts on the dialog while it is modal. The store, the
 * workspace pane and the captured errors are looked at afterwards, when the dialog has closed. The
 * dialogs are reached from a selected tree node, from an open form or straight from the main
 * window.
 */
#include "itemdialogsession.h"

#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/workspacebar.h"
#include "dialogs/bindingdlg/bindingdlg.h"
#include "dialogs/enumerationdlg/enumerationdlg.h"
#include "objectmodel/omclassviewbinding.h"
#include "objectmodel/omenumeration.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/csenumeration.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

using vxtest::PressOk;

// The editor with the window's own dialogs, so that its commands open the
// real enumeration and binding dialogs, on the forms' library set.
class EnumDlgSessionTest : public vxtest::PreferencesTest {
protected:
    void SetUp() override
    {
        vxtest::OpenFormsSession(*editor, set);
    }
    ~EnumDlgSessionTest() override
    {
        // Shutting down and resetting here ends the session while the prompt, the error capture
        // and the folder are still alive.
        editor->ShutDown();
        editor.reset();
    }

    CVXClassStore& Store() { return editor->GetApplication().GetLibraryDocument()->GetClassStore(); }

    QTreeWidgetItem* Node(const QString& text)
    {
        const QList<QTreeWidgetItem*> found =
            editor->GetWorkspaceBar().Tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // Takes the first of several matches and gives null when the pane has none, so a caller
        // can test for absence.
        return found.isEmpty() ? nullptr : found.front();
    }
    void SelectNode(const QString& text) { vxtest::SelectTreeNode(*editor, text); }

    // Runs the action with the dialog it opens handed to drive once it shows;
    // false when no dialog of the class showed.
    template <class Dialog>
    bool WithDialog(const std::function<void()>& action, const std::function<void(Dialog&)>& drive)
    {
        // The helper takes the driver first, the reverse of this method's own order, so mind the
        // swap when changing either.
        return vxtest::DriveModalDialog(drive, action);
    }
    std::function<void()> Command(Cmd id)
    {
        // Nothing runs yet. The closure keeps this and a copy of id, so it must be called while
        // the fixture lives.
        return [this, id] { vxtest::TriggerCommand(*editor, id); };
    }

    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    vxtest::ScopedTempFolder set;
    std::unique_ptr<CEditorSession> editor = std::make_unique<CEditorSession>(false, nullptr);
};

TEST_F(EnumDlgSessionTest, PropertiesAndInsertRunTheEnumerationDialog)
{
    SelectNode(QStringLiteral("Colour"));
    EXPECT_TRUE(WithDialog<CEnumerationDlg>(Command(Cmd::Properties), [](CEnumerationDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Enumeration Properties [Extend Only]"));
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("ctl1003"))->setPlainText(QStringLiteral("Paint."));
        PressOk(dialog);
    }));
    EXPECT_EQ(std::wstring(Store().FindItem<CCSEnumeration>(L"Colour")->GetDescription()), L"Paint.");

    // With Forms selected, the new enumeration has to land in the root library, as checked below.
    SelectNode(QStringLiteral("Forms"));
    EXPECT_TRUE(WithDialog<CEnumerationDlg>(Command(Cmd::InsertEnumeration), [](CEnumerationDlg& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ctl1026")), QStringLiteral("Grade"));
        PressOk(dialog);
    }));
    const CCSEnumeration* made = Store().FindItem<CCSEnumeration>(L"Grade");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetPrimaryDefinition()->Library, Store().GetRootLibrary());
    // The dialog was given only a name, so being closed is what a new enumeration starts with.
    EXPECT_TRUE(made->GetPrimaryDefinition()->EnumIsClosed);
    EXPECT_NE(Node(QStringLiteral("Grade")), nullptr);
    EXPECT_TRUE(errors.shown.empty());
}

// The enumeration form's own command opens the dialog on the form's item.
TEST_F(EnumDlgSessionTest, TheEnumerationFormOpensItsDialog)
{
    CCSEnumeration* colour = Store().FindItem<CCSEnumeration>(L"Colour");
    // ItemEnumerationOption with the enumeration itself opens its form, not the dialog; the
    // command below then acts on the active form.
    editor->GetMainFrame().ShowItemProperties(ItemEnumerationOption, ItemPtr(colour));
    QApplication::processEvents();
    ASSERT_NE(editor->GetMainFrame().GetMdiArea()->activeSubWindow(), nullptr);
    EXPECT_TRUE(WithDialog<CEnumerationDlg>(Command(Cmd::ItemFormProperties), [](CEnumerationDlg& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("ctl1026"))->text(), QStringLiteral("Colour"));
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ctl1001")), QStringLiteral("Hue"));
        PressOk(dialog);
    }));
    EXPECT_EQ(std::wstring(colour->GetDisplayName()), L"Hue");
}

TEST_F(EnumDlgSessionTest, BindingPropertiesWriteTheFlags)
{
    CCSClassViewBinding* binding = Store().FindItem<CCSClassViewBinding>(L"B1");
    ASSERT_NE(binding, nullptr);
    EXPECT_TRUE(WithDialog<CClassViewBindingDlg>(
        [&] { editor->GetMainFrame().ShowPropertiesDialog(ItemClassViewBinding, ItemPtr(binding)); },
        [](CClassViewBindingDlg& dialog) {
            // A click toggles the box; MultiMap ends true, so it began clear.
            dialog.findChild<QCheckBox*>(QStringLiteral("ctl1020"))->click();
            PressOk(dialog);
        }));
    EXPECT_TRUE(binding->GetPrimaryDefinition()->MultiMap);
    EXPECT_TRUE(Store().GetRootLibrary()->IsModified());
}

} // namespace
