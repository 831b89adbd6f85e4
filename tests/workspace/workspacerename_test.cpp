#include "app/workspace/commands/workspacerename.h"

#include "workspace/workspacecommandstestsupport.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wscmdstest::CommandsFixture;

class WorkspaceRename : public CommandsFixture {
protected:
    bool Rename(std::int32_t kind, const ItemPtr& item, std::wstring_view name)
    {
        return RenameWorkspaceItem(Store(), kind, item, name, nullptr);
    }
};

// A name another item of the kind holds, in any case, is refused with the
// reason shown, and the item keeps its name; the name of an item of another
// kind is free.
TEST_F(WorkspaceRename, ItemsTakeFreeNamesAndRefuseTakenOnes)
{
    struct Case {
        std::int32_t kind;
        ItemPtr item;
        std::wstring name;
        bool renamed;
        std::vector<std::wstring> shown;
    };
    const std::vector<Case> cases = {
        {1, Item<CCSClass>(L"Pump"), L"Motor", false, {L"A class with the name Motor already exists"}},
        {1, Item<CCSClass>(L"Pump"), L"MOTOR", false, {L"A class with the name MOTOR already exists"}},
        {4, Item<CCSEnumeration>(L"Colour"), L"copy of colour", false,
         {L"An enumeration with the name copy of colour already exists"}},
        {21, Item<CCSQuantityType>(L"Depth"), L"Length", false,
         {L"A quantity type with the name Length already exists"}},
        {5, Item<CCSCompositeView>(L"CV"), L"V", true, {}},
        {3, Item<CCSAssociation>(L"Feeds"), L"Pump", true, {}},
        {22, Item<CCSUnitSet>(L"SI"), L"Metric", true, {}},
        {1, Item<CCSClass>(L"Copy of Pump"), L"Impeller", true, {}},
    };
    for (const Case& c : cases) {
        errors.shown.clear();
        const std::wstring before = ItemNameOf(c.item);

        EXPECT_EQ(Rename(c.kind, c.item, c.name), c.renamed) << c.kind;

        EXPECT_EQ(ItemNameOf(c.item), c.renamed ? c.name : before);
        EXPECT_EQ(errors.shown, c.shown) << c.kind;
    }
    const std::string saved = Saved("Root.vxcl");
    EXPECT_NE(saved.find("<Class Name=\"Impeller\""), std::string::npos);
    EXPECT_NE(saved.find("<Class Name=\"Pump\""), std::string::npos);
    EXPECT_EQ(saved.find("Copy of Pump"), std::string::npos);
}

// The class view's setter tells the user itself; nothing is shown twice.
TEST_F(WorkspaceRename, ATakenClassViewNameIsToldOnce)
{
    CCSClassView* v = Item<CCSClassView>(L"V");

    EXPECT_FALSE(Rename(6, v, L"W"));

    const doctest::AskedMessage notice{L"The name given is a duplicate name", {}, PromptButtons::Ok};
    EXPECT_EQ(prompt.asked, std::vector<doctest::AskedMessage>{notice});
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_STREQ(v->GetName(), L"V");
}

// The association's setter refuses a definition in a library that may not
// be edited without a reason of its own; the rename gives one.
TEST_F(WorkspaceRename, AnAssociationInALockedLibraryIsRefusedWithAReason)
{
    CCSAssociation* feeds = Item<CCSAssociation>(L"Feeds");
    feeds->GetDefinitions().front()->Library = locked;

    EXPECT_FALSE(Rename(3, feeds, L"Supplies"));

    EXPECT_EQ(errors.shown, std::vector<std::wstring>{L"Association Feeds is not in an editable library"});
    EXPECT_STREQ(feeds->GetName(), L"Feeds");
    feeds->GetDefinitions().front()->Library = root;
}

// A name holding a character that a library file cannot hold is refused for
// every kind, with the character named, and nothing is renamed.
TEST_F(WorkspaceRename, ACharacterALibraryFileCannotHoldIsRefused)
{
    struct Case {
        std::int32_t kind;
        ItemPtr item;
        std::wstring name;
        std::wstring shown;
    };
    const std::vector<Case> cases = {
        {1, Item<CCSClass>(L"Pump"), L"Pump\x01", L"U+0001"},
        {4, Item<CCSEnumeration>(L"Colour"), L"Col\x08our", L"U+0008"},
        {5, Item<CCSCompositeView>(L"CV"), L"\x1b" L"CV", L"U+001B"},
        {0, root, L"Root\x1f", L"U+001F"},
    };
    for (const Case& c : cases) {
        errors.shown.clear();
        const std::wstring before = ItemNameOf(c.item);

        EXPECT_FALSE(Rename(c.kind, c.item, c.name)) << c.kind;

        EXPECT_EQ(ItemNameOf(c.item), before);
        ASSERT_EQ(errors.shown.size(), 1u) << c.kind;
        EXPECT_NE(errors.shown.front().find(c.shown), std::wstring::npos) << c.kind;
    }
    EXPECT_FALSE(document.IsModified());
}

// An empty text, the current name, a kind that does not match the item and
// the kinds without a name of their own change nothing.
TEST_F(WorkspaceRename, NothingToRename)
{
    CCSClass* pump = Item<CCSClass>(L"Pump");
    EXPECT_FALSE(Rename(1, pump, L""));
    EXPECT_FALSE(Rename(1, pump, L"Pump"));
    EXPECT_FALSE(Rename(4, pump, L"Impeller"));
    EXPECT_FALSE(Rename(7, root, L"Things"));
    EXPECT_FALSE(Rename(13, Store().FindItem<CCSClassViewBinding>(L"V::CV"), L"Other"));
    EXPECT_FALSE(Rename(0, root, L""));
    EXPECT_FALSE(Rename(0, root, L"Root"));
    EXPECT_STREQ(pump->GetName(), L"Pump");
    EXPECT_EQ(root->Name.view(), L"Root");
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_FALSE(document.IsModified());
}

// A library takes the name and is marked modified; a read-only file is
// warned about in the log.
TEST_F(WorkspaceRename, ALibraryTakesTheNameAndIsMarkedModified)
{
    struct Case {
        COMVXClassLibrary* library;
        std::wstring name;
        bool warned;
    };
    const std::vector<Case> cases = {{work, L"Work Two", false}, {locked, L"Frame Library", true}};
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_TRUE(Rename(0, c.library, c.name));
        EXPECT_EQ(c.library->Name.view(), c.name);
        EXPECT_TRUE(c.library->IsModified());
        const std::wstring warning = L"[3] Warning a change has been made to the read-only library \"" + c.name + L"\"";
        const std::wstring file = L"[3]   The file " + std::wstring(c.library->GetPath().view()) +
                                  L" must be made writeable before you can save your changes";
        EXPECT_EQ(log.Contains(warning), c.warned) << c.warned;
        EXPECT_EQ(log.Contains(file), c.warned) << c.warned;
    }
    EXPECT_TRUE(document.IsModified());
}

} // namespace
