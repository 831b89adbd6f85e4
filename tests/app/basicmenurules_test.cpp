/*
 * Tests the rules for menus that open shortened, showing basic commands, commands used before and
 * listed entries, on plain lists of entries without a window. ShortenedMenuEntries decides what
 * shows, OpensShortened whether shortening is worth it, and KeyShowsWholeMenu when a key has to
 * bring back the hidden rest. RecordCommandUse builds the list of used commands that the first two
 * take, and the text functions carry that list to a string and back.
 */
#include "app/frame/basicmenurules.h"

#include "shell/menus.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = BasicMenuEntry::Kind;

BasicMenuEntry Command(Cmd id) { return {Kind::Command, id, std::nullopt, {}}; }
BasicMenuEntry Separator() { return {Kind::Separator, Cmd{}, std::nullopt, {}}; }
BasicMenuEntry Listed() { return {Kind::Listed, Cmd{}, std::nullopt, {}}; }
// With a placeholder the submenu is judged by that command alone; without one it is judged by its
// entries.
BasicMenuEntry Submenu(std::vector<BasicMenuEntry> entries, std::optional<Cmd> placeholder = std::nullopt)
{
    return {Kind::Submenu, Cmd{}, placeholder, std::move(entries)};
}

// Flat: the source entries are separators or commands, and submenus are added by the caller.
std::vector<BasicMenuEntry> EntriesOf(std::span<const MenuEntry> entries)
{
    std::vector<BasicMenuEntry> converted;
    for (const MenuEntry& entry : entries) converted.push_back(entry.separator ? Separator() : Command(entry.id));
    return converted;
}

// The File menu as the window holds it, with Import, a recent file and Exit.
std::vector<BasicMenuEntry> FileMenu()
{
    // Gives 14 entries, the Import submenu counting as one at position 9. The rows of expected
    // flags below depend on this order.
    std::vector<BasicMenuEntry> file = EntriesOf(kFileMenu);
    file.push_back(Submenu(EntriesOf(kFileImportMenu)));
    file.push_back(Separator());
    file.push_back(Listed());
    file.push_back(Separator());
    file.push_back(Command(Cmd::Exit));
    return file;
}

TEST(BasicMenuRules, TheMenusShowTheBasicCommandsTheUsedOnesAndTheListedEntries)
{
    struct Case {
        const char* what;
        std::vector<BasicMenuEntry> menu;
        std::vector<Cmd> used;
        // One flag for each top-level entry of menu, in the same order; entries inside a submenu
        // get none.
        std::vector<bool> shown;
    };
    // Where a whole group between two separators is hidden, the first separator stays and the
    // second goes. In "Edit after Properties" the Find group at 8 to 10 is hidden, so the
    // separator at 7 shows, the one at 11 does not, and Properties at 12 follows.
    const Case cases[] = {
        // New Open Close Save | Setup Print | Properties Import | recent | Exit
        {"File, nothing used", FileMenu(), {},
         {true, true, false, true, true, false, true, true, false, true, true, true, true, true}},
        {"File after Close and Library Properties", FileMenu(), {Cmd::Close, Cmd::LibraryProperties},
         {true, true, true, true, true, false, true, true, true, true, true, true, true, true}},
        // Undo Redo | Cut Copy Paste Delete | Find FindAttribute Replace | Properties
        {"Edit: Copy is no basic command", EntriesOf(kEditMenu), {},
         {true, false, true, true, false, true, false, false, false, false, false, false, false}},
        {"Edit after Properties", EntriesOf(kEditMenu), {Cmd::Properties},
         {true, false, true, true, false, true, false, true, false, false, false, false, true}},
        {"a separator shows once between two groups",
         {Command(Cmd::New), Separator(), Command(Cmd::Close), Separator(), Command(Cmd::Open)}, {},
         {true, true, false, false, true}},
        {"never a separator first or last",
         {Separator(), Command(Cmd::Close), Separator(), Command(Cmd::New), Separator(), Command(Cmd::Close)}, {},
         {false, false, false, true, false, false}},
        {"a placeholder's submenu shows as its command",
         {Submenu({Command(Cmd::StandardToolbar)}, Cmd::ToolbarsPlaceholder), Command(Cmd::Output)}, {},
         {true, false}},
        {"a submenu without a shown entry goes",
         {Command(Cmd::New), Submenu({Command(Cmd::MergeLibrary), Separator(), Command(Cmd::LoadMappingFiles)})}, {},
         {true, false}},
        {"a used entry shows its submenu",
         {Command(Cmd::New), Submenu({Command(Cmd::MergeLibrary), Command(Cmd::LoadMappingFiles)})},
         {Cmd::LoadMappingFiles},
         {true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortenedMenuEntries(c.menu, c.used), c.shown) << c.what;
    }
}

TEST(BasicMenuRules, AMenuOpensShortenedOnlyWhenThatHidesSomethingAndLeavesAChoice)
{
    const std::vector<BasicMenuEntry> file = FileMenu();
    EXPECT_TRUE(OpensShortened(file, {}, false));
    EXPECT_FALSE(OpensShortened(file, {}, true)) << "full menus always";
    // These are the three entries that the File menu hides when nothing is used, at positions 2, 5
    // and 8; with all of them used, the short menu would equal the whole one.
    const std::vector<Cmd> everything{Cmd::Close, Cmd::PrintSetup, Cmd::LibraryProperties};
    EXPECT_FALSE(OpensShortened(file, everything, false)) << "nothing to hide";
    // An item form's popup with no basic command would show nothing but the
    // entry that shows it whole.
    const std::vector<BasicMenuEntry> formPopup{Command(Cmd::MoveUp), Command(Cmd::MoveDown)};
    EXPECT_FALSE(OpensShortened(formPopup, {}, false));
    // One used command is enough: MoveUp is the choice and MoveDown is what gets hidden.
    EXPECT_TRUE(OpensShortened(formPopup, std::vector<Cmd>{Cmd::MoveUp}, false));
    // Cascade is hidden and its separator goes with it, which leaves only the listed entry.
    const std::vector<BasicMenuEntry> windowList{Command(Cmd::Cascade), Separator(), Listed()};
    EXPECT_FALSE(OpensShortened(windowList, {}, false)) << "the open windows alone are no choice of a command";
}

// A shortened File menu: Close and Library Properties hidden, and a hidden
// entry that shares its key with Save.
TEST(BasicMenuRules, OnlyAKeyOfHiddenEntriesAloneCallsForTheWholeMenu)
{
    // Runs in step with shown, entry by entry; 0 stands for an entry without a key. S occurs
    // twice, shown at position 3 and hidden at position 5, so the shown one takes the key and the
    // menu stays short.
    const std::vector<char32_t> keys{U'N', U'O', U'C', U'S', 0, U'S', U'P', 0, U'L', U'I', 0, U'X'};
    const std::vector<bool> shown{true, true, false, true, true, false, true, true, false, true, true, true};
    struct Case {
        const char* what;
        char32_t key;
        bool whole;
    };
    const Case cases[] = {
        {"Close, hidden", U'C', true},         {"Library Properties, hidden", U'L', true},
        {"Open, shown", U'O', false},          {"Save, shown and hidden", U'S', false},
        {"no entry's key", U'Q', false},       {"no key at all", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyShowsWholeMenu(keys, shown, c.key), c.whole) << c.what;
    }
}

TEST(BasicMenuRules, AChosenCommandJoinsTheUsedOnesOnceUnlessItIsBasic)
{
    // The result tells whether the list has changed. New commands go to the end and a repeat does
    // not move one, so CheckLibrary stays in front of Close.
    std::vector<Cmd> used;
    EXPECT_TRUE(RecordCommandUse(used, Cmd::CheckLibrary));
    EXPECT_FALSE(RecordCommandUse(used, Cmd::Save)) << "basic";
    EXPECT_TRUE(RecordCommandUse(used, Cmd::Close));
    EXPECT_FALSE(RecordCommandUse(used, Cmd::CheckLibrary)) << "listed already";
    EXPECT_EQ(used, (std::vector<Cmd>{Cmd::CheckLibrary, Cmd::Close}));
    EXPECT_TRUE(IsBasicCommand(Cmd::Import121Library));
    EXPECT_FALSE(IsBasicCommand(Cmd::Copy));
}

TEST(BasicMenuRules, TheUsedCommandsReadBackFromTheirTextAndADamagedTextCostsOnlyItsDamage)
{
    const std::vector<Cmd> used{Cmd::Close, Cmd::CheckLibrary};
    // Decimal command numbers with one space between them, in the order of the list: Close is
    // 57602 and CheckLibrary is 32801.
    EXPECT_EQ(UsedCommandsText(used), L"57602 32801");
    EXPECT_EQ(ParseUsedCommands(UsedCommandsText(used)), used);
    EXPECT_EQ(ParseUsedCommands(L""), std::vector<Cmd>{});
    // Only the first 57602 and the last 32801 survive. The minus sign is not dropped to make
    // -32801 a known number, and 3.5 is not cut to 3.
    EXPECT_EQ(ParseUsedCommands(L"  57602 x12 99999 -32801 57602 57600 3.5 32801  "), used)
        << "unknown numbers, other texts, repeats and basic commands are left out";
    // The first number is too large even for 64 bits. It has to be skipped like other damage,
    // without ending the parse or wrapping round to some command.
    EXPECT_EQ(ParseUsedCommands(L"999999999999999999999 57602"), std::vector<Cmd>{Cmd::Close});
}

} // namespace
