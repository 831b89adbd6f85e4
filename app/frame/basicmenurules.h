#pragma once

#include "shell/cmd.h"

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Shortened menus: a menu of the menu bar opens with the basic commands and
// the commands the user has chosen from a menu before; an entry at its bottom,
// or a pause of the user's with the menu open, shows it whole.

// The commands every shortened menu shows.
inline constexpr Cmd kBasicCommands[] = {
    Cmd::New,          Cmd::Open,           Cmd::Save,
    Cmd::Print,        Cmd::Exit,           Cmd::Cut,
    Cmd::Paste,        Cmd::Undo,           Cmd::ToolbarsPlaceholder,
    Cmd::InsertClass,  Cmd::MakeClassStore, Cmd::Preferences,
    Cmd::Customize,    Cmd::TileHorizontally, Cmd::About,
    Cmd::Import121Library,
};

bool IsBasicCommand(Cmd id);

// How long the user pauses in an open shortened menu before it shows whole.
inline constexpr std::chrono::milliseconds kFullMenuPause{3000};

// One entry of a menu as the shortening sees it: a command, a separator, a
// submenu (standing for the command of its placeholder, if it has one), or an
// entry that lists something rather than running a command (a recent file, an
// open window), which always shows.
struct BasicMenuEntry {
    enum class Kind { Command, Separator, Submenu, Listed };
    Kind kind = Kind::Command;
    Cmd id{};
    std::optional<Cmd> placeholder;
    std::vector<BasicMenuEntry> submenu;
};

// Which entries the shortened menu shows, one flag per entry: the basic and
// used commands, every listed entry, a submenu that stands for a basic or used
// command or holds an entry that shows, and a separator between two shown
// groups (never first, last or next to another).
std::vector<bool> ShortenedMenuEntries(std::span<const BasicMenuEntry> entries, std::span<const Cmd> used);

// Whether the menu opens shortened: not when full menus are asked for always,
// nor when shortening hides nothing, nor when it would leave not a single
// command or submenu to choose.
bool OpensShortened(std::span<const BasicMenuEntry> entries, std::span<const Cmd> used, bool alwaysFullMenus);

// Whether a key typed in an open shortened menu calls for the whole menu: it
// is the access key of a hidden entry and of no shown one, so that the whole
// menu runs that entry as the key chooses it there, while a key of a shown
// entry goes on choosing it. One access key per entry (upper case, 0 for an
// entry without one) and one flag per entry, whether it shows.
bool KeyShowsWholeMenu(std::span<const char32_t> accessKeys, const std::vector<bool>& shown, char32_t key);

// The used commands after the command was chosen from a menu: it joins the
// end of the list unless it is basic or listed already. True when it joined.
bool RecordCommandUse(std::vector<Cmd>& used, Cmd id);

// The used commands as the settings keep them: their numbers, first used
// first, separated by blanks ("57602 32801").
std::wstring UsedCommandsText(std::span<const Cmd> used);
// The list a settings text gives; a token that is no number of a command, a
// basic command and a repeat are left out, so that a damaged text costs only
// what it no longer says.
std::vector<Cmd> ParseUsedCommands(std::wstring_view text);
