/*
 * Drives the library's properties sheet through a whole editor session, first cancelled and then
 * confirmed, and checks the root library's name and the document's modified flag after each run.
 */
#include "dialogs/librarydlgtestsupport.h"
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"
#include "dialogs/librarydlg.h"
#include "objectmodel/omvxclasslibrary.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using libdlgtest::ControlOf;
using libdlgtest::WhenModal;

// The editor with the sheet's library set open, its properties asked for as
// the Library Properties command asks.
class LibraryPropertiesCommand : public vxtest::PreferencesTest {
protected:
    LibraryPropertiesCommand()
    {
        for (const char* name : {"Plant.vxcl", "Parts.vxci"}) {
            std::filesystem::copy_file(std::string(VX_FIXTURES_DIR) + "/dialogs/libdlg/" + name, folder.File(name));
        }
    }

    vxtest::ScopedTempFolder folder;
};

TEST_F(LibraryPropertiesCommand, TheEditorRunsTheSheetForTheLibraryAndOkKeepsItsEdits)
{
    CEditorSession editor(false);
    ASSERT_TRUE(editor.OpenCommandLineFile(folder.WideFile("Plant.vxcl")));
    LibraryDocument& document = *editor.GetApplication().GetLibraryDocument();
    COMVXClassLibrary* root = document.GetClassStore().GetRootLibrary();

    // Cancel goes first because both passes share one document: after OK the name would already be
    // Plant B and the modified flag set, so a cancelled pass could no longer show that it changes
    // nothing.
    for (const bool ok : {false, true}) {
        WhenModal<CLibraryDlg> user([ok](CLibraryDlg& sheet) {
            ControlOf<QLineEdit>(sheet, 1008)->setText(QStringLiteral("Plant B"));
            if (ok) sheet.accept();
            else sheet.reject();
        });
        editor.GetMainFrame().ShowPropertiesDialog(0, root);
        ASSERT_TRUE(user.acted);
        EXPECT_EQ(root->Name.view(), ok ? L"Plant B" : L"Plant") << ok;
        EXPECT_EQ(document.IsModified(), ok);
    }
}

} // namespace
