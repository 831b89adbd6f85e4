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
