#pragma once

#include "shell/formview.h"
#include "shell/menuentry.h"

#include <QObject>
#include <QPointer>

#include <span>
#include <string_view>
#include <vector>

class CommandRouter;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
struct FormMenu;

// The active item form's own menus in the main window's menu bar: its popups
// after "&Edit" and its entries at the end of the main menus they join. Their
// commands go through the router like every menu command, so they reach the
// form while its frame is the active view; each entry shows the state and
// the dynamic text of its command as of the moment its menu opens.
class FormMenuBar final : public QObject {
    Q_OBJECT

public:
    // Neither is owned; both must last while the menus can be shown or chosen.
    FormMenuBar(QMenuBar& bar, CommandRouter& router, QObject* parent = nullptr);

    // The menus of the form replace those shown before; None takes them away.
    void Show(FormView form);
    FormView Shown() const { return shown_; }

private:
    struct Entry {
        QPointer<QAction> action;
        MenuEntry entry;
    };

    QMenu* MainMenu(std::string_view title) const;
    // The title the form's own popups go before: the one after "&Edit".
    QAction* TitleAfterEdit() const;
    void AddFormMenu(const FormMenu& formMenu, QAction* before);
    void AddEntries(QMenu& menu, std::span<const MenuEntry> entries);
    void RefreshEntries();
    void Clear();

    QMenuBar& bar_;
    CommandRouter& router_;
    FormView shown_ = FormView::None;
    // What this put into the bar and the main menus, taken out by Clear.
    struct Added {
        QPointer<QWidget> host;
        QPointer<QAction> action;
    };
    std::vector<Added> added_;
    std::vector<Entry> entries_;
};
