#pragma once

#include "shell/preferences.h"
#include "app/settings/settingsnode.h"
#include "app/settings/settingsstore.h"
#include "globalinclude/logseverity.h"

// The preferences as texts of a settings node, kept apart from the store's
// file so that every conversion can be tried on a node in memory.

// The node that holds the preferences: root / "VXBXR" / "Preferences".
SettingsNode& PreferencesNode(SettingsStore& store);

// Takes each value the node holds, leaving the others as they are. Numbers are
// read as C's decimal conversion reads them ("" and "yes" are 0, " 7x" is 7);
// a threshold outside 0 to 3 is not taken.
void ReadPreferenceValues(const SettingsNode& node, Preferences& preferences, LogSeverity& threshold);

// Writes "ShowWarnings", "SingleQCS", "TraceLevelQCS" and "ShowStatusBar".
void WritePreferenceValues(SettingsNode& node, const Preferences& preferences, LogSeverity threshold);
