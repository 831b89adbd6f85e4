/*
 * Runs the comparison settings dialog and hands back its path only on acceptance.
 */
#include "app/frame/qtuidialogs.h"

#include "app/settings/productsettings.h"
#include "dialogs/comparisonsettingsdlg/comparisonsettingsdlg.h"

#include <memory>

std::optional<std::wstring> QtUiDialogs::RunComparisonSettingsDialog(QWidget* parent)
{
    // The dialog is given the settings by reference, so they are declared first and destroyed
    // after it.
    const std::unique_ptr<QSettings> settings = OpenProductSettings();
    CComparisonSettingsDlg dialog(*settings, GetProductRegistryPath(QStringLiteral("VXBXR\\FileComparisonSettings")),
                                  parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.GetComparisonPath();
}
