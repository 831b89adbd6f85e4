#pragma once

#include "app/frame/windowsdialogrules.h"

#include <QDialog>

#include <cstddef>
#include <map>
#include <vector>

class IOpenWindows;
class QListWidget;
class QPushButton;

// Window > Windows...: the main window's MDI windows in a list of which any
// may be chosen, and buttons that activate, save, close or minimise the chosen
// ones or cascade or tile them. Activate (or a double click) and OK end it;
// the other buttons act and leave it open, the list read anew.
class WindowsDialog final : public QDialog {
    Q_OBJECT

public:
    WindowsDialog(IOpenWindows& windows, QWidget* parent = nullptr);

    QListWidget& List() const { return *list_; }
    QPushButton* Button(WindowAction action) const { return buttons_.at(action); }

private:
    // The active window's row; none without one.
    std::vector<std::size_t> ActiveRow() const;
    void Fill(const std::vector<std::size_t>& chosen);
    void FollowChoice();
    void Run(WindowAction action);

    IOpenWindows& windows_;
    WindowsDialogState state_;
    QListWidget* list_ = nullptr;
    std::map<WindowAction, QPushButton*> buttons_;
};
