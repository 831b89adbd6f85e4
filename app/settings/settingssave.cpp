/*
 * Reads the store, lets the callback change it and saves it; a missing file is not logged, as
 * Prepare gives S_FALSE for it.
 */
#include "app/settings/settingssave.h"

#include "app/settings/settingsfailurelog.h"
#include "app/settings/settingsstore.h"

void SaveSettingsPart(const std::function<void(SettingsStore&)>& write, const wchar_t* notStored)
{
    SettingsStore store(SettingsStore::DefaultPath());
    if (Failed(store.Prepare())) LogSettingsFailure(L"The settings file is replaced");
    write(store);
    if (Failed(store.Save())) LogSettingsFailure(notStored);
}
