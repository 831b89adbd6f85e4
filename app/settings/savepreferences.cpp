/*
 * Stores the preferences together with the log threshold, which is taken from the module when
 * SaveSettingsPart runs the callback, after its attempt to read the existing file.
 */
#include "app/settings/preferencesstorage.h"

#include "app/settings/preferencevalues.h"
#include "app/settings/settingssave.h"
#include "app/settings/settingsstore.h"
#include "globalinclude/vxbxrmodule.h"

void SavePreferences(const Preferences& preferences)
{
    SaveSettingsPart(
        [&preferences](SettingsStore& store) {
            WritePreferenceValues(PreferencesNode(store), preferences, CVXBXRModule::Instance().GetLogThreshold());
        },
        L"The preferences were not stored");
}
