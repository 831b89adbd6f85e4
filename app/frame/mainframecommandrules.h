#pragma once

#include "shell/cmd.h"

#include <cstdint>
#include <optional>

// The enable rules of the main window's own commands, over what they depend
// on, read afresh at every update pass.
struct MainFrameCommandFacts {
    bool libraryOpen = false;
    // The root library is a compiled class store, which mapping files never go into.
    bool rootCompiled = false;
    // The document holds the migration service, made by a load of mapping files.
    bool migrationServiceLoaded = false;
    // The workspace pane has a library (its selection's, else the root) that
    // may be edited.
    bool paneLibraryWritable = false;
    // The MDI area has a subwindow to arrange.
    bool hasSubWindows = false;
};

// The commands the main window runs itself; the view toggles among them are
// always enabled and checked while their bar or pane shows.
bool IsMainFrameOwnCommand(Cmd id);
bool IsMainFrameOwnCommandEnabled(Cmd id, const MainFrameCommandFacts& facts);
bool IsViewToggleCommand(Cmd id);

// The workspace pane's command that a main menu command runs under the pane's
// own rule: Insert Library is the pane's Add Library, the Edit commands, the
// rename key and Show Usage are the pane's; none for the others.
std::optional<Cmd> ForwardedPaneCommand(Cmd id);

// The item kind an Insert menu command makes; none for other ids.
std::optional<std::int32_t> InsertMenuKind(Cmd id);
