/*
 * Selects one item after another in a fake workspace and checks whether Find Attribute is enabled
 * and what it hands to the dialog. Each case sets the selection first, then asks for the command's
 * state and runs it, so that the state shown and the effect cannot drift apart.
 */
#include "workspace/workspacecommandstestsupport.h"

#include "classstore/csclass.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FattrWorkspaceCommandTest : public wscmdstest::CommandsFixture {};

// Find Attribute asks for the dialog on the selected library, class,
// composite view or class view, by handle; other selections ask nothing.
TEST_F(FattrWorkspaceCommandTest, FindAttributeOpensOnTheSelection)
{
    const struct {
        const char* what;
        WorkspaceTab tab;
        std::int32_t kind;
        ItemPtr item;
        COMVXClassLibrary* library;
        bool opens;
        ItemHandle start;
    } cases[] = {
        {"an included library", WorkspaceTab::Library, ItemLibrary, work, work, true, Store().HandleOf(*work)},
        {"a class", WorkspaceTab::Classes, ItemClass, Item<CCSClass>(L"Pump"), root, true,
         Store().HandleOf(*Item<CCSClass>(L"Pump"))},
        {"a composite view", WorkspaceTab::CompositeViews, ItemCompositeView, Item<CCSCompositeView>(L"CV"), root,
         true, Store().HandleOf(*Item<CCSCompositeView>(L"CV"))},
        {"a class view", WorkspaceTab::ClassViews, ItemClassView, Item<CCSClassView>(L"W"), root, true,
         Store().HandleOf(*Item<CCSClassView>(L"W"))},
        {"an enumeration", WorkspaceTab::Enumerations, ItemEnumeration, Item<CCSEnumeration>(L"Colour"), root, false,
         {}},
    };
    for (const auto& c : cases) {
        // The cases share one dialogs object, so requests left from the case before would spoil
        // the count of one.
        dialogs.findAttributeRequests.clear();
        Select(c.tab, c.kind, c.item, c.library);
        EXPECT_EQ(commands.IsEnabled(Cmd::FindAttribute), c.opens) << c.what;
        // Also run while disabled, since the command itself has to refuse and not rely on a greyed
        // menu entry.
        commands.Execute(Cmd::FindAttribute);
        if (!c.opens) {
            EXPECT_TRUE(dialogs.findAttributeRequests.empty()) << c.what;
            // Without a request there is no first element to look at below.
            continue;
        }
        ASSERT_EQ(dialogs.findAttributeRequests.size(), 1u) << c.what;
        // The kind is that of the selection, and the item travels as a handle and not as a
        // pointer.
        EXPECT_EQ(dialogs.findAttributeRequests[0].kind, c.kind) << c.what;
        EXPECT_EQ(dialogs.findAttributeRequests[0].item, c.start) << c.what;
    }
}

} // namespace
