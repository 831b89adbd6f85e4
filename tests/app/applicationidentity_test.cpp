#include "app/settings/applicationidentity.h"
#include "shell/programicon.h"
#include "support/iconpixels.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// What the identity sets, put back after the test for the tests after it.
class ApplicationIdentity : public ::testing::Test {
protected:
    ~ApplicationIdentity() override
    {
        QCoreApplication::setOrganizationName(organisation_);
        QCoreApplication::setApplicationName(application_);
        QGuiApplication::setWindowIcon(icon_);
        QGuiApplication::setDesktopFileName(desktopFile_);
    }

private:
    QString organisation_ = QCoreApplication::organizationName();
    QString application_ = QCoreApplication::applicationName();
    QIcon icon_ = QGuiApplication::windowIcon();
    QString desktopFile_ = QGuiApplication::desktopFileName();
};

// A window that sets no icon of its own shows the program's; a Wayland
// desktop, which ignores window icons, finds it through the entry that
// registration writes under this name.
TEST_F(ApplicationIdentity, GivesEveryWindowTheProgramsIcon)
{
    SetUpApplicationIdentity();
    EXPECT_TRUE(vxtest::SameIcon(QWidget().windowIcon(), ProgramIcon()));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("vxbxr"));
}

} // namespace
