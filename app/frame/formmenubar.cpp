#include "app/frame/formmenubar.h"

#include "app/frame/formmenus.h"
#include "shell/commandaction.h"
#include "shell/commandrouter.h"
#include "shell/commandtable.h"
#include "shell/qstringwide.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// The part after "\t" shows as the key; an entry without one shows the key
// its command has in the window, which works whatever the entry's text says.
QString FormEntryText(const MenuEntry& entry, const CommandState& state)
{
    QString text = state.text.empty() ? QString::fromUtf8(MenuEntryText(entry)) : ToQString(state.text);
    const CommandInfo* command = FindCommand(entry.id);
    if (text.contains(QLatin1Char('\t')) || command == nullptr) return text;
    const QList<QKeySequence> keys = CommandKeys(*command);
    if (!keys.isEmpty()) text += QLatin1Char('\t') + keys.front().toString(QKeySequence::NativeText);
    return text;
}

} // namespace

FormMenuBar::FormMenuBar(QMenuBar& bar, CommandRouter& router, QObject* parent)
    : QObject(parent), bar_(bar), router_(router)
{
}

void FormMenuBar::Show(FormView form)
{
    if (form == shown_) return;
    Clear();
    shown_ = form;
    QAction* afterEdit = TitleAfterEdit();
    for (const FormMenu& formMenu : FormMenusOf(form)) AddFormMenu(formMenu, afterEdit);
    RefreshEntries();
}

QAction* FormMenuBar::TitleAfterEdit() const
{
    const QMenu* edit = MainMenu("&Edit");
    const QList<QAction*> titles = bar_.actions();
    const qsizetype editAt = edit != nullptr ? titles.indexOf(edit->menuAction()) : -1;
    return editAt >= 0 && editAt + 1 < titles.size() ? titles[editAt + 1] : nullptr;
}

void FormMenuBar::AddFormMenu(const FormMenu& formMenu, QAction* before)
{
    if (QMenu* joined = MainMenu(formMenu.title)) {
        added_.push_back({joined, joined->addSeparator()});
        AddEntries(*joined, formMenu.entries);
        connect(joined, &QMenu::aboutToShow, this, &FormMenuBar::RefreshEntries, Qt::UniqueConnection);
        return;
    }
    auto* popup = new QMenu(QString::fromUtf8(formMenu.title), &bar_);
    popup->setObjectName(QString::fromUtf8(formMenu.title).remove(QLatin1Char('&')));
    AddEntries(*popup, formMenu.entries);
    connect(popup, &QMenu::aboutToShow, this, &FormMenuBar::RefreshEntries);
    bar_.insertMenu(before, popup);
    added_.push_back({&bar_, popup->menuAction()});
}

QMenu* FormMenuBar::MainMenu(std::string_view title) const
{
    const QString text = QString::fromUtf8(title);
    for (QAction* action : bar_.actions()) {
        if (action->menu() != nullptr && action->text() == text) return action->menu();
    }
    return nullptr;
}

void FormMenuBar::AddEntries(QMenu& menu, std::span<const MenuEntry> entries)
{
    for (const MenuEntry& entry : entries) {
        if (entry.separator) {
            added_.push_back({&menu, menu.addSeparator()});
            continue;
        }
        QAction* action = menu.addAction(QString::fromUtf8(MenuEntryText(entry)));
        const Cmd id = entry.id;
        // The router asks the target again: a state may be stale by now.
        connect(action, &QAction::triggered, this, [this, id] { (void)router_.Execute(id); });
        added_.push_back({&menu, action});
        entries_.push_back({action, entry});
    }
}

void FormMenuBar::RefreshEntries()
{
    for (const Entry& each : entries_) {
        if (each.action == nullptr) continue;
        const CommandState state = router_.StateOf(each.entry.id);
        each.action->setEnabled(state.enabled);
        each.action->setText(FormEntryText(each.entry, state));
    }
}

void FormMenuBar::Clear()
{
    entries_.clear();
    // Out of the menus now, gone once the event loop is back: the change may
    // come from one of the entries' own commands.
    for (const Added& each : added_) {
        if (each.action == nullptr) continue;
        if (each.host != nullptr) each.host->removeAction(each.action);
        // A popup's action belongs to its menu, which takes it along.
        if (QMenu* popup = each.action->menu()) {
            popup->deleteLater();
        } else {
            each.action->deleteLater();
        }
    }
    added_.clear();
    shown_ = FormView::None;
}
