#pragma once

#include "shell/preferences.h"
#include "globalinclude/logseverity.h"

#include <array>

// What the preferences dialog decides, apart from its widgets.

// The entries of the "Level of output:" list; an entry's index is the log
// threshold it stands for.
inline constexpr std::array<const wchar_t*, 4> kOutputLevelNames{L"High", L"Normal", L"Low", L"None"};

// The state of the dialog's controls.
struct PreferencesDialogState {
    bool showWarnings = false;
    bool fixedColumn = false;
    bool showStatusBar = false;
    int levelIndex = -1;  // the selected list entry; -1 for none

    friend bool operator==(const PreferencesDialogState&, const PreferencesDialogState&) = default;
};

// The controls as the dialog opens: the fixed column is ticked only for the
// value 1, and a threshold outside the list selects nothing.
PreferencesDialogState InitialDialogState(const Preferences& preferences, LogSeverity threshold);

// What OK makes of the controls.
struct PreferencesDialogOutcome {
    Preferences preferences;
    LogSeverity threshold = LogSeverity::Detail;
    // The status bar must be shown or hidden.
    bool statusBarChanged = false;
};

// OK: the values of the controls; without a selected level the threshold
// stays as it was. before and thresholdBefore are the values the dialog was
// opened with.
PreferencesDialogOutcome AcceptDialogState(const PreferencesDialogState& state, const Preferences& before,
                                           LogSeverity thresholdBefore);
