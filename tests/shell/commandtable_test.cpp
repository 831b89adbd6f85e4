/*
 * Checks the constant command table and the menus against each other, with no fixture or shared
 * state, so the tests can run in any order. Menu entries lead by id to a row through FindCommand
 * and to a shown text through MenuEntryText. A row's key string goes through CommandKeys to
 * QKeySequence, whose portable text serves as the common spelling for comparing keys. The
 * remaining tests pin the lookup helpers with small hand-made entries and rows.
 */
#include "shell/commandaction.h"
#include "shell/commandtable.h"
#include "shell/menus.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

std::string Text(std::string_view text) { return std::string(text); }

TEST(CommandTable, EveryMenuEntryHasARowAndShowsAText)
{
    for (const NamedMenu& menu : kMenus) {
        for (const MenuEntry& entry : menu.entries) {
            if (entry.separator) continue;
            EXPECT_NE(FindCommand(entry.id), nullptr) << Text(menu.name) << ": " << static_cast<int>(entry.id);
            // A bare SaveAs entry yields an empty text, so a menu listing that command passes here
            // only if the entry brings its own text.
            EXPECT_FALSE(MenuEntryText(entry).empty()) << Text(menu.name) << ": " << static_cast<int>(entry.id);
        }
    }
}

// A key is written as QKeySequence writes it, so that a misspelt key name
// cannot pass for no key or for another key.
TEST(CommandTable, KeysReadBackAsWritten)
{
    for (const CommandInfo& command : kCommandTable) {
        QStringList written;
        for (const QKeySequence& key : CommandKeys(command)) written << key.toString(QKeySequence::PortableText);
        // Several keys must stand in the order CommandKeys returns them, parted by "; ". A command
        // without keys compares empty with empty.
        EXPECT_EQ(written.join(QStringLiteral("; ")).toStdString(), Text(command.keys)) << Text(command.name);
    }
}

TEST(CommandTable, NoKeyRunsTwoCommands)
{
    std::map<QString, std::string_view> owners;
    for (const CommandInfo& command : kCommandTable) {
        for (const QKeySequence& key : CommandKeys(command)) {
            // On a duplicate, emplace keeps the first owner, so at->second still names the earlier
            // command for the failure message. One command listing the same key twice fails too.
            const auto [at, added] = owners.emplace(key.toString(QKeySequence::PortableText), command.name);
            EXPECT_TRUE(added) << key.toString().toStdString() << " runs " << Text(at->second) << " and "
                               << Text(command.name);
        }
    }
    // The loop would also pass if no keys were read at all; these lookups throw when the key is
    // absent.
    EXPECT_EQ(owners.at(QStringLiteral("Shift+Ins")), "Paste");
    EXPECT_EQ(owners.at(QStringLiteral("F7")), "CheckConstruct");
}

// A context menu shows its entries' texts as they are, key text and all: the
// key it shows runs the entry's command. The menu bar and the toolbars show
// their actions' own keys instead.
TEST(CommandTable, AKeyAContextMenuShowsRunsItsCommand)
{
    // Matched by exact menu name: a menu not listed here is checked as a context menu.
    const std::set<std::string_view> actionMenus = {"toolbars", "file",   "file import", "edit",
                                                    "view",     "insert", "tools",       "window",
                                                    "help",     "standard toolbar", "attributes toolbar"};
    for (const NamedMenu& menu : kMenus) {
        if (actionMenus.contains(menu.name)) continue;
        for (const MenuEntry& entry : menu.entries) {
            const std::string_view text = entry.separator ? std::string_view{} : MenuEntryText(entry);
            const std::size_t tab = text.find('\t');
            if (tab == std::string_view::npos) continue;
            // For "&Copy\tCtrl+C" the tab is at index 5, so the key is read from index 6 as
            // "Ctrl+C".
            const QKeySequence shown =
                QKeySequence::fromString(QString::fromUtf8(text.substr(tab + 1)), QKeySequence::PortableText);
            EXPECT_TRUE(CommandKeys(*FindCommand(entry.id)).contains(shown)) << Text(menu.name) << ": " << Text(text);
        }
    }
}

TEST(CommandTable, NumbersAreUnique)
{
    EXPECT_TRUE(CommandNumbersAreUnique(kCommandTable));
    // The two Find rows are kept apart by Copy, so comparing only neighbouring rows would not find
    // the repeat.
    const CommandInfo twice[] = {
        {Cmd::Find, "Find", "", "", "", "", false},
        {Cmd::Copy, "Copy", "", "", "", "", false},
        {Cmd::Find, "FindAgain", "", "", "", "", false},
    };
    EXPECT_FALSE(CommandNumbersAreUnique(twice));
}

TEST(CommandTable, RowsAreFoundByNumber)
{
    const CommandInfo* find = FindCommand(Cmd::Find);
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(static_cast<int>(find->id), 57636);
    EXPECT_EQ(find->name, "Find");
    EXPECT_EQ(find->menuText, "&Find...");
    EXPECT_EQ(FindCommand(Cmd::RenameByKey)->keys, "F2");
    EXPECT_EQ(FindCommand(static_cast<Cmd>(1)), nullptr);
}

TEST(CommandTable, AnEntryShowsItsOwnTextElseTheRows)
{
    struct Case {
        MenuEntry entry;
        std::string_view text;
    };
    // An entry's own text wins over the row's. An empty result does not tell a command without a
    // menu text from an unknown number.
    const Case cases[] = {
        {{Cmd::Copy}, "&Copy\tCtrl+C"},
        {{Cmd::Copy, "Copy"}, "Copy"},
        {{Cmd::ClearOutput}, "Clear Output"},
        {{Cmd::SaveAs}, ""},
        {{static_cast<Cmd>(1)}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MenuEntryText(c.entry), c.text) << static_cast<int>(c.entry.id);
}

TEST(CommandTable, OwnTextsAreFound)
{
    const MenuEntry shared[] = {{Cmd::Copy}, kMenuSeparator, {Cmd::Paste}};
    // One entry with its own text is enough, even after one without.
    const MenuEntry own[] = {{Cmd::Copy}, {Cmd::Paste, "Paste"}};
    EXPECT_FALSE(HasOwnTexts(shared));
    EXPECT_TRUE(HasOwnTexts(own));
}

} // namespace
