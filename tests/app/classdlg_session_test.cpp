/*
 * Runs the real class and association dialogs inside a whole editor session and checks what
 * pressing OK leaves in the class store. Each test selects a node in the library tree, then runs a
 * command through ChooseWithDialog, handing it a callback that fills in and accepts the dialog.
 * The selection has to come first, because the command acts on the selected node. Once the call
 * returns, the test reads the outcome from Store(), and the reordering test also from the saved
 * file.
 */
#include "itemdialogsession.h"

#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/workspacebar.h"
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "dialogs/classdlg/associationdlg.h"
#include "dialogs/classdlg/classdlg.h"
#include "dialogs/editablelistbox.h"
#include "globalinclude/ownedstringarray.h"
#include "objectmodel/omassociation.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::PressOk;

// The editor with the window's own dialogs, so that its commands open the
// real class and association dialogs, on the forms' library set.
class ClassDlgSessionTest : public vxtest::PreferencesTest {
protected:
    void SetUp() override
    {
        vxtest::OpenFormsSession(*editor, set);
    }
    // The editor is shut down before it is deleted. The body of a destructor runs ahead of the
    // member destructors, so the prompt, the error capture and the temporary folder still exist
    // while the editor closes.
    ~ClassDlgSessionTest() override
    {
        editor->ShutDown();
        editor.reset();
    }

    CVXClassStore& Store() { return editor->GetApplication().GetLibraryDocument()->GetClassStore(); }

    void SelectNode(const QString& text) { vxtest::SelectTreeNode(*editor, text); }

    // Runs the command with the dialog it opens handed to drive once it
    // shows; false when no dialog of the class showed. The window's commands
    // go through its router; the library tree's context menu commands (Insert
    // Subclass) to the pane.
    template <class Dialog>
    bool ChooseWithDialog(Cmd id, const std::function<void(Dialog&)>& drive, bool throughPane = false)
    {
        return vxtest::DriveModalDialog(drive, std::function<void()>([&] {
            if (throughPane) {
                editor->GetWorkspaceBar().Execute(id);
            } else {
                vxtest::TriggerCommand(*editor, id);
            }
        }));
    }

    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    vxtest::ScopedTempFolder set;
    // Declared last, so that it is built after the prompt, the error capture and the folder, and
    // destroyed before them.
    std::unique_ptr<CEditorSession> editor = std::make_unique<CEditorSession>(false, nullptr);
};

// The callback types only a name. The superclass comes from the node selected beforehand, and the
// library from the dialog's own default.
TEST_F(ClassDlgSessionTest, InsertSubclassMakesTheClassInTheRoot)
{
    SelectNode(QStringLiteral("Equipment"));
    EXPECT_TRUE(ChooseWithDialog<CClassDlg>(Cmd::InsertSubclass, [](CClassDlg& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ctl1014")), QStringLiteral("Compressor"));
        PressOk(dialog);
    }, true));
    CCSClass* made = Store().FindClass(L"Compressor");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->HasSuperClass(L"Equipment"));
    // No library was chosen in the dialog, so this pins the default: the definition goes to the
    // root library.
    EXPECT_EQ(made->GetPrimaryDefinition()->Library, Store().GetRootLibrary());
    EXPECT_TRUE(errors.shown.empty());
}

// The same command opens a different dialog depending on the selected node: Pump is a class and
// PumpMotor an association. Each half changes one description and reads it back from the store.
TEST_F(ClassDlgSessionTest, PropertiesOpenTheClassAndAssociationDialogs)
{
    SelectNode(QStringLiteral("Pump"));
    EXPECT_TRUE(ChooseWithDialog<CClassDlg>(Cmd::Properties, [](CClassDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Class Properties"));
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("ctl1014"))->text(), QStringLiteral("Pump"));
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("ctl1002"))->setPlainText(QStringLiteral("Moves liquid."));
        PressOk(dialog);
    }));
    // Wrapping the description in a wstring compares the text itself.
    EXPECT_EQ(std::wstring(Store().FindClass(L"Pump")->GetDescription()), L"Moves liquid.");

    SelectNode(QStringLiteral("PumpMotor"));
    EXPECT_TRUE(ChooseWithDialog<CAssociationDlg>(Cmd::Properties, [](CAssociationDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Association Properties"));
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("ctl1007"))->setPlainText(QStringLiteral("The motor."));
        PressOk(dialog);
    }));
    // The text typed into ctl1007 is expected at index 1, so that box edits the description of the
    // second role.
    const CCSAssociation* association = Store().FindItem<CCSAssociation>(L"PumpMotor");
    EXPECT_EQ(std::wstring(association->GetPrimaryDefinition()->Roles[1].Description.view()), L"The motor.");
}

// Equipment names Weight for display names, Valve names Tag; Pump, naming
// neither itself, inherits from its first superclass. Up in the dialog puts
// Valve first: OK writes that order, which the saved file, the inheritance
// list and the dialog opened again show. A change of case alone is written
// too.
TEST_F(ClassDlgSessionTest, ReorderedSuperclassesAreWrittenInTheirNewOrder)
{
    CCSClass* pump = Store().FindClass(L"Pump");
    // The new name goes to the end: Equipment stays at index 0 and Valve lands at index 1, which
    // the selection in the dialog below relies on.
    ASSERT_EQ(pump->AddSuperClassName(L"Valve"), EditResult::Written);
    ASSERT_EQ(Store().FindClass(L"Equipment")->SetDisplayNameAttribute(L"Weight"), EditResult::Written);
    ASSERT_EQ(Store().FindClass(L"Valve")->SetDisplayNameAttribute(L"Tag"), EditResult::Written);
    // Controls are found by object name, which is "ctl" followed by the numeric control id.
    const auto superclassList = [](CClassDlg& dialog) {
        return dialog.findChild<EditableListBox*>(QStringLiteral("ctl%1").arg(CClassDlg::kSuperclassesId));
    };
    const auto inheritedShown = [](CClassDlg& dialog) {
        return dialog.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(CClassDlg::kDisplayNameAttributeId))
            ->currentText();
    };

    SelectNode(QStringLiteral("Pump"));
    EXPECT_TRUE(ChooseWithDialog<CClassDlg>(Cmd::Properties, [&](CClassDlg& dialog) {
        // Equipment is still the first superclass, so its attribute is the one inherited.
        EXPECT_EQ(inheritedShown(dialog), QStringLiteral("Weight"));
        EditableListBox* list = superclassList(dialog);
        ASSERT_NE(list, nullptr);
        // Row 1 is Valve. One click on Up swaps it with row 0, giving Valve, Equipment.
        list->Select(1);
        QTest::mouseClick(list->findChild<QToolButton*>(EditableListBox::kUpButtonName), Qt::LeftButton);
        EXPECT_EQ(list->Texts(), (QStringList{QStringLiteral("Valve"), QStringLiteral("Equipment")}));
        PressOk(dialog);
    }));
    EXPECT_TRUE(errors.shown.empty());
    OwnedStringArray names;
    pump->GetSuperClassNames(names);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].view(), L"Valve");
    EXPECT_EQ(names[1].view(), L"Equipment");
    std::vector<CCSClass*> inheritance;
    pump->GetInheritanceList(inheritance);
    // Only a minimum is checked, as further ancestors may follow. Index 1 is the place of the
    // first superclass, so Valve there shows that the new order reached the inheritance list.
    ASSERT_GE(inheritance.size(), 3u);
    EXPECT_EQ(inheritance[1], Store().FindClass(L"Valve"));

    // Saved before the second edit, so that the IsModified check at the end speaks for the change
    // of case and not for the reordering.
    vxtest::TriggerCommand(*editor, Cmd::Save);
    const std::string saved = vxtest::ReadBytes(set.File("Forms.vxcl"));
    const std::size_t valve = saved.find("<Superclass>Valve</Superclass>");
    ASSERT_NE(valve, std::string::npos);
    // The search for Equipment starts at Pump's own element, since a class written earlier in the
    // file may name Equipment as its superclass too.
    EXPECT_LT(valve, saved.find("<Superclass>Equipment</Superclass>", saved.find("<Class Name=\"Pump\"")));

    SelectNode(QStringLiteral("Pump"));
    EXPECT_TRUE(ChooseWithDialog<CClassDlg>(Cmd::Properties, [&](CClassDlg& dialog) {
        // With Valve now first, the inherited attribute has changed from Weight to Tag.
        EXPECT_EQ(inheritedShown(dialog), QStringLiteral("Tag"));
        superclassList(dialog)->SetText(1, QStringLiteral("EQUIPMENT"));
        PressOk(dialog);
    }));
    // The array still holds the two names of the first read, so a size of 2 also shows that
    // GetSuperClassNames refills it instead of appending.
    pump->GetSuperClassNames(names);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].view(), L"EQUIPMENT");
    EXPECT_TRUE(editor->GetApplication().GetLibraryDocument()->IsModified());
}

} // namespace
