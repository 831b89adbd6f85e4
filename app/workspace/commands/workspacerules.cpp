/*
 * Decides which item commands are enabled, using nothing but the facts in a WorkspaceRuleState.
 * IsWorkspaceCommandEnabled sends each id to its rule, and the rules combine the item's kind with
 * the read-only, root and writable flags. Because the flags start out as false, a state with
 * nothing selected disables almost everything. The remaining functions answer questions about a
 * kind, partly from the shared kind table, and build the name for a copy.
 */
#include "app/workspace/commands/workspacerules.h"

#include "shell/itemkindtable.h"
#include "classstore/csitemtype.h"
#include "platform/format.h"

#include <algorithm>
#include <array>

namespace workspacerules {

// Both IsWorkspaceItemCommand and the enable switch fall back on this list, so an insert command
// added here is owned and gets the CanInsert rule at once.
constexpr std::array kInsertCommands = {
    Cmd::InsertAssociationItem,   Cmd::InsertEnumerationItem,  Cmd::InsertClassItem,   Cmd::InsertClassViewItem,
    Cmd::InsertCompositeViewItem, Cmd::InsertQuantityTypeItem, Cmd::InsertUnitSetItem,
};

bool IsInsertCommand(Cmd id)
{
    return std::find(kInsertCommands.begin(), kInsertCommands.end(), id) != kInsertCommands.end();
}

// The kinds that are items of the store with definitions of their own.
bool IsStoreItemKind(std::int32_t kind)
{
    switch (kind) {
    case ItemClass:
    case ItemAssociation:
    case ItemEnumeration:
    case ItemCompositeView:
    case ItemClassView:
    case ItemClassViewBinding:
    case ItemQuantityType:
    case ItemUnitSet: return true;
    default: return false;
    }
}

// An included library goes only from the root's own include list, and on the
// library tab only from the node under the root's "Included Libraries".
bool CanRemoveLibrary(const WorkspaceRuleState& state)
{
    if (state.itemIsRoot || !state.itemDirectInclude) return false;
    // A library included by the root and also by library A appears under both: the node below the
    // root can be removed, the one below A cannot. An absent parent counts as the root.
    return state.tab != WorkspaceTab::Library || state.parentLibraryIsRoot.value_or(true);
}

// On the library tab the delete acts on the selected library's definition,
// so that library and the one the item's edits go to must take it; the lists
// delete from every library the item lies in.
bool CanDeleteLibraryScopedItem(const WorkspaceRuleState& state)
{
    if (state.tab != WorkspaceTab::Library) return state.allDefinitionsWritable;
    // Other definitions do not matter here: an item that also lies in some read-only library can
    // pass on the library tab, yet fails in the lists, where allDefinitionsWritable is false.
    return state.hasLibrary && !state.libraryReadOnly && state.editsLibraryWritable;
}

} // namespace workspacerules

bool IsWorkspaceItemCommand(Cmd id)
{
    switch (id) {
    case Cmd::InsertSubclass:
    case Cmd::Delete:
    case Cmd::RemoveLibrary:
    case Cmd::Rename:
    case Cmd::RenameByKey:
    case Cmd::OpenItem:
    case Cmd::Properties:
    case Cmd::CheckConstruct:
    case Cmd::ShowUsage:
    case Cmd::FindAttribute:
    case Cmd::AddLibrary:
    case Cmd::ImportDatasheetMigrationItem:
    case Cmd::ShowInInheritanceView: return true;
    default: return workspacerules::IsInsertCommand(id);
    }
}

bool IsWorkspaceCommandEnabled(const WorkspaceRuleState& state, Cmd id)
{
    switch (id) {
    case Cmd::InsertSubclass: return state.kind == ItemClass;
    case Cmd::Delete:
    // Both ids share one rule, since CanDelete itself tells a library from the other kinds.
    case Cmd::RemoveLibrary: return CanDelete(state);
    case Cmd::Rename:
    case Cmd::RenameByKey: return CanRename(state);
    case Cmd::OpenItem:
    case Cmd::Properties:
    case Cmd::CheckConstruct:
    case Cmd::ShowUsage: return RuleA(state, id);
    case Cmd::FindAttribute: return CanFindAttribute(state);
    case Cmd::AddLibrary: return CanAddLibrary(state);
    case Cmd::ImportDatasheetMigrationItem: return CanImportDatasheetMigration(state);
    case Cmd::ShowInInheritanceView: return state.hasItem && state.kind == ItemClass;
    // An id that is no insert command ends here as false, whatever the state.
    default: return workspacerules::IsInsertCommand(id) && CanInsert(state);
    }
}

bool RuleA(const WorkspaceRuleState& state, Cmd id)
{
    if (!state.hasItem) return false;
    // The root library alone loses Show Usage; its other commands in this group stay enabled.
    if (state.kind == ItemLibrary) return id != Cmd::ShowUsage || !state.itemIsRoot;
    return workspacerules::IsStoreItemKind(state.kind);
}

bool CanDelete(const WorkspaceRuleState& state)
{
    if (!state.hasItem) return false;
    switch (state.kind) {
    case ItemLibrary: return workspacerules::CanRemoveLibrary(state);
    case ItemClass:
    case ItemEnumeration:
    case ItemCompositeView:
    case ItemClassView:
    case ItemQuantityType:
    case ItemUnitSet: return workspacerules::CanDeleteLibraryScopedItem(state);
    case ItemAssociation:
    // These two need every definition writable on the library tab as well, unlike the kinds above.
    case ItemClassViewBinding: return state.allDefinitionsWritable;
    default: return false;
    }
}

bool CanRename(const WorkspaceRuleState& state)
{
    if (!state.hasItem) return false;
    // Reads the flag of the selected item, not libraryReadOnly, which describes the selected
    // library and may belong to the root instead.
    if (state.kind == ItemLibrary) return !state.itemReadOnly;
    return workspacerules::IsStoreItemKind(state.kind) && state.allDefinitionsWritable;
}

// The selected kind plays no part here; InsertedKind answers what an insert would make.
bool CanInsert(const WorkspaceRuleState& state) { return state.hasLibrary && !state.libraryReadOnly; }

bool CanFindAttribute(const WorkspaceRuleState& state)
{
    if (!state.hasItem) return false;
    return state.kind == ItemLibrary || state.kind == ItemClass || state.kind == ItemCompositeView ||
           state.kind == ItemClassView;
}

bool CanAddLibrary(const WorkspaceRuleState& state)
{
    // A folder qualifies by its kind alone, without hasItem.
    const bool onLibrary = state.kind == ItemLibrary || state.kind == ItemReferenceLibraryFolder;
    return onLibrary && state.hasLibrary && state.libraryIsRoot;
}

bool CanImportDatasheetMigration(const WorkspaceRuleState& state)
{
    return state.hasItem && state.kind == ItemLibrary && state.hasLibrary && !state.libraryCompiled;
}

// Takes two steps through the kind table: from the selected kind to its contents, then to the row
// of those contents, which must pass the checks below.
std::optional<std::int32_t> InsertedKind(std::int32_t selectedKind)
{
    const ItemKindRow* row = FindKindRow(selectedKind);
    if (row == nullptr || row->contents == ItemLibrary) return std::nullopt;
    // Used without a null test, so the contents kind of each row that gets this far must have a
    // row of its own in the table.
    const ItemKindRow* contents = FindKindRow(row->contents);
    // The contents must have a properties dialog and be their own owner, otherwise nothing is
    // inserted.
    if (contents->dialog == PropertiesDialog::None || contents->owner != contents->kind) return std::nullopt;
    return contents->kind;
}

std::optional<std::int32_t> OpenFormKind(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    // A row whose openAs is its own kind has no separate form, which gives the same answer as an
    // unknown kind.
    if (row == nullptr || row->openAs == row->kind) return std::nullopt;
    return row->openAs;
}

bool HasPropertiesDialog(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    return row != nullptr && row->dialog != PropertiesDialog::None;
}

bool HasListRow(std::int32_t kind)
{
    // Narrower than IsStoreItemKind: bindings, quantity types and unit sets are store items but
    // give false here.
    return kind == ItemClass || kind == ItemAssociation || kind == ItemEnumeration || kind == ItemCompositeView ||
           kind == ItemClassView;
}

std::wstring CopyName(std::wstring_view name, const std::function<bool(const std::wstring&)>& taken)
{
    std::wstring copy = vx::Format(L"Copy of %s", name);
    // If "Copy of Pump" and "Copy (2) of Pump" are taken, the result is "Copy (3) of Pump". The
    // loop ends only when taken answers false, so a callback that keeps answering true would never
    // let it finish.
    for (std::int32_t counter = 2; taken(copy); ++counter) copy = vx::Format(L"Copy (%d) of %s", counter, name);
    return copy;
}
