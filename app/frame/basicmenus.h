#pragma once

#include "app/frame/basicmenurules.h"
#include "shell/cmd.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class CommandRouter;
class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QTimer;

// Shortens the menus of a menu bar while they are open: a menu opens with the
// basic commands, the commands chosen from a menu before, and its listed
// entries, with "Show Full Menu" at its bottom; that entry, a pause of the
// user's in the open menu, or the access key of a hidden entry (which then
// runs it) shows the whole menu. A closed menu always holds all its
// entries, so whoever fills or inspects a menu sees it whole, and the
// commands' keys work whether their entries show or not. The menus the bar
// gains later (an item form's) are shortened too; a submenu is shortened as
// it opens, unless it is kept whole.
class BasicMenus final : public QObject {
    Q_OBJECT

public:
    // Neither is owned; both must outlive this.
    BasicMenus(QMenuBar& bar, const CommandRouter& router, QObject* parent = nullptr);

    // The commands chosen from a menu that are not basic, first chosen first.
    const std::vector<Cmd>& UsedCommands() const { return used_; }
    void SetUsedCommands(std::vector<Cmd> used);
    bool AlwaysShowsFullMenus() const { return alwaysFull_; }
    void SetAlwaysShowFullMenus(bool always);
    // The pause of the user's (no move of the mouse, no key in the menu, no
    // submenu open) after which an open shortened menu shows whole.
    void SetFullMenuPause(std::chrono::milliseconds pause) { pause_ = pause; }
    // The submenu that stands for a placeholder's command (View > Toolbars):
    // it shows while that command does, and opens whole.
    void KeepWhole(QMenu& menu, Cmd placeholder);

    // The entry that shows the whole menu, while the menu is open shortened;
    // null otherwise.
    QAction* FullMenuEntry(const QMenu& menu) const;

signals:
    // The used commands or the option changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Shortened {
        std::vector<QPointer<QAction>> entries;
        QAction* fullMenu = nullptr;
        QTimer* pause = nullptr;
    };

    void Watch(QMenu& menu);
    void Forget(QObject* menu);
    void Shorten(QMenu& menu);
    void ShowWhole(QMenu& menu);
    void OnPause(QMenu& menu);
    void RestartPause(const QMenu& menu);
    bool HandleFullMenuChoice(QMenu& menu, QEvent& event);
    void ShowWholeForAccessKey(QMenu& menu, const QKeyEvent& event);
    void OnTriggered(QAction* action);
    std::vector<BasicMenuEntry> EntriesOf(const QMenu& menu) const;
    BasicMenuEntry EntryOf(QAction& action) const;
    std::optional<Cmd> PlaceholderOf(const QMenu& menu) const;

    QMenuBar& bar_;
    std::map<const QAction*, Cmd> commands_;
    std::vector<Cmd> used_;
    bool alwaysFull_ = false;
    std::chrono::milliseconds pause_ = kFullMenuPause;
    std::vector<std::pair<QPointer<QMenu>, Cmd>> keptWhole_;
    // Keyed by the menu as an object, which is all that is left of it once
    // it is being destroyed.
    std::map<const QObject*, Shortened> shortened_;
};
