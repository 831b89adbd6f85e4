/*
 * Routes a form's commands through two tables: one holds each command's update rule and action,
 * the other the test that says whether the list can act on a clipboard command. Handles decides
 * whether the form takes a command, Update works out its state, and Execute runs Update afresh
 * before the action, so a disabled command does nothing however it was reached. The actions of the
 * list commands ask List() when they run, not when they are added.
 */
#include "forms/itemform/itemform.h"

#include "forms/columncommands.h"
#include "forms/treelist.h"
#include "shell/iprintdialogs.h"
#include "shell/ownercontextmenu.h"
#include "platform/utf8.h"

#include <QCursor>
#include <QMenu>

#include <string>
#include <utility>
#include <vector>

void CItemForm::AddCommand(Cmd id, UpdateRule update, Action action)
{
    commands_[id] = {std::move(update), std::move(action)};
}

void CItemForm::AddClipboardCommands(ClipboardCommand cut, ClipboardCommand copy, ClipboardCommand paste)
{
    const auto add = [this](Cmd id, ClipboardCommand& command) {
        // The test must be callable, as an empty one would throw when asked; an empty update rule
        // or action is merely skipped.
        listCanAct_[id] = std::move(command.listCanAct);
        AddCommand(id, std::move(command.update), std::move(command.action));
    };
    add(Cmd::Cut, cut);
    add(Cmd::Copy, copy);
    add(Cmd::Paste, paste);
}

bool CItemForm::Handles(Cmd id) const
{
    const auto clipboard = listCanAct_.find(id);
    // The test alone answers here, although commands_ holds an entry for the same id.
    if (clipboard != listCanAct_.end()) return clipboard->second();
    return commands_.count(id) != 0;
}

void CItemForm::Update(Cmd id, CommandState& state) const
{
    const auto command = commands_.find(id);
    const auto clipboard = listCanAct_.find(id);
    // The test is asked again because Execute comes through here without calling Handles.
    if (command == commands_.end() || (clipboard != listCanAct_.end() && !clipboard->second())) {
        state.enabled = false;
        return;
    }
    // Without a rule the state stays as the caller passed it in, which from Execute means enabled.
    if (command->second.update) command->second.update(state);
}

void CItemForm::Execute(Cmd id)
{
    const auto command = commands_.find(id);
    if (command == commands_.end()) return;
    CommandState state;
    Update(id, state);
    // Copied: the action may replace the form's commands while it runs.
    const Action action = command->second.action;
    if (state.enabled && action) action();
}

void CItemForm::AddExpandCommands()
{
    AddCommand(Cmd::ExpandAll, nullptr, [this] { List()->ExpandAll(); });
    AddCommand(Cmd::CollapseAll, nullptr, [this] { List()->CollapseAll(); });
}

void CItemForm::AddStopSortingCommand()
{
    // Column -1 stands for the stored order, both as the answer of an unsorted list and as the
    // request to return to it.
    AddCommand(
        Cmd::StopSorting, [this](CommandState& state) { state.enabled = List()->SortColumn() != -1; },
        [this] { List()->SortByColumn(-1, true); });
}

void CItemForm::AddListCommands()
{
    // The derived form must have its list by now: with none, not even Print is added.
    if (List() == nullptr) return;
    AddCommand(Cmd::Print, nullptr, [this] { PrintList(); });
    const CSItemType kind = columnKind_;
    for (const HeaderMenuCommand& command : HeaderMenuCommands(kind)) {
        const int number = command.command;
        if (number == kCmdSaveColumns) {
            AddCommand(Cmd::SaveColumns, nullptr, [this, kind] { SaveColumns(kind, *List(), context_.columnSets); });
        } else if (number == kCmdResetColumns) {
            AddCommand(Cmd::ResetColumns, nullptr, [this, kind] { ResetColumns(kind, *List(), context_.columnSets); });
        } else {
            AddCommand(
                static_cast<Cmd>(number),
                [this, number, kind](CommandState& state) {
                    const ColumnCommandState column = StateOfColumnCommand(number, kind, List()->ColumnSet());
                    state.enabled = column.enabled;
                    state.checked = column.checked;
                },
                [this, number, kind] { (void)RunColumnCommand(number, kind, *List()); });
        }
    }
}

void CItemForm::PrintList()
{
    CTreeList* list = List();
    if (list == nullptr || !context_.printing.AskToPrint(window())) return;
    list->Print(context_.printing.GetPrinter(), PrintTitlePrefix() + Title());
}

std::unique_ptr<QMenu> CItemForm::MakeContextMenu(std::span<const MenuEntry> entries)
{
    return BuildOwnerContextMenu(*this, entries, this);
}

std::unique_ptr<QMenu> CItemForm::MakeHeaderMenu()
{
    const std::vector<HeaderMenuCommand> commands = HeaderMenuCommands(columnKind_);
    // The entries name their texts; these hold them until the menu has copied them.
    std::vector<std::string> texts;
    // Without the reserve, growing the vector would move the strings and leave the entries already
    // made pointing at their old places.
    texts.reserve(commands.size());
    std::vector<MenuEntry> entries;
    for (const HeaderMenuCommand& command : commands) {
        texts.push_back(vx::WideToUtf8(command.title));
        entries.push_back({static_cast<Cmd>(command.command), texts.back()});
    }
    return MakeContextMenu(entries);
}

void CItemForm::ShowContextMenu(std::span<const MenuEntry> entries)
{
    // The temporary owner lives until the statement ends, so the menu outlasts exec and is deleted
    // once it returns.
    MakeContextMenu(entries)->exec(QCursor::pos());
}

void CItemForm::ShowHeaderMenu()
{
    // The enumeration form's header has no menu.
    if (List() == nullptr || HeaderMenuCommands(columnKind_).empty()) return;
    MakeHeaderMenu()->exec(QCursor::pos());
}
