#pragma once

#include "globalinclude/errordisplay.h"

#include <QPointer>
#include <QWidget>

// The error display of a program with a user at the window: a message box
// over the main window. Its text is the newest error's description with the
// first cause beneath it; a chain of errors is listed whole, one element per
// line, behind "Show Details".
// Installed only while a user has control; otherwise errors go to stderr.
class QtErrorDisplay final : public IErrorDisplay {
public:
    // The main window, owner of every box; the program has no other window to
    // pass, so the owner that Show is given is not needed.
    explicit QtErrorDisplay(QWidget* mainWindow = nullptr) : mainWindow_(mainWindow) {}

    void Show(std::wstring_view description, WindowHandle owner) override;

private:
    QPointer<QWidget> mainWindow_;
};
