/*
 * Keeps the chosen rows and decides from them which actions are open. IsEnabled indexes windows_
 * unchecked and relies on Choose having dropped the rows past the end.
 */
#include "app/frame/windowsdialogrules.h"

#include <algorithm>

// Leaves the rows sorted and without repeats, so their count is a count of windows: with three
// windows, 2, 0, 2, 5 becomes 0, 2.
void WindowsDialogState::Choose(const std::vector<std::size_t>& rows)
{
    chosen_.clear();
    for (const std::size_t row : rows) {
        if (row < windows_.size() && std::find(chosen_.begin(), chosen_.end(), row) == chosen_.end()) {
            chosen_.push_back(row);
        }
    }
    std::sort(chosen_.begin(), chosen_.end());
}

bool WindowsDialogState::IsEnabled(WindowAction action) const
{
    const std::size_t count = chosen_.size();
    switch (action) {
    case WindowAction::Activate: return count == 1;
    case WindowAction::Save:
        return std::any_of(chosen_.begin(), chosen_.end(), [this](std::size_t row) { return windows_[row].modified; });
    case WindowAction::Close:
    case WindowAction::Minimise: return count >= 1;
    case WindowAction::Cascade:
    case WindowAction::TileHorizontally:
    case WindowAction::TileVertically: return count >= 2;
    }
    return false;
}
