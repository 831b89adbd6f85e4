/*
 * Drives the comparison settings dialog through QtUiDialogs, the way the main window runs it, and
 * checks the path it answers, the settings it stores and the place where it opens. The call that
 * runs the dialog returns only once the dialog has closed, so each test passes it to
 * DriveModalDialog together with a callable that acts on the open dialog.
 */
#include "itemdialogsession.h"
#include "preferencesfixture.h"

#include "app/frame/qtuidialogs.h"
#include "app/settings/productsettings.h"
#include "dialogs/comparisonsettingsdlg/comparisonsettingsdlg.h"
#include "dialogs/comparisonsettingsdlg/comparisonsettingslayout.h"
#include "dialogs/dialogcontrols.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ComparisonSettingsSession = vxtest::PreferencesTest;

void TypeCompareTo(CComparisonSettingsDlg& dialog, const QString& path)
{
    // Goes through the combo box's line edit key by key, so the dialog sees the edits that a
    // user's typing makes.
    QTest::keyClicks(dlgtest::RequireControl<QComboBox>(dialog, kComparisonCompareTo).lineEdit(), path);
}

// The window's runner keeps the paths in the product's own settings, where the
// next run finds them.
TEST_F(ComparisonSettingsSession, OkRemembersThePathInTheProductSettingsAndAnswersIt)
{
    QtUiDialogs dialogs;
    std::optional<std::wstring> path;
    const bool shown = vxtest::DriveModalDialog<CComparisonSettingsDlg>(
        [](CComparisonSettingsDlg& dialog) {
            TypeCompareTo(dialog, QStringLiteral("/d/Lib.vxcl"));
            vxtest::PressOk(dialog);
        },
        [&] { path = dialogs.RunComparisonSettingsDialog(nullptr); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(path, std::optional<std::wstring>(L"/d/Lib.vxcl"));
    // Reads the settings through an object of its own, not through the dialog. One path gives a
    // count of "1" and an entry under index 0.
    const auto settings = OpenProductSettings();
    EXPECT_EQ(settings->value("38.0/VXBXR/FileComparisonSettings/ComparedFiles/NumberOfFiles").toString(), "1");
    EXPECT_EQ(settings->value("38.0/VXBXR/FileComparisonSettings/ComparedFiles/0/FilePath").toString(),
              "/d/Lib.vxcl");

    // The second run must offer the stored path without any typing. The variable still holds the
    // first run's answer, so finding it empty afterwards shows that closing without OK really
    // answered nothing.
    QString listed;
    vxtest::DriveModalDialog<CComparisonSettingsDlg>(
        [&](CComparisonSettingsDlg& dialog) {
            listed = dlgtest::RequireControl<QComboBox>(dialog, kComparisonCompareTo).currentText();
        },
        [&] { path = dialogs.RunComparisonSettingsDialog(nullptr); });
    EXPECT_EQ(listed, "/d/Lib.vxcl");
    EXPECT_EQ(path, std::nullopt) << "closed without OK";
}

// Opened from a pane of a window that does not fill the screen, the dialog
// lies over that window, not at the middle of the screen beside it.
TEST_F(ComparisonSettingsSession, OpensCentredOverTheWindowOfItsParent)
{
    QWidget window;
    // The window takes three fifths of the screen and is moved by the other two fifths into the
    // lower right corner. On a 1000 by 800 screen it covers 600 by 480 from (400, 320), so its
    // centre is (700, 560), well away from the screen's (500, 400).
    const QRect screen = window.screen()->availableGeometry();
    window.setGeometry(QRect(screen.topLeft(), QSize(screen.width() * 3 / 5, screen.height() * 3 / 5))
                           .translated(screen.width() * 2 / 5, screen.height() * 2 / 5));
    // The dialog gets this pane as its parent, so it has to find the window around it by itself.
    auto* pane = new QWidget(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QtUiDialogs dialogs;
    QRect placed;
    const bool shown = vxtest::DriveModalDialog<CComparisonSettingsDlg>(
        [&](CComparisonSettingsDlg& dialog) { placed = dialog.frameGeometry(); },
        [&] { dialogs.RunComparisonSettingsDialog(pane); });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(window.frameGeometry().contains(placed)) << placed.x() << "," << placed.y();
    // Leaves two pixels in all for the rounding when odd sizes are halved.
    EXPECT_LE((placed.center() - window.frameGeometry().center()).manhattanLength(), 2);
}

} // namespace
