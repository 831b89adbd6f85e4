#pragma once

#include <cstdint>

// The user's preferences that the application object holds. The fourth, the
// level of output, is the log threshold of the module object.
struct Preferences {
    // "ShowWarnings": check reports list warnings besides errors.
    bool showWarnings = true;
    // "SingleQCS": 1 keeps the first column of the item forms' lists fixed
    // while they scroll; 0 scrolls every column. Other numbers are kept as read.
    std::int32_t fixedColumn = 1;
    // "ShowStatusBar": the main frame shows its status bar.
    bool showStatusBar = false;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// Start-up: sets the defaults, then takes each value found in the user's
// settings store on its own. The log threshold keeps what start-up gave it
// unless a level from 0 to 3 is stored. Nothing is ever shown to the user: a
// store that cannot be read leaves the defaults, with a log line saying why.
void LoadPreferences(Preferences& preferences);

// Shut-down: writes the four values, the log threshold of the module among
// them, into the user's settings store, keeping everything else it holds. A
// failure leaves the old file and a log line, and nothing else.
void SavePreferences(const Preferences& preferences);
