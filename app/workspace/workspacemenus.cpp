/*
 * Looks up a kind's context menu in the kind table.
 */
#include "app/workspace/workspacemenus.h"

#include "shell/itemkindtable.h"
#include "shell/menus.h"

std::span<const MenuEntry> WorkspaceMenuForKind(std::int32_t kind, bool rootLibrary)
{
    const ItemKindRow* row = FindKindRow(kind);
    if (row == nullptr) return {};
    if (row->contents == ItemLibrary && rootLibrary) return kWorkspaceRootLibraryMenu;
    // This second lookup is unchecked: each row's contents must itself have a row.
    return FindKindRow(row->contents)->menu;
}
