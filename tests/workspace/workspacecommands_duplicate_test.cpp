#include "workspace/workspacecommandstestsupport.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wscmdstest::CommandsFixture;

class WorkspaceCommandsDuplicate : public CommandsFixture {};

// The copy goes to the selected library under the first free "Copy" name of
// its kind, with the source's contents; the pane shows its node and row.
TEST_F(WorkspaceCommandsDuplicate, CopiesIntoTheSelectedLibraryUnderAFreeName)
{
    struct Case {
        std::int32_t kind;
        ItemPtr item;
        std::wstring name;
        std::vector<std::string> saved;
    };
    const std::vector<Case> cases = {
        {1, Item<CCSClass>(L"Pump"), L"Copy (3) of Pump",
         {"<Class Name=\"Copy (3) of Pump\"", "<Attribute Name=\"Head\"", "Raises the pressure of a liquid."}},
        {4, Item<CCSEnumeration>(L"Colour"), L"Copy (2) of Colour",
         {"<Enumeration Name=\"Copy (2) of Colour\"", "<Option Name=\"Red\""}},
        {5, Item<CCSCompositeView>(L"CV"), L"Copy of CV",
         {"<CompositeView Name=\"Copy of CV\"", "<CompositeViewAttribute Name=\"x\""}},
        {6, Item<CCSClassView>(L"V"), L"Copy of V",
         {"<ClassView Name=\"Copy of V\"", "<ClassViewAttribute Name=\"a\"", "ClassViewName=\"Copy of V\"",
          "<ClassViewMapping From=\"a\" To=\"x\"/>"}},
    };
    for (const Case& c : cases) {
        view.calls.clear();
        Select(WorkspaceTab::Library, 7, work, work, root);

        commands.DuplicateItem(c.kind, c.item);

        ASSERT_EQ(view.Names(), (std::vector<std::string>{"AddTreeNode", "AddListRow"})) << c.kind;
        for (const auto& call : view.calls) {
            EXPECT_EQ(call.kind, c.kind);
            EXPECT_EQ(call.name, c.name);
            EXPECT_EQ(ItemNameOf(call.item), c.name);
        }
        const std::string work = Saved("Work.vxci");
        for (const std::string& text : c.saved) EXPECT_NE(work.find(text), std::string::npos) << text;
    }
    EXPECT_TRUE(errors.shown.empty());
}

// A library in which nothing may be made refuses the copy: the error is
// shown and nothing is made or shown.
TEST_F(WorkspaceCommandsDuplicate, ACompiledOrReadOnlyLibraryRefusesTheCopy)
{
    for (COMVXClassLibrary* target : {locked, frozen}) {
        errors.shown.clear();
        Select(WorkspaceTab::Library, 7, target, target, root);

        commands.DuplicateItem(1, Item<CCSClass>(L"Pump"));

        EXPECT_EQ(errors.shown.size(), 1u);
        EXPECT_TRUE(view.calls.empty());
        EXPECT_EQ(Store().FindItem<CCSClass>(L"Copy (3) of Pump"), nullptr);
    }
    EXPECT_FALSE(document.IsModified());
}

// Other kinds, an item of another kind than the one given, and no library
// copy nothing.
TEST_F(WorkspaceCommandsDuplicate, OnlyClassesEnumerationsAndViewsAreCopied)
{
    Select(WorkspaceTab::Library, 7, root, root);
    commands.DuplicateItem(3, Store().FindItem<CCSAssociation>(L"Feeds"));
    commands.DuplicateItem(4, Item<CCSClass>(L"Pump"));
    commands.DuplicateItem(0, root);
    Select(WorkspaceTab::Library, 7, root, nullptr);
    commands.DuplicateItem(1, Item<CCSClass>(L"Pump"));
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(Store().FindItem<CCSClass>(L"Copy (3) of Pump"), nullptr);
}

} // namespace
