/*
 * Translates between header menu commands, column titles and column ids. A command stands for a
 * title, and the id is that title's position in the kind's default columns, so one command can
 * mean different ids in different forms. The menu, the state query and the toggle all go through
 * this mapping.
 */
#include "forms/columncommands.h"

#include "forms/columnsetdefaults.h"

#include <array>
#include <string_view>

namespace {

// The column titles of the commands 33130 to 33146.
constexpr std::array<const wchar_t*, kCmdLastColumn - kCmdFirstColumn + 1> kCommandColumns{
    L"Name",          L"Source",     L"Display Name", L"Description", L"Category",      L"Disciplines",
    L"Type",          L"Multiplicity", L"Default Value", L"Default Fixed", L"Quantity Type", L"Case Fixed",
    L"Clone Fixed",   L"Route",      L"Units",        L"Help Text",   L"Link"};

bool HasColumnCommands(CSItemType kind)
{
    return kind == ItemClass || kind == ItemClassView || kind == ItemCompositeView;
}

std::optional<int> CommandOfColumn(std::wstring_view title)
{
    for (std::size_t i = 0; i < kCommandColumns.size(); ++i) {
        // "Description" is at index 3, so its command is 33130 + 3 = 33133.
        if (title == kCommandColumns[i]) return kCmdFirstColumn + static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace

std::vector<HeaderMenuCommand> HeaderMenuCommands(CSItemType kind)
{
    std::vector<HeaderMenuCommand> commands;
    if (!HasColumnCommands(kind)) return commands;
    for (const wchar_t* title : DefaultColumnNames(kind)) {
        // A default column whose title has no command is left out of the menu.
        if (const std::optional<int> command = CommandOfColumn(title)) commands.push_back({*command, title});
    }
    commands.push_back({kCmdResetColumns, L"Reset Columns"});
    commands.push_back({kCmdSaveColumns, L"Save Columns"});
    return commands;
}

std::optional<int> ColumnIdOfCommand(int command, CSItemType kind)
{
    // The range check must come before the subtraction below, which would otherwise index outside
    // the title table.
    if (!HasColumnCommands(kind) || command < kCmdFirstColumn || command > kCmdLastColumn) return std::nullopt;
    const std::wstring_view title = kCommandColumns[static_cast<std::size_t>(command - kCmdFirstColumn)];
    const auto names = DefaultColumnNames(kind);
    for (std::size_t id = 0; id < names.size(); ++id) {
        if (title == names[id]) return static_cast<int>(id);
    }
    return std::nullopt;
}

ColumnCommandState StateOfColumnCommand(int command, CSItemType kind, const CColumnSet& listSet)
{
    const std::optional<int> columnId = ColumnIdOfCommand(command, kind);
    if (!columnId || *columnId == 0) return {};
    const std::optional<std::size_t> index = listSet.IndexOfColumnId(*columnId);
    // A column missing from the list's set counts as enabled but unchecked.
    return {true, index && listSet[*index].shown};
}

bool RunColumnCommand(int command, CSItemType kind, IColumnLayoutList& list)
{
    if (!StateOfColumnCommand(command, kind, list.ColumnSet()).enabled) return false;
    // The dereference relies on the check above: an enabled state implies that the command has a
    // column id.
    list.ToggleColumn(*ColumnIdOfCommand(command, kind));
    return true;
}
