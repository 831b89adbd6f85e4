#pragma once

#include "app/statusbarhost.h"

class QMainWindow;

// The status bar of a plain main window, for a window without a host of its own.
class MainWindowStatusBar final : public IStatusBarHost {
public:
    explicit MainWindowStatusBar(QMainWindow& window) : window_(window) {}

    void ShowStatusBar(bool show) override;

private:
    QMainWindow& window_;
};
