/*
 * Runs the class attribute dialog from commands on Pump's class form and checks what OK and Cancel
 * leave in the class store. Each test selects a row, sets up the dialog's user and then executes
 * the command, which comes back only after the dialog has closed. The checks read the store of the
 * open document, not the form.
 */
#include "dialogs/librarydlgtestsupport.h"
#include "itemdialogsession.h"
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "dialogs/classattdlg/classattdlg.h"
#include "dialogs/classattdlg/classattdlgids.h"
#include "forms/classform/classform.h"
#include "forms/classform/classtreelist.h"
#include "shell/itemkindtable.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using libdlgtest::ControlOf;
using libdlgtest::WhenModal;

// The editor with its own dialogs and the forms' library set open, Pump's
// class form shown.
class ClassAttributeCommands : public vxtest::PreferencesTest {
protected:
    void SetUp() override
    {
        // The editor opens a copy in a temporary folder, so the tests' changes never reach the
        // shared library files.
        vxtest::CopyFormsLibrarySet(set);
        ASSERT_TRUE(editor.OpenCommandLineFile(set.WideFile("Forms.vxcl")));
        editor.GetMainFrame().resize(1200, 900);
        editor.GetMainFrame().show();
        form = vxtest::ShowClassForm(editor, L"Pump");
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override { editor.ShutDown(); }

    CVXClassStore& Store() { return editor.GetApplication().GetLibraryDocument()->GetClassStore(); }
    void SelectRow(const wchar_t* name) { vxtest::SelectAttributeRow(*form, name); }

    // Declared before the editor, so it is destroyed after it and the folder outlasts the open
    // document.
    vxtest::ScopedTempFolder set;
    CEditorSession editor{false};
    CClassForm* form = nullptr;
};

TEST_F(ClassAttributeCommands, PropertiesOnARowRunsTheDialogAndOkWrites)
{
    SelectRow(L"Size");
    // Must stand before the command: once the dialog is open, the test's own code does not go on
    // until it closes. The acted flag tells whether the dialog came up at all.
    WhenModal<CClassAttDlg> user([](CClassAttDlg& dialog) {
        ControlOf<QLineEdit>(dialog, kClassAttDisplayNameId)->setText(QStringLiteral("Pump size"));
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kClassAttOkId), Qt::LeftButton);
    });
    form->Execute(Cmd::Properties);
    ASSERT_TRUE(user.acted);
    EXPECT_EQ(std::wstring(Store().FindClass(L"Pump")->FindAttribute(L"Size", false)->GetDisplayName()),
              L"Pump size");
    EXPECT_TRUE(editor.GetApplication().GetLibraryDocument()->IsModified());
}

TEST_F(ClassAttributeCommands, AnInsertedAttributeGoesAgainWhenItsDialogIsCancelled)
{
    SelectRow(L"Tag");
    std::vector<CCSClassAttribute*> before;
    Store().FindClass(L"Pump")->GetAllAttributes(before);
    WhenModal<CClassAttDlg> user([](CClassAttDlg& dialog) {
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kClassAttCancelId), Qt::LeftButton);
    });
    form->Execute(Cmd::InsertAfter);
    ASSERT_TRUE(user.acted);
    std::vector<CCSClassAttribute*> after;
    Store().FindClass(L"Pump")->GetAllAttributes(after);
    // Compares pointers in order: the new attribute must be gone, and the old ones must be the
    // same objects in their old places.
    EXPECT_EQ(after, before);
}

} // namespace
