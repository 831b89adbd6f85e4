#include "app/frame/menubartoolbar.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QToolButton>

MenuBarToolBar::MenuBarToolBar(QWidget* parent) : QToolBar(QStringLiteral("Menu Bar"), parent)
{
    // saveState finds bars by their object names.
    setObjectName(QStringLiteral("MenuBar"));
    // The menus are words; an icon style set on the window must not empty them.
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar_ = new QMenuBar(this);
    // A desktop's global menu would take the menus out of the bar.
    bar_->setNativeMenuBar(false);
    barAction_ = addWidget(bar_);
    bar_->installEventFilter(this);
    connect(this, &QToolBar::orientationChanged, this, &MenuBarToolBar::FollowOrientation);
}

// Menus a form adds or takes away while the bar stands at a side get or lose
// their buttons at once.
bool MenuBarToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bar_ && asButtons_) {
        const QEvent::Type type = event->type();
        if (type == QEvent::ActionAdded || type == QEvent::ActionRemoved) FillButtons();
    }
    return QToolBar::eventFilter(watched, event);
}

void MenuBarToolBar::FollowOrientation(Qt::Orientation orientation)
{
    ShowMenusAsButtons(orientation == Qt::Vertical);
}

// The menu bar leaves the bar rather than being hidden in it while the menus
// stand as buttons: a hidden action disables its widget, and with it every
// menu.
void MenuBarToolBar::ShowMenusAsButtons(bool asButtons)
{
    asButtons_ = asButtons;
    if (asButtons) {
        FillButtons();
        return;
    }
    for (QAction* action : actions()) {
        if (action != barAction_) removeAction(action);
    }
    addAction(barAction_);
}

// The buttons show the menu bar's own actions, so that a menu hidden or
// renamed there is so here too.
void MenuBarToolBar::FillButtons()
{
    for (QAction* action : actions()) removeAction(action);
    for (QAction* title : bar_->actions()) {
        addAction(title);
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(title))) {
            button->setPopupMode(QToolButton::InstantPopup);
        }
    }
}
