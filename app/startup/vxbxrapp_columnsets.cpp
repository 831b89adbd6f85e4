/*
 * Builds the column layouts over a store of their own on the product settings; a repeated call
 * replaces the earlier sets.
 */
#include "app/settings/productsettings.h"
#include "app/startup/vxbxrapp.h"
#include "forms/qsettingscolumnstore.h"

void CVXBXRApp::CreateColumnSets()
{
    auto store = std::make_unique<QSettingsColumnStore>(OpenProductSettings(),
                                                        GetProductRegistryPath(QStringLiteral("VXBXR\\Settings")));
    columnSets_ = std::make_unique<ApplicationColumnSets>(std::move(store));
}
