#pragma once

#include <QMainWindow>

#include <functional>

class LibraryDocument;
class QCloseEvent;

inline constexpr char kMainFrameTitle[] = "Tolvik Ferrano V12 - tolvikHUB - BXR";

// The main window. Whoever owns the program's lifetime decides whether a
// close request closes it. Its title names the open library's file after the
// program's title, as "<title> - Pumps.vxcl".
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

    // Asked on every close request; false keeps the window (the handler may
    // have hidden it). Without a handler the window closes.
    void SetCloseHandler(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

public slots:
    // The open document changed (null: none is open). Connect it directly:
    // the old document is gone once the emit returns.
    void OnDocumentChanged(LibraryDocument* document);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<bool()> mayClose_;
};
