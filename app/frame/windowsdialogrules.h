#pragma once

#include "shell/openwindows.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

// The Windows dialog's buttons, in the order they stand, with their texts.
struct WindowsDialogButton {
    WindowAction action;
    const char* text;
};

inline constexpr std::array kWindowsDialogButtons{
    WindowsDialogButton{WindowAction::Activate, "&Activate"},
    WindowsDialogButton{WindowAction::Save, "&Save"},
    WindowsDialogButton{WindowAction::Close, "&Close Window(s)"},
    WindowsDialogButton{WindowAction::Cascade, "Casca&de"},
    WindowsDialogButton{WindowAction::TileHorizontally, "Tile &Horizontally"},
    WindowsDialogButton{WindowAction::TileVertically, "Tile &Vertically"},
    WindowsDialogButton{WindowAction::Minimise, "Minimi&ze"},
};

// The Windows dialog's list and what its buttons may do with the rows chosen
// in it: Activate takes exactly one window; Close and Minimize one or more;
// Cascade and the tiles arrange two or more; Save wants a chosen window whose
// document has changes.
class WindowsDialogState {
public:
    explicit WindowsDialogState(std::vector<OpenWindow> windows) : windows_(std::move(windows)) {}

    const std::vector<OpenWindow>& Windows() const { return windows_; }
    // Places outside the list are left out.
    void Choose(const std::vector<std::size_t>& rows);
    const std::vector<std::size_t>& Chosen() const { return chosen_; }

    bool IsEnabled(WindowAction action) const;
    // Activate ends the dialog; the others leave it open for more.
    static bool EndsDialog(WindowAction action) { return action == WindowAction::Activate; }

private:
    std::vector<OpenWindow> windows_;
    std::vector<std::size_t> chosen_;
};
