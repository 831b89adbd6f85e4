#pragma once

#include <QToolBar>

class QAction;
class QMenuBar;

// The menu bar as a bar that docks and floats like the toolbars. Across the
// window (top, bottom, floating) it is a real menu bar, with its keys;
// docked at a side its menus become a column of buttons that open the same
// menus, as a menu bar cannot stand on end.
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

    QMenuBar* bar_ = nullptr;
    QAction* barAction_ = nullptr;
    bool asButtons_ = false;
};
