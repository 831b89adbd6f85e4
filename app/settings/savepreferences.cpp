#include "app/settings/preferencesstorage.h"

#include "app/settings/preferencevalues.h"
#include "app/settings/settingsfailurelog.h"
#include "app/settings/settingsstore.h"
#include "globalinclude/vxbxrmodule.h"

void SavePreferences(const Preferences& preferences)
{
    SettingsStore store(SettingsStore::DefaultPath());
    // The rest of a sound file is kept; a damaged one is replaced by what the
    // preferences alone give, which at least reads again.
    if (Failed(store.Prepare())) LogSettingsFailure(L"The settings file is replaced");
    WritePreferenceValues(PreferencesNode(store), preferences, CVXBXRModule::Instance().GetLogThreshold());
    if (Failed(store.Save())) LogSettingsFailure(L"The preferences were not stored");
}
