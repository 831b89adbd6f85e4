#include "app/frame/qtuidialogs.h"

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

namespace {

class QtNewLibraryDialog : public vxtest::PreferencesTest {
protected:
    QtNewLibraryDialog() { NewLibraryBaseFolder::Remember(temp_.WideFile("base")); }
    ~QtNewLibraryDialog() override { NewLibraryBaseFolder::Remember({}); }

    std::string Base() const { return temp_.File("base"); }

    // Once the dialog runs: the name typed, then OK or Cancel.
    void AnswerWith(const QString& name, int button)
    {
        QTimer::singleShot(0, [name, button] {
            auto* dialog = qobject_cast<CNewLibraryDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("ctl1163"))->setText(name);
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

} // namespace
