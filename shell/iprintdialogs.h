#pragma once

#include <functional>

class QPrinter;
class QWidget;

// The application's one printer and the dialogs that print through it. The
// views print through this so that the window shows Qt's dialogs and the
// tests, which never wait on a modal dialog, answer in their place.
class IPrintDialogs {
public:
    // Shared by every view; Print Setup edits it.
    virtual QPrinter& GetPrinter() = 0;
    // The print dialog over the shared printer; true when the user chose to print.
    virtual bool AskToPrint(QWidget* parent) = 0;
    // A preview of what the paint function draws on the shared printer.
    virtual void ShowPreview(QWidget* parent, const std::function<void(QPrinter&)>& paint) = 0;
    // The page setup dialog over the shared printer.
    virtual void EditPageSetup(QWidget* parent) = 0;

protected:
    ~IPrintDialogs() = default;
};
