#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// One window of the main window's MDI area as the Windows dialog lists it.
struct OpenWindow {
    std::wstring caption;
    // The window shows a document that has changes to save.
    bool modified = false;
};

// What the Windows dialog does to the windows chosen in its list.
enum class WindowAction { Activate, Save, Close, Minimise, Cascade, TileHorizontally, TileVertically };

// The windows of the main window's MDI area as the Windows dialog works on
// them. The dialog names the chosen windows by their places in List(), which
// it asks for again after each action.
class IOpenWindows {
public:
    virtual std::vector<OpenWindow> List() const = 0;
    // The place of the active window; none without one.
    virtual std::optional<std::size_t> ActiveWindow() const = 0;
    virtual void Act(WindowAction action, const std::vector<std::size_t>& windows) = 0;

protected:
    ~IOpenWindows() = default;
};
