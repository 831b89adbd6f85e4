#include "app/frame/menubartoolbar.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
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
    connect(this, &QToolBar::topLevelChanged, this, &MenuBarToolBar::EnableTitleKeys);
}

// Menus a form adds or takes away while the bar stands at a side get or lose
// their buttons at once; a menu's key follows its title.
bool MenuBarToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bar_) {
        const QEvent::Type type = event->type();
        const bool menusChange = type == QEvent::ActionAdded || type == QEvent::ActionRemoved;
        if (menusChange && asButtons_) FillButtons();
        if (menusChange || type == QEvent::ActionChanged) GrabTitleKeys();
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
    EnableTitleKeys();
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

// The menu bar's keys work only while it shows in the window that has the
// keyboard; the same keys on the window stand in for them elsewhere.
void MenuBarToolBar::GrabTitleKeys()
{
    for (const QPointer<QShortcut>& key : titleKeys_) delete key.data();
    titleKeys_.clear();
    QWidget* window = parentWidget();
    if (window == nullptr) return;
    for (QAction* title : bar_->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(title->text());
        if (key.isEmpty()) continue;
        auto* shortcut = new QShortcut(key, window);
        const QPointer<QAction> menu = title;
        const auto open = [this, menu] {
            if (menu != nullptr) OpenMenu(menu);
        };
        connect(shortcut, &QShortcut::activated, this, open);
        // Two menus with one key, or the floating bar's own key while its
        // window has the keyboard, take turns as the menu bar's keys do.
        connect(shortcut, &QShortcut::activatedAmbiguously, this, open);
        titleKeys_.emplace_back(shortcut);
    }
    EnableTitleKeys();
}

void MenuBarToolBar::EnableTitleKeys()
{
    const bool barKeysReach = !asButtons_ && !isFloating();
    for (const QPointer<QShortcut>& key : titleKeys_) {
        if (key != nullptr) key->setEnabled(!barKeysReach);
    }
}

namespace {

// Level with the button and beside the bar, whose column may be wider than
// the button, on the side the screen has room for it.
QPoint MenuPlaceBeside(const QWidget& bar, const QWidget& button, const QMenu& menu)
{
    const int width = menu.sizeHint().width();
    const int top = button.mapToGlobal(QPoint(0, 0)).y();
    const QPoint right(bar.mapToGlobal(QPoint(bar.width(), 0)).x(), top);
    const QScreen* screen = button.screen();
    if (screen == nullptr || right.x() + width <= screen->availableGeometry().right()) return right;
    return {bar.mapToGlobal(QPoint(0, 0)).x() - width, top};
}

} // namespace

void MenuBarToolBar::OpenMenu(QAction* title)
{
    QMenu* menu = title->menu();
    if (menu == nullptr || !isVisible() || !title->isVisible() || !title->isEnabled()) return;
    if (!asButtons_) {
        bar_->setActiveAction(title);
        return;
    }
    if (const QWidget* button = widgetForAction(title)) menu->popup(MenuPlaceBeside(*this, *button, *menu));
}
