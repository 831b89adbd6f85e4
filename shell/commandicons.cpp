/*
 * Finds the image of a command in one compile-time table, whose rows hold either a drawing's file
 * or an item kind. OwnCommandIcon turns the row into an icon, and CommandIcon offers that icon as
 * the fallback behind the theme's. The static assertions check the same table against the two
 * toolbars and kMenuImageCommands, so a button or listed command without a row stops the build.
 */
#include "shell/commandicons.h"

#include "classstore/csitemtype.h"
#include "shell/commandtable.h"
#include "shell/itemtypeicons.h"
#include "shell/menus.h"
#include "shell/resourceicon.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace {

// A command's image: a drawing of its own, or the kind an insert command
// makes, marked as new.
struct CommandIconRow {
    Cmd id;
    // Stays null in the rows that set newKind, so newKind has to be tested before this is used.
    const char* file = nullptr;
    std::optional<std::int32_t> newKind = std::nullopt;
};

constexpr CommandIconRow kCommandIcons[] = {
    // The Standard toolbar.
    {Cmd::New, "commands/new"},
    {Cmd::Open, "commands/open"},
    {Cmd::Save, "commands/save"},
    {Cmd::Cut, "commands/cut"},
    {Cmd::Copy, "commands/copy"},
    {Cmd::Paste, "commands/paste"},
    {Cmd::Delete, "commands/delete"},
    {Cmd::Undo, "commands/undo"},
    {Cmd::Redo, "commands/redo"},
    {Cmd::Properties, "commands/properties"},
    {Cmd::Find, "commands/find"},
    {Cmd::ShowUsage, "commands/show-usage"},
    {Cmd::CheckConstruct, "commands/check-construct"},
    {Cmd::CheckLibrary, "commands/check-library"},
    {Cmd::MakeClassStore, "commands/make-class-store"},
    {Cmd::HelpFinder, "commands/help"},
    // The Attributes toolbar.
    {Cmd::OpenClass, "commands/open-class"},
    {Cmd::StopSorting, "commands/stop-sorting"},
    {Cmd::InsertBefore, "commands/insert-before"},
    {Cmd::MoveUp, "commands/move-up"},
    {Cmd::MoveDown, "commands/move-down"},
    {Cmd::ExpandAll, "commands/expand-all"},
    {Cmd::CollapseAll, "commands/collapse-all"},
    // The menus' images.
    {.id = Cmd::InsertLibrary, .newKind = ItemLibrary},
    {.id = Cmd::InsertClass, .newKind = ItemClass},
    {.id = Cmd::InsertAssociation, .newKind = ItemAssociation},
    {.id = Cmd::InsertEnumeration, .newKind = ItemEnumeration},
    {.id = Cmd::InsertCompositeView, .newKind = ItemCompositeView},
    {.id = Cmd::InsertClassView, .newKind = ItemClassView},
    {Cmd::TileHorizontally, "commands/tile-horizontally"},
    {Cmd::TileVertically, "commands/tile-vertically"},
    {Cmd::Cascade, "commands/cascade"},
    {.id = Cmd::InsertClassItem, .newKind = ItemClass},
    {.id = Cmd::InsertAssociationItem, .newKind = ItemAssociation},
    {.id = Cmd::InsertEnumerationItem, .newKind = ItemEnumeration},
    {.id = Cmd::InsertCompositeViewItem, .newKind = ItemCompositeView},
    {.id = Cmd::InsertClassViewItem, .newKind = ItemClassView},
};

// Constexpr so that the assertions below can search the table while compiling.
constexpr bool HasIconRow(Cmd id)
{
    for (const CommandIconRow& row : kCommandIcons) {
        if (row.id == id) return true;
    }
    return false;
}

constexpr bool EveryButtonHasAnIcon(std::span<const MenuEntry> toolBar)
{
    for (const MenuEntry& entry : toolBar) {
        // A separator is no button, so its id is not looked up.
        if (!entry.separator && !HasIconRow(entry.id)) return false;
    }
    return true;
}

static_assert(EveryButtonHasAnIcon(kStandardToolBar) && EveryButtonHasAnIcon(kAttributesToolBar),
              "every toolbar button has an image");
static_assert(
    [] {
        for (const Cmd id : kMenuImageCommands) {
            if (!HasIconRow(id)) return false;
        }
        return true;
    }(),
    "every command of the menus' images has one");

// The pointer leads into the constant table, so it stays valid for the whole run; null means the
// id has no row.
const CommandIconRow* FindIconRow(Cmd id)
{
    for (const CommandIconRow& row : kCommandIcons) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

} // namespace

QIcon OwnCommandIcon(Cmd id)
{
    const CommandIconRow* row = FindIconRow(id);
    if (row == nullptr) return {};
    // For Cmd::InsertClass newKind is ItemClass: the workspace's icon for that kind gets the new
    // emblem, and file, null in that row, is not read.
    if (row->newKind) return EmblemIcon(WorkspaceNodeIcon(*row->newKind), ResourceIcon("emblems/new"));
    return ResourceIcon(row->file);
}

QIcon CommandIcon(const CommandInfo& command)
{
    // Built first because it serves both ways: as the answer for a row with no theme name, and as
    // what fromTheme returns when the theme lacks the name.
    const QIcon own = OwnCommandIcon(command.id);
    if (command.icon.empty()) return own;
    return QIcon::fromTheme(QString::fromUtf8(command.icon.data(), static_cast<qsizetype>(command.icon.size())), own);
}
