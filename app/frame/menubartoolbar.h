#pragma once

#include <QPointer>
#include <QToolBar>

#include <vector>

class QAction;
class QMenuBar;
class QShortcut;

// The menu bar as a bar that docks and floats like the toolbars. Across the
// window (top, bottom, floating) it is a real menu bar; docked at a side its
// menus become a column of buttons that open the same menus, as a menu bar
// cannot stand on end. Alt and a menu's key open the menu wherever the bar
// stands.
class MenuBarToolBar final : public QToolBar {
    Q_OBJECT

public:
    explicit MenuBarToolBar(QWidget* parent = nullptr);

    QMenuBar* GetMenuBar() const { return bar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowOrientation(Qt::Orientation orientation);
    void ShowMenusAsButtons(bool asButtons);
    void FillButtons();
    void GrabTitleKeys();
    void EnableTitleKeys();
    void OpenMenu(QAction* title);

    QMenuBar* bar_ = nullptr;
    QAction* barAction_ = nullptr;
    bool asButtons_ = false;
    // The menus' keys on the window, for where the menu bar's own do not
    // reach: while it is hidden behind the buttons, or floats in a window of
    // its own.
    std::vector<QPointer<QShortcut>> titleKeys_;
};
