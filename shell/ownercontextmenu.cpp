/*
 * Builds a QMenu from a list of entries and ties each command to a single ICommandTarget. The
 * owner's state is read once while the menu is built, fixing text, enabling and check mark, and
 * again when an entry is triggered. Each action carries its command id as a property, by which
 * OwnerMenuAction finds it.
 */
#include "shell/ownercontextmenu.h"

#include "shell/commandtable.h"
#include "shell/icommandtarget.h"
#include "shell/qstringwide.h"

#include <QAction>
#include <QString>
#include <QVariant>

namespace {

constexpr const char* kCmdProperty = "cmdId";

void RunIfStillEnabled(ICommandTarget& owner, Cmd id)
{
    CommandState state;
    owner.Update(id, state);
    if (state.enabled) owner.Execute(id);
}

// A command of the table that checks shows its mark either way; another one
// only while checked, as a column of a form's header menu.
void ShowOwnerEntryCheck(QAction& action, Cmd id, bool checked)
{
    const CommandInfo* command = FindCommand(id);
    action.setCheckable(checked || (command != nullptr && command->checkable));
    action.setChecked(checked);
}

void AddOwnerEntry(QMenu& menu, ICommandTarget& owner, const MenuEntry& entry)
{
    CommandState state;
    // An owner that does not handle the command is not asked for its state; the entry still
    // appears, disabled and unchecked.
    const bool handled = owner.Handles(entry.id);
    if (handled) owner.Update(entry.id, state);
    const QString text = state.text.empty() ? QString::fromUtf8(MenuEntryText(entry)) : ToQString(state.text);
    QAction* action = menu.addAction(text);
    action->setProperty(kCmdProperty, static_cast<int>(entry.id));
    action->setEnabled(handled && state.enabled);
    ShowOwnerEntryCheck(*action, entry.id, handled && state.checked);
    const Cmd id = entry.id;
    // The owner is captured by reference, so it must outlive the menu. With the menu as context
    // object, the connection ends when the menu is destroyed.
    QObject::connect(action, &QAction::triggered, &menu, [&owner, id] { RunIfStillEnabled(owner, id); });
}

} // namespace

std::unique_ptr<QMenu> BuildOwnerContextMenu(ICommandTarget& owner, std::span<const MenuEntry> entries,
                                             QWidget* parent)
{
    auto menu = std::make_unique<QMenu>(parent);
    for (const MenuEntry& entry : entries) {
        if (entry.separator) {
            menu->addSeparator();
        } else {
            AddOwnerEntry(*menu, owner, entry);
        }
    }
    return menu;
}

QAction* OwnerMenuAction(const QMenu& menu, Cmd id)
{
    for (QAction* action : menu.actions()) {
        if (action->property(kCmdProperty).toInt() == static_cast<int>(id)) return action;
    }
    return nullptr;
}
