/*
 * Runs the new-library dialog as a user would and checks the path handed back and the files on
 * disk. Two tests go through QtUiDialogs with an answer queued in advance; the third builds the
 * dialog itself and then loads the created library into a class store. The base folder is shared
 * state that the fixture points into a temporary folder and resets afterwards.
 */
#include "app/frame/qtuidialogs.h"

#include "classstore/vxclassstore.h"
#include "dialogs/editclassstores.h"
#include "dialogs/newlibrarydlg.h"
#include "dialogs/newlibraryfolder.h"
#include "preferencesfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class QtNewLibraryDialog : public vxtest::PreferencesTest {
protected:
    // Only the path is remembered: the folder does not exist until a library is created in it,
    // which the cancel test relies on.
    QtNewLibraryDialog() { NewLibraryBaseFolder::Remember(temp_.WideFile("base")); }
    ~QtNewLibraryDialog() override { NewLibraryBaseFolder::Remember({}); }

    std::string Base() const { return temp_.File("base"); }

    // Once the dialog runs: the name typed, then OK or Cancel.
    void AnswerWith(const QString& name, int button)
    {
        // The timer fires inside the modal dialog's event loop, so AnswerWith must come before the
        // Run call. By then AnswerWith has returned, hence the captures by value.
        QTimer::singleShot(0, [name, button] {
            auto* dialog = qobject_cast<CNewLibraryDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("ctl1163"))->setText(name);
            // 1 finds "ctl1", the OK button, and 2 finds "ctl2", Cancel.
            dialog->findChild<QPushButton*>(QStringLiteral("ctl%1").arg(button))->click();
        });
    }

    QtUiDialogs dialogs;
};

TEST_F(QtNewLibraryDialog, OkHandsBackTheCreatedLibrary)
{
    AnswerWith(QStringLiteral("Plant"), 1);
    const std::string file = Base() + "/Plant/Plant.vxcl";

    EXPECT_EQ(dialogs.RunNewLibraryDialog(nullptr), std::wstring(file.begin(), file.end()));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(QtNewLibraryDialog, CancelHandsBackNothing)
{
    AnswerWith(QStringLiteral("Plant"), 2);

    EXPECT_EQ(dialogs.RunNewLibraryDialog(nullptr), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(Base()));
}

// On a fresh machine, settings and all, a newcomer's first library starts
// from the system model the program comes with, and opens with it.
TEST_F(QtNewLibraryDialog, TheProgramOffersItsSystemModelToANewLibrary)
{
    ASSERT_TRUE(std::filesystem::is_empty(temp_.Path()));
    const std::string program = VXBXR_PROGRAM;
    CNewLibraryDlg dialog(dialogs, std::wstring(program.begin(), program.end()));
    auto* stores = dialog.findChild<CEditClassStores*>(QStringLiteral("ctl1240"));
    ASSERT_NE(stores, nullptr);
    EXPECT_EQ(stores->Items(), std::vector<std::wstring>{L"SystemModel.vxcs"});

    dialog.findChild<QLineEdit*>(QStringLiteral("ctl1163"))->setText(QStringLiteral("First"));
    dialog.accept();
    ASSERT_FALSE(dialog.CreatedPath().empty());
    CVXClassStore store;
    store.SetModulePath(std::wstring(program.begin(), program.end()));
    ASSERT_EQ(store.LoadRootLibrary(dialog.CreatedPath()).GetRootResult(), S_OK);
    // One path was loaded, yet the list holds two entries and GenericClass is found, though the
    // test defines no class: the new library brings the system model along.
    EXPECT_EQ(store.GetPrecedenceList().size(), 2u);
    EXPECT_NE(store.FindClass(L"GenericClass"), nullptr);
}

} // namespace
