/*
 * Converts preferences and the log threshold to dialog control states and back, without touching a
 * widget. A threshold outside the list becomes -1 on opening, and accepting that state returns the
 * earlier threshold, so OK does not alter a level the list cannot show.
 */
#include "app/settings/preferencesdialogrules.h"

#include <cstddef>
#include <cstdint>

namespace {

// With four names, 0 to 3 pass; -1 and 4 fail.
bool IsListIndex(std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < kOutputLevelNames.size();
}

} // namespace

PreferencesDialogState InitialDialogState(const Preferences& preferences, LogSeverity threshold)
{
    const auto level = static_cast<std::int32_t>(threshold);
    return PreferencesDialogState{
        .showWarnings = preferences.showWarnings,
        .fixedColumn = preferences.fixedColumn == 1,
        .showStatusBar = preferences.showStatusBar,
        .levelIndex = IsListIndex(level) ? level : -1,
    };
}

PreferencesDialogOutcome AcceptDialogState(const PreferencesDialogState& state, const Preferences& before,
                                           LogSeverity thresholdBefore)
{
    PreferencesDialogOutcome outcome;
    outcome.preferences.showWarnings = state.showWarnings;
    // A value such as 2 opens unticked and so becomes 0 on OK unless the user ticks the box.
    outcome.preferences.fixedColumn = state.fixedColumn ? 1 : 0;
    outcome.preferences.showStatusBar = state.showStatusBar;
    outcome.threshold = IsListIndex(state.levelIndex) ? static_cast<LogSeverity>(state.levelIndex) : thresholdBefore;
    outcome.statusBarChanged = state.showStatusBar != before.showStatusBar;
    return outcome;
}
