/*
 * Checks which context menu each kind of workspace node gets and what the entries say. MenuIds
 * turns a menu into one line of ids and separators, so a whole menu is compared as a single string
 * and a moved separator shows up as well as a wrong id.
 */
#include "app/workspace/workspacemenus.h"

#include "shell/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The ids of a menu as "32881 / 32803 / ...", separators as "/".
std::string MenuIds(std::span<const MenuEntry> entries)
{
    std::string text;
    // Starts as true so that the first id is preceded by a space and not a comma. The ids 32863
    // and 32799, a separator and 33157 become " 32863, 32799 / 33157", which is why the expected
    // strings begin with a space.
    bool afterSeparator = true;
    for (const MenuEntry& entry : entries) {
        if (entry.separator) {
            text += " /";
            afterSeparator = true;
            continue;
        }
        text += (afterSeparator ? " " : ", ") + std::to_string(static_cast<int>(entry.id));
        afterSeparator = false;
    }
    return text;
}

// An item and its folder share a menu, for example 4 and 10 or 6 and 12. For the library kinds 0
// and 11 the root flag chooses between two menus.
TEST(WorkspaceMenus, EachNodeKindShowsItsMenu)
{
    const std::string enumeration = " 32881 / 32803 / 32799, 32772, 32800, 33101 / 57635, 57634, 57637 / 33157";
    const std::string root = " 32824, 32863 / 32799, 32800, 32849 / 33157";
    const std::string association = " 32881 / 32795 / 32799, 32772, 32800, 33101 / 57635, 57637 / 33157";
    const std::string klass =
        " 32881 / 32796, 32794 / 32799, 32772, 32800, 33101, 33149, 32849 / 57635, 57634, 57637 / 33157";
    const std::string classView =
        " 32881 / 32808, 32810 / 32799, 32772, 32800, 33101, 32849 / 57635, 57634, 57637 / 33157";
    const std::string compositeView =
        " 32881 / 32805, 33202, 33203 / 32799, 32772, 32800, 33101, 32849 / 57635, 57634, 57637 / 33157";
    const std::string included = " 32863, 32799, 32844, 32800, 32849 / 33157";
    struct Case {
        std::int32_t kind;
        bool root;
        std::string ids;
    };
    const std::vector<Case> cases = {
        {0, true, root},
        {11, true, root},
        {0, false, included},
        {11, false, included},
        {1, false, klass},
        {7, true, klass},
        {3, false, association},
        {8, false, association},
        {4, false, enumeration},
        {10, false, enumeration},
        {5, false, compositeView},
        {9, false, compositeView},
        {6, false, classView},
        {12, false, classView},
        {13, false, " 32881 / 32772 / 33157"},
        {14, false, " 32881 / 32772 / 33157"},
        {21, false, " 32881 / 32868 / 32799, 32772, 32800, 33101 / 33157"},
        {23, false, " 32881 / 32868 / 32799, 32772, 32800, 33101 / 33157"},
        {22, false, " 32881 / 32869 / 32799, 32772 / 33157"},
        {24, false, " 32881 / 32869 / 32799, 32772 / 33157"},
        {2, false, ""},
        {15, false, ""},
        {25, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuIds(WorkspaceMenuForKind(c.kind, c.root)), c.ids) << "kind " << c.kind << " root " << c.root;
    }
}

// The ten texts line up with the ten ids expected above for kinds 4 and 10: "&Open" belongs to
// 32881 and "&Insert Enumeration..." to 32803.
TEST(WorkspaceMenus, EntriesShowThePaneTexts)
{
    std::vector<std::string> texts;
    for (const MenuEntry& entry : kWorkspaceEnumerationMenu) {
        // Separators are skipped, so only the order of the real entries is compared here.
        if (!entry.separator) texts.emplace_back(MenuEntryText(entry));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"&Open", "&Insert Enumeration...", "&Rename", "&Delete",
                                               "&Check for Errors", "&Show Usage", "Cut", "Copy", "Paste",
                                               "Properties..."}));
}

} // namespace
