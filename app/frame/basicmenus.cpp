#include "app/frame/basicmenus.h"

#include "shell/commandrouter.h"
#include "shell/commandtable.h"

#include <QAction>
#include <QActionEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

BasicMenus::BasicMenus(QMenuBar& bar, const CommandRouter& router, QObject* parent) : QObject(parent), bar_(bar)
{
    for (const CommandInfo& command : kCommandTable) {
        if (const QAction* action = router.Action(command.id)) commands_[action] = command.id;
    }
    bar_.installEventFilter(this);
    for (QAction* action : bar_.actions()) {
        if (QMenu* menu = action->menu()) Watch(*menu);
    }
}

void BasicMenus::SetUsedCommands(std::vector<Cmd> used)
{
    used_ = std::move(used);
    emit changed();
}

void BasicMenus::SetAlwaysShowFullMenus(bool always)
{
    if (always == alwaysFull_) return;
    alwaysFull_ = always;
    emit changed();
}

void BasicMenus::KeepWhole(QMenu& menu, Cmd placeholder)
{
    keptWhole_.emplace_back(&menu, placeholder);
}

QAction* BasicMenus::FullMenuEntry(const QMenu& menu) const
{
    const auto at = shortened_.find(&menu);
    return at != shortened_.end() ? at->second.fullMenu : nullptr;
}

void BasicMenus::Watch(QMenu& menu)
{
    menu.installEventFilter(this);
    connect(&menu, &QMenu::triggered, this, &BasicMenus::OnTriggered, Qt::UniqueConnection);
    connect(&menu, &QObject::destroyed, this, &BasicMenus::Forget, Qt::UniqueConnection);
}

// A menu that goes while it is open (an item form's, as the form closes).
void BasicMenus::Forget(QObject* menu)
{
    shortened_.erase(menu);
}

std::optional<Cmd> BasicMenus::PlaceholderOf(const QMenu& menu) const
{
    for (const auto& [kept, placeholder] : keptWhole_) {
        if (kept == &menu) return placeholder;
    }
    return std::nullopt;
}

BasicMenuEntry BasicMenus::EntryOf(QAction& action) const
{
    BasicMenuEntry entry;
    if (action.isSeparator()) {
        entry.kind = BasicMenuEntry::Kind::Separator;
    } else if (const QMenu* submenu = action.menu()) {
        entry.kind = BasicMenuEntry::Kind::Submenu;
        entry.placeholder = PlaceholderOf(*submenu);
        entry.submenu = EntriesOf(*submenu);
    } else if (const auto command = commands_.find(&action); command != commands_.end()) {
        entry.id = command->second;
    } else {
        entry.kind = BasicMenuEntry::Kind::Listed;
    }
    return entry;
}

std::vector<BasicMenuEntry> BasicMenus::EntriesOf(const QMenu& menu) const
{
    std::vector<BasicMenuEntry> entries;
    for (QAction* action : menu.actions()) entries.push_back(EntryOf(*action));
    return entries;
}

void BasicMenus::Shorten(QMenu& menu)
{
    if (PlaceholderOf(menu) || shortened_.contains(&menu)) return;
    const std::vector<BasicMenuEntry> entries = EntriesOf(menu);
    if (!OpensShortened(entries, used_, alwaysFull_)) return;
    const std::vector<bool> shown = ShortenedMenuEntries(entries, used_);
    const QList<QAction*> actions = menu.actions();
    Shortened& state = shortened_[&menu];
    for (qsizetype i = 0; i < actions.size(); ++i) {
        state.entries.emplace_back(actions[i]);
        if (!shown[static_cast<std::size_t>(i)]) menu.removeAction(actions[i]);
    }
    const QIcon arrow = menu.style()->standardIcon(QStyle::SP_ArrowDown);
    state.fullMenu = new QAction(arrow, QStringLiteral("Show Full Menu"), &menu);
    state.fullMenu->setStatusTip(QStringLiteral("Shows every entry of the menu"));
    menu.addAction(state.fullMenu);
    state.pause = new QTimer(&menu);
    state.pause->setSingleShot(true);
    connect(state.pause, &QTimer::timeout, &menu, [this, &menu] { OnPause(menu); });
    state.pause->start(pause_);
}

// Not while one of its submenus is open: its entries would move away from
// under that submenu.
void BasicMenus::OnPause(QMenu& menu)
{
    const auto at = shortened_.find(&menu);
    if (at == shortened_.end()) return;
    for (const QAction* action : menu.actions()) {
        if (const QMenu* submenu = action->menu(); submenu != nullptr && submenu->isVisible()) {
            at->second.pause->start(pause_);
            return;
        }
    }
    ShowWhole(menu);
}

// The pause counts from the user's last move in the menu.
void BasicMenus::RestartPause(const QMenu& menu)
{
    const auto at = shortened_.find(&menu);
    if (at != shortened_.end()) at->second.pause->start(pause_);
}

void BasicMenus::ShowWhole(QMenu& menu)
{
    const auto at = shortened_.find(&menu);
    if (at == shortened_.end()) return;
    Shortened state = std::move(at->second);
    shortened_.erase(at);
    // Leaving the highlighted entry clears its status tip, which its removal
    // from the menu would leave standing after the menu closed.
    menu.setActiveAction(nullptr);
    for (QAction* action : menu.actions()) menu.removeAction(action);
    for (const QPointer<QAction>& action : state.entries) {
        if (action != nullptr) menu.addAction(action);
    }
    delete state.fullMenu;
    state.pause->deleteLater();
}

// The entry shows the whole menu and keeps it open, where choosing an entry
// would close it.
bool BasicMenus::HandleFullMenuChoice(QMenu& menu, QEvent& event)
{
    const QAction* fullMenu = FullMenuEntry(menu);
    if (fullMenu == nullptr) return false;
    bool chosen = false;
    if (event.type() == QEvent::MouseButtonRelease) {
        chosen = menu.actionAt(static_cast<QMouseEvent&>(event).position().toPoint()) == fullMenu;
    } else if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent&>(event).key();
        const bool choosing = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        chosen = choosing && menu.activeAction() == fullMenu;
    }
    if (!chosen) return false;
    event.accept();
    ShowWhole(menu);
    return true;
}

namespace {

// A key that the menu takes as an entry's access key, as the menu reads it.
bool IsAccessKeyPress(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool plain =
        modifiers == Qt::NoModifier || modifiers == Qt::AltModifier || modifiers == Qt::ShiftModifier;
    return plain && event.text().size() == 1;
}

char32_t AccessKeyOf(const QAction* action)
{
    if (action == nullptr) return 0;
    const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
    return mnemonic.isEmpty() ? 0 : static_cast<char32_t>(mnemonic[0].key());
}

} // namespace

// The menu goes on to take the key itself, among all its entries.
void BasicMenus::ShowWholeForAccessKey(QMenu& menu, const QKeyEvent& event)
{
    const auto at = shortened_.find(&menu);
    if (at == shortened_.end() || !IsAccessKeyPress(event)) return;
    const QList<QAction*> showing = menu.actions();
    std::vector<char32_t> keys;
    std::vector<bool> shown;
    for (const QPointer<QAction>& entry : at->second.entries) {
        keys.push_back(AccessKeyOf(entry));
        shown.push_back(entry != nullptr && showing.contains(entry.data()));
    }
    if (KeyShowsWholeMenu(keys, shown, event.text().at(0).toUpper().unicode())) ShowWhole(menu);
}

bool BasicMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &bar_) {
        if (event->type() == QEvent::ActionAdded) {
            if (QMenu* menu = static_cast<QActionEvent*>(event)->action()->menu()) Watch(*menu);
        }
        return QObject::eventFilter(watched, event);
    }
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        for (QAction* action : menu->actions()) {
            if (QMenu* submenu = action->menu()) Watch(*submenu);
        }
        Shorten(*menu);
        break;
    case QEvent::Hide: ShowWhole(*menu); break;
    case QEvent::MouseMove: RestartPause(*menu); break;
    case QEvent::MouseButtonRelease:
        if (HandleFullMenuChoice(*menu, *event)) return true;
        RestartPause(*menu);
        break;
    case QEvent::KeyPress:
        if (HandleFullMenuChoice(*menu, *event)) return true;
        ShowWholeForAccessKey(*menu, static_cast<QKeyEvent&>(*event));
        RestartPause(*menu);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void BasicMenus::OnTriggered(QAction* action)
{
    const auto command = commands_.find(action);
    if (command != commands_.end() && RecordCommandUse(used_, command->second)) emit changed();
}
