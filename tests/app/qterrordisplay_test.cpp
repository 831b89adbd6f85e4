#include "modalboxes.h"

#include "app/frame/qterrordisplay.h"

#include <QApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

#include <string>

namespace {

using vxtest::ModalBoxCloser;

struct ErrorBoxCase {
    const char* name;
    const wchar_t* description;
    const char* text;     // the box's text: the newest error's description
    const char* details;  // the whole chain, one element per line
};

class QtErrorBox : public ::testing::TestWithParam<ErrorBoxCase> {};

TEST_P(QtErrorBox, ShowsTheNewestDescriptionOverTheMainWindowWithTheChainBehindIt)
{
    QMainWindow mainWindow;
    QtErrorDisplay display(&mainWindow);
    ModalBoxCloser user;

    display.Show(GetParam().description, nullptr);

    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(user.seen[0].details, QString::fromUtf8(GetParam().details));
    EXPECT_EQ(user.seen[0].caption, QApplication::applicationDisplayName());
    EXPECT_EQ(user.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(user.seen[0].owner, &mainWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, QtErrorBox,
    ::testing::Values(
        ErrorBoxCase{"Chain",
                     L"<VXError Desc=\"Could not write /d/P.vxcl\" HR=\"E_FAIL\" />\r\n"
                     L"<VXError Desc=\"Disk full\" HR=\"E_FAIL\" />",
                     "Could not write /d/P.vxcl",
                     "<VXError Desc=\"Could not write /d/P.vxcl\" HR=\"E_FAIL\" />\n"
                     "<VXError Desc=\"Disk full\" HR=\"E_FAIL\" />"},
        ErrorBoxCase{"OneElement", L"<VXError Desc=\"Unable to open document /d/P.vxcl\" />",
                     "Unable to open document /d/P.vxcl", "<VXError Desc=\"Unable to open document /d/P.vxcl\" />"},
        ErrorBoxCase{"PlainText", L"Out of memory", "Out of memory", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtErrorBoxEmpty, AnEmptyDescriptionShowsNothing)
{
    QtErrorDisplay display;
    ModalBoxCloser user;

    display.Show(L"", nullptr);
    QApplication::processEvents();

    EXPECT_TRUE(user.seen.empty());
}

} // namespace
