/*
 * Builds and runs the menu that opens after a drop. ShowDropMenu pairs each command of a fixed
 * table with its text and its state from rows_, shows the entries at the last recorded drag point,
 * and hands the choice back to rows_. A runner set on the list takes the place of the real menu
 * and gets the same entries.
 */
#include "forms/classviewform/classviewtreelist.h"

#include "shell/commandtable.h"

#include <QMenu>

#include <map>

namespace {

struct ClassViewDropMenuItem {
    Cmd id;
    bool inSubmenu;
};

// The order here is the order on screen, and submenu entries stay next to each other.
constexpr ClassViewDropMenuItem kClassViewDropMenu[] = {
    {Cmd::DropSynchronizeTypeClassView, false}, {Cmd::DropSynchronizeLink, false},
    {Cmd::DropSynchronizeAllClassView, false},  {Cmd::DropInsertItemBefore, true},
    {Cmd::DropInsertItemAfter, true},           {Cmd::DropCancel, false},
};

std::wstring ClassViewDropMenuText(Cmd id)
{
    const CommandInfo* command = FindCommand(id);
    if (command == nullptr) return {};
    // The size is passed along so that the conversion does not depend on a terminating zero.
    return QString::fromUtf8(command->menuText.data(), static_cast<qsizetype>(command->menuText.size()))
        .toStdWString();
}

// The menu at the point, "&Insert Item" holding Before and After; the chosen
// command, or none when the menu closed without one.
std::optional<Cmd> ExecClassViewDropMenu(QWidget* owner, QPoint globalPoint,
                                         std::span<const ClassViewDropMenuEntry> entries)
{
    QMenu menu(owner);
    QMenu* insert = nullptr;
    std::map<QAction*, Cmd> commands;
    for (const ClassViewDropMenuEntry& entry : entries) {
        // The submenu is created at its first entry, which fixes its place among the top-level
        // items.
        if (entry.inSubmenu && insert == nullptr) insert = menu.addMenu(QStringLiteral("&Insert Item"));
        if (entry.id == Cmd::DropCancel) menu.addSeparator();
        QMenu* into = entry.inSubmenu ? insert : &menu;
        QAction* action = into->addAction(QString::fromStdWString(entry.text));
        action->setEnabled(entry.enabled);
        commands[action] = entry.id;
    }
    QAction* chosen = menu.exec(globalPoint);
    if (chosen == nullptr) return std::nullopt;
    // Each action added above was entered in the map, so the lookup finds the chosen one.
    return commands.at(chosen);
}

} // namespace

std::vector<ClassViewDropMenuEntry> CClassViewTreeList::DropMenuEntries()
{
    std::vector<ClassViewDropMenuEntry> entries;
    for (const ClassViewDropMenuItem& item : kClassViewDropMenu) {
        entries.push_back({item.id, ClassViewDropMenuText(item.id), item.inSubmenu, rows_.DropMenuEnabled(item.id)});
    }
    return entries;
}

void CClassViewTreeList::ShowDropMenu()
{
    const std::vector<ClassViewDropMenuEntry> entries = DropMenuEntries();
    const QPoint globalPoint = viewport()->mapToGlobal(dragPoint_);
    const std::optional<Cmd> chosen = dropMenuRunner_ ? dropMenuRunner_(globalPoint, entries)
                                                      : ExecClassViewDropMenu(this, globalPoint, entries);
    // Cancel is a command too and reaches RunDropCommand; a menu closed without a choice runs
    // nothing.
    if (chosen) rows_.RunDropCommand(*chosen);
}
