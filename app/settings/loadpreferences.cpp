/*
 * Resets the preferences to their defaults and then lays the values of the user's settings store
 * over them, so a store that cannot be prepared leaves plain defaults and the log threshold as it
 * was.
 */
#include "app/settings/preferencesstorage.h"

#include "app/settings/preferencevalues.h"
#include "app/settings/settingsfailurelog.h"
#include "app/settings/settingsstore.h"
#include "globalinclude/vxbxrmodule.h"

void LoadPreferences(Preferences& preferences)
{
    preferences = Preferences();
    SettingsStore store(SettingsStore::DefaultPath());
    if (Failed(store.Prepare())) {
        LogSettingsFailure(L"The preferences keep their defaults");
        return;
    }
    CVXBXRModule& module = CVXBXRModule::Instance();
    LogSeverity threshold = module.GetLogThreshold();
    // The threshold goes in with its current value, and what the call leaves in it is then set on
    // the module.
    ReadPreferenceValues(PreferencesNode(store), preferences, threshold);
    module.SetLogThreshold(threshold);
}
