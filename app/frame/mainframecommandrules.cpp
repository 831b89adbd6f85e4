/*
 * Sorts command ids into groups and derives two answers from them: whether the main window runs a
 * command itself, and whether that command is enabled under the facts passed in. Both answers draw
 * on the same group predicates, so an id added to a group reaches both at once. The two mapping
 * commands belong to no group and are written out in each function. No state is kept here, so a
 * result depends on the arguments alone.
 */
#include "app/frame/mainframecommandrules.h"

#include "classstore/csitemtype.h"

bool IsViewToggleCommand(Cmd id)
{
    switch (id) {
    case Cmd::StatusBar:
    case Cmd::Navigation:
    case Cmd::Output:
    case Cmd::StandardToolbar:
    case Cmd::AttributesToolbar: return true;
    default: return false;
    }
}

std::optional<std::int32_t> InsertMenuKind(Cmd id)
{
    switch (id) {
    case Cmd::InsertClass: return ItemClass;
    case Cmd::InsertAssociation: return ItemAssociation;
    case Cmd::InsertEnumeration: return ItemEnumeration;
    case Cmd::InsertCompositeView: return ItemCompositeView;
    case Cmd::InsertClassView: return ItemClassView;
    default: return std::nullopt;
    }
}

std::optional<Cmd> ForwardedPaneCommand(Cmd id)
{
    switch (id) {
    case Cmd::InsertLibrary: return Cmd::AddLibrary;
    case Cmd::Cut:
    case Cmd::Copy:
    case Cmd::Paste:
    case Cmd::Delete:
    case Cmd::Properties:
    case Cmd::RenameByKey:
    case Cmd::FindAttribute:
    case Cmd::ShowUsage: return id;
    default: return std::nullopt;
    }
}

namespace {

// The commands enabled exactly while a library is open.
bool NeedsOpenLibraryOnly(Cmd id)
{
    switch (id) {
    case Cmd::CheckLibrary:
    case Cmd::CheckConstruct:
    case Cmd::MakeClassStore:
    case Cmd::LibraryProperties:
    case Cmd::MergeLibrary:
    case Cmd::Import121Library:
    case Cmd::ImportDatasheetMigration:
    case Cmd::ImportMappingFiles:
    case Cmd::Find:
    case Cmd::FindReplaceAttributeProperty: return true;
    default: return false;
    }
}

// Always enabled: the window list, closing the item views, the toolbars'
// customisation and help.
bool IsFrameCommandAlwaysEnabled(Cmd id)
{
    switch (id) {
    case Cmd::CloseAllWindows:
    case Cmd::WindowList:
    case Cmd::Customize:
    case Cmd::ContactingSupport:
    case Cmd::Documentation:
    case Cmd::Training: return true;
    // Brings the view toggles into this group, which makes them main window commands that stay
    // enabled with no library open.
    default: return IsViewToggleCommand(id);
    }
}

bool ArrangesMdiSubWindows(Cmd id)
{
    return id == Cmd::Cascade || id == Cmd::TileHorizontally || id == Cmd::TileVertically ||
           id == Cmd::ArrangeIcons;
}

} // namespace

// Has to accept the same ids that IsMainFrameOwnCommandEnabled has a rule for. An id added here
// alone would get false from that function whatever the facts say.
bool IsMainFrameOwnCommand(Cmd id)
{
    return NeedsOpenLibraryOnly(id) || IsFrameCommandAlwaysEnabled(id) || ArrangesMdiSubWindows(id) ||
           InsertMenuKind(id).has_value() || id == Cmd::LoadMappingFiles || id == Cmd::QueryRouteMapping;
}

bool IsMainFrameOwnCommandEnabled(Cmd id, const MainFrameCommandFacts& facts)
{
    if (NeedsOpenLibraryOnly(id)) return facts.libraryOpen;
    if (IsFrameCommandAlwaysEnabled(id)) return true;
    if (ArrangesMdiSubWindows(id)) return facts.hasSubWindows;
    if (InsertMenuKind(id).has_value()) return facts.libraryOpen && facts.paneLibraryWritable;
    if (id == Cmd::LoadMappingFiles) return facts.libraryOpen && !facts.rootCompiled;
    if (id == Cmd::QueryRouteMapping) return facts.libraryOpen && facts.migrationServiceLoaded;
    // Ids that belong to the pane, such as Cut or InsertLibrary, end up here too, so false does
    // not tell a disabled command from a foreign one.
    return false;
}
