#pragma once

// The window that owns the status bar, as the preferences dialog sees it: the
// main frame implements it, showing or hiding its bar at once.
class IStatusBarHost {
public:
    virtual void ShowStatusBar(bool show) = 0;

protected:
    ~IStatusBarHost() = default;
};
