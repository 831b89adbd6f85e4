#pragma once

#include "shell/preferences.h"

// Start-up: sets the defaults, then takes each value found in the user's
// settings store on its own. The log threshold keeps what start-up gave it
// unless a level from 0 to 3 is stored. Nothing is ever shown to the user: a
// store that cannot be read leaves the defaults, with a log line saying why.
void LoadPreferences(Preferences& preferences);

// Shut-down: writes the four values, the log threshold of the module among
// them, into the user's settings store, keeping everything else it holds. A
// failure leaves the old file and a log line, and nothing else.
void SavePreferences(const Preferences& preferences);
