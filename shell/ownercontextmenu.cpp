#include "shell/ownercontextmenu.h"

#include "shell/icommandtarget.h"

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

void AddOwnerEntry(QMenu& menu, ICommandTarget& owner, const MenuEntry& entry)
{
    QAction* action = menu.addAction(QString::fromUtf8(MenuEntryText(entry)));
    action->setProperty(kCmdProperty, static_cast<int>(entry.id));
    CommandState state;
    owner.Update(entry.id, state);
    action->setEnabled(owner.Handles(entry.id) && state.enabled);
    const Cmd id = entry.id;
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
