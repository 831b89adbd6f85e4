/*
 * Resets the preferences to their defaults, then overlays the stored values and applies the log
 * threshold.
 */
#include "app/preferences.h"

#include "app/preferencevalues.h"
#include "app/settingsfailurelog.h"
#include "app/settingsstore.h"
#include "globalinclude/vxbxrmodule.h"

void LoadPreferences(Preferences& preferences)
{
    // Resetting first means the early return below leaves plain defaults, not values from an
    // earlier load.
    preferences = Preferences();
    SettingsStore store(SettingsStore::DefaultPath());
    if (Failed(store.Prepare())) {
        LogSettingsFailure(L"The preferences keep their defaults");
        return;
    }
    CVXBXRModule& module = CVXBXRModule::Instance();
    LogSeverity threshold = module.GetLogThreshold();
    ReadPreferenceValues(PreferencesNode(store), preferences, threshold);
    module.SetLogThreshold(threshold);
}
