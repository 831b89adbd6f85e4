#pragma once

#include <functional>

class SettingsStore;

// Writes one part of the settings file through write. The rest of a sound
// file is kept; a damaged one is replaced by what the part alone gives, which
// at least reads again. A failure goes to the log, the last one as
// "<notStored>: <reason>".
void SaveSettingsPart(const std::function<void(SettingsStore&)>& write, const wchar_t* notStored);
