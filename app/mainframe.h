#pragma once

#include <QMainWindow>

#include <functional>

class QCloseEvent;

inline constexpr char kMainFrameTitle[] = "Tolvik Ferrano V12 - tolvikHUB - BXR";

// The main window. Whoever owns the program's lifetime decides whether a
// close request closes it.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

    // Asked on every close request; false keeps the window (the handler may
    // have hidden it). Without a handler the window closes.
    void SetCloseHandler(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<bool()> mayClose_;
};
