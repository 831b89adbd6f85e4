#pragma once

#include "shell/toolbarcustomization.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The rules of toolbar customisation: what each toolbar holds at first, what
// adding, removing and moving a button do to a toolbar's list, and what the
// settings keep of it.

// The window's toolbars, in the order the Customize dialog lists them.
enum class FrameToolbar : std::size_t { Standard, Attributes };
inline constexpr std::size_t kFrameToolbarCount = 2;

// "Standard", "Attributes": the toolbar's title and the name its list goes by
// in the settings.
std::wstring_view FrameToolbarName(std::size_t toolbar);

// The buttons the toolbar shows before any customisation, and again after a
// reset; none for a toolbar of the user's, which starts empty.
ToolbarButtons DefaultToolbarButtons(std::size_t toolbar);

// A toolbar holds a command's button at most once, as the command has one
// action: adding a command the toolbar holds moves its button there. The
// position counts in the list as it is; one past its end, or more, appends.
void AddToolbarButton(ToolbarButtons& buttons, Cmd id, std::size_t position);
// Takes the slot out; a separator that would then stand first, last or next to
// another goes with it. An index past the end changes nothing.
void RemoveToolbarButton(ToolbarButtons& buttons, std::size_t index);
// Moves a button within one toolbar (from and to the same list) or to
// another, where it replaces a button of the same command; the position
// counts in the target's list as it was before the move.
void MoveToolbarButton(ToolbarButtons& from, std::size_t index, ToolbarButtons& to, std::size_t position);

// The settings' text of a toolbar: the commands' numbers and "|" for a
// separator, in order, separated by blanks ("57600 57601 | 57635").
std::wstring ToolbarButtonsText(const ToolbarButtons& buttons);
// The buttons of a settings text: numbers no command has any more and repeats
// are left out; none when a part is neither a number nor "|".
std::optional<ToolbarButtons> ParseToolbarButtons(std::wstring_view text);
// What the settings keep of the toolbar: its text while it differs from its
// default; none once it is the default again, so that a later version's
// default reaches a toolbar the user never changed.
std::optional<std::wstring> StoredToolbarText(std::size_t toolbar, const ToolbarButtons& buttons);

// The commands a button may be made of, by the menus that hold them: the main
// menus (File with its Import entries, View with its Toolbars entries), then
// the item forms' own menus, then "All Commands" in the order of their texts.
// A command without a text shows nothing to choose it by and is left out.
std::vector<CommandCategory> CommandCategoriesByMenu();

// The text a command shows in the lists: its menu text without "&" marks and
// key text.
std::wstring CommandListText(Cmd id);

// What the Customize dialog's buttons may do now: Add with a command chosen,
// Remove with one of the toolbar's slots chosen, Reset while one of the
// window's own toolbars differs from its default.
struct CustomizeDialogStates {
    bool add = false;
    bool remove = false;
    bool reset = false;

    friend bool operator==(const CustomizeDialogStates&, const CustomizeDialogStates&) = default;
};
CustomizeDialogStates CustomizeDialogStatesOf(bool commandChosen, std::optional<std::size_t> chosenSlot,
                                              std::size_t toolbar, const ToolbarButtons& buttons);
// Where Add puts the button: after the chosen slot, at the end without one.
std::size_t AddPosition(std::optional<std::size_t> chosenSlot, const ToolbarButtons& buttons);
