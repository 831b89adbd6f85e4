#include "itemdialogsession.h"
#include "preferencesfixture.h"

#include "app/frame/qtuidialogs.h"
#include "app/settings/productsettings.h"
#include "dialogs/comparisonsettingsdlg/comparisonsettingsdlg.h"
#include "dialogs/comparisonsettingsdlg/comparisonsettingslayout.h"
#include "dialogs/dialogcontrols.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ComparisonSettingsSession = vxtest::PreferencesTest;

void TypeCompareTo(CComparisonSettingsDlg& dialog, const QString& path)
{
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
        [&] { path = dialogs.RunComparisonSettingsDialog(); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(path, std::optional<std::wstring>(L"/d/Lib.vxcl"));
    const auto settings = OpenProductSettings();
    EXPECT_EQ(settings->value("38.0/VXBXR/FileComparisonSettings/ComparedFiles/NumberOfFiles").toString(), "1");
    EXPECT_EQ(settings->value("38.0/VXBXR/FileComparisonSettings/ComparedFiles/0/FilePath").toString(),
              "/d/Lib.vxcl");

    QString listed;
    vxtest::DriveModalDialog<CComparisonSettingsDlg>(
        [&](CComparisonSettingsDlg& dialog) {
            listed = dlgtest::RequireControl<QComboBox>(dialog, kComparisonCompareTo).currentText();
        },
        [&] { path = dialogs.RunComparisonSettingsDialog(); });
    EXPECT_EQ(listed, "/d/Lib.vxcl");
    EXPECT_EQ(path, std::nullopt) << "closed without OK";
}

} // namespace
