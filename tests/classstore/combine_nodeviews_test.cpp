/*
 * Checks how combining treats a hidden class view that belongs to a node attribute of a public
 * view. The fixture defines the public side, each test adds the hidden view and perhaps more
 * bindings, and store.Combine() then builds the items and repairs the definitions. Results are
 * read from the store's items, the library's definitions, the log and the prompts. The hidden
 * view's own bindings decide the outcome: missing ones are filled in, but one that the view above
 * lacks turns it public.
 */
#include "classstore/combinefixture.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::DefinitionNames;
using vxtest::ItemNames;
using vxtest::Named;
using vxtest::TestGuid;
using ::testing::ElementsAre;

std::vector<std::wstring> BindingNames(const CCSClassView& view)
{
    std::vector<CCSClassViewBinding*> bindings;
    view.GetBindings(bindings);
    return ItemNames(bindings);
}

// The public view Top is bound to the composite views P and Q; its node
// attribute Node leads to the hidden view Hidden.
class NodeViews : public vxtest::MemoryStoreTest {
protected:
    NodeViews()
    {
        Named(Root().AddClass(), L"Pump", TestGuid(1));
        for (const wchar_t* name : {L"P", L"Q", L"R"}) {
            // The letter keeps the ids apart: P gives 0x60, Q 0x61 and R 0x62, clear of the small
            // numbers used elsewhere.
            Named(Root().AddCompositeView(), name, TestGuid(0x10 + name[0])).ClassName.Assign(L"Pump");
        }
        COMClassView& top = Named(Root().AddClassView(), L"Top", TestGuid(2));
        // The node refers to its view by name, and that view does not exist until a test calls
        // AddHidden.
        Named(top.AddAttribute(), L"Node", TestGuid(3)).ClassViewName.Assign(L"Hidden");
        Bind(Root(), L"Top", L"P");
        Bind(Root(), L"Top", L"Q");
    }

    COMClassView& AddHidden(COMVXClassLibrary& library)
    {
        COMClassView& hidden = Named(library.AddClassView(), L"Hidden", TestGuid(4));
        hidden.Visible = false;
        // The ids must match those of Top and Node in the constructor; they are the link from the
        // hidden view back to its node.
        hidden.ParentViewGUID = TestGuid(2);
        hidden.ParentAttributeGUID = TestGuid(3);
        return hidden;
    }

    static void Bind(COMVXClassLibrary& library, const wchar_t* view, const wchar_t* composite)
    {
        COMClassViewBinding& binding = library.AddClassViewBinding();
        binding.Name.Assign((std::wstring(view) + L"::" + composite).c_str());
        // Built from first letters only: Top::P gives 0x100 + 0x5400 + 0x50 = 0x5550. Two views
        // with the same initial would collide on the same composite.
        binding.PrimaryGUID = TestGuid(0x100 + view[0] * 0x100 + composite[0]);
        binding.ClassViewName.Assign(view);
        binding.CompositeName.Assign(composite);
    }

    // Dereferences without a check, so the view must exist; a test for absence calls FindItem
    // itself.
    const CCSClassView& View(const wchar_t* name) const { return *store.FindItem<CCSClassView>(name); }
};

TEST_F(NodeViews, HiddenViewGetsABindingForEveryCompositeAbove)
{
    AddHidden(Root());
    store.Combine();
    EXPECT_TRUE(log.Contains(L"[3] Creating missing binding for to Composite P for node Top.Node"));
    EXPECT_TRUE(log.Contains(L"[3] Creating missing binding for to Composite Q for node Top.Node"));
    EXPECT_THAT(BindingNames(View(L"Hidden")), ElementsAre(L"Hidden::P", L"Hidden::Q"));
    // New definitions go after the existing ones, in the order of the bindings of Top.
    EXPECT_THAT(DefinitionNames(Root().ClassViewBindings),
                ElementsAre(L"Top::P", L"Top::Q", L"Hidden::P", L"Hidden::Q"));
    const CCSClassViewBinding* made = store.FindItem<CCSClassViewBinding>(L"Hidden::P");
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->GetGUID().IsNull());
    std::vector<CCSClassViewBinding*> ofP;
    store.FindItem<CCSCompositeView>(L"P")->GetBindings(ofP);
    // Top::P and the new Hidden::P.
    EXPECT_EQ(ofP.size(), 2u);
    EXPECT_TRUE(Root().IsModified());
}

TEST_F(NodeViews, SharedBindingIsCompletedWithTheOthers)
{
    AddHidden(Root());
    Bind(Root(), L"Hidden", L"P");
    store.Combine();
    // Hidden::P already exists and Top is bound to P as well, so it counts as shared and only Q is
    // missing.
    EXPECT_FALSE(log.Contains(L"[3] Creating missing binding for to Composite P for node Top.Node"));
    EXPECT_TRUE(log.Contains(L"[3] Creating missing binding for to Composite Q for node Top.Node"));
    EXPECT_THAT(BindingNames(View(L"Hidden")), ElementsAre(L"Hidden::P", L"Hidden::Q"));
}

TEST_F(NodeViews, HiddenViewOfAClassStoreIsLeftAsItIs)
{
    COMVXClassLibrary& compiled = AddIncluded(L"Base.vxcs");
    AddHidden(compiled);
    store.Combine();
    EXPECT_TRUE(BindingNames(View(L"Hidden")).empty());
    // Neither the included library nor the root receives the missing bindings.
    EXPECT_TRUE(compiled.ClassViewBindings.empty());
    EXPECT_FALSE(Root().IsModified());
}

// Its own binding to R is shared with no view above, so it becomes public:
// renamed after its node, its binding and the node attribute following.
TEST_F(NodeViews, HiddenViewWithBindingsOfItsOwnBecomesPublic)
{
    COMClassView& hidden = AddHidden(Root());
    Bind(Root(), L"Hidden", L"R");
    store.Combine();
    EXPECT_TRUE(log.Contains(L"[3]   Making Class View node Top.Node a public Class View"));
    EXPECT_TRUE(log.Contains(L"[2] Correcting Class View Name of Class View attribute Top::Node"));
    EXPECT_EQ(store.FindItem<CCSClassView>(L"Hidden"), nullptr);
    // The new name joins view and attribute with an underscore. No bindings to P or Q are added,
    // since a public view no longer follows Top.
    EXPECT_THAT(BindingNames(View(L"Top_Node")), ElementsAre(L"Top_Node::R"));
    EXPECT_EQ(std::wstring(hidden.Name.view()), L"Top_Node");
    EXPECT_TRUE(hidden.Visible);
    EXPECT_TRUE(hidden.ParentViewGUID.IsNull());
    EXPECT_TRUE(hidden.ParentAttributeGUID.IsNull());
    EXPECT_EQ(std::wstring(Root().ClassViews.front()->Attributes.front()->ClassViewName.view()), L"Top_Node");
    // The binding to R was added last, after the two of Top, so it is at the back.
    EXPECT_EQ(std::wstring(Root().ClassViewBindings.back()->ClassViewName.view()), L"Top_Node");
    EXPECT_TRUE(prompt.notices.empty());
}

TEST_F(NodeViews, PublicNameThatIsTakenKeepsTheOldName)
{
    COMClassView& hidden = AddHidden(Root());
    Bind(Root(), L"Hidden", L"R");
    // Takes the name that the hidden view would be given.
    Named(Root().AddClassView(), L"Top_Node", TestGuid(5));
    store.Combine();
    EXPECT_THAT(prompt.notices, ElementsAre(L"The name given is a duplicate name"));
    EXPECT_TRUE(log.Contains(L"[3] The name given is a duplicate name"));
    EXPECT_THAT(BindingNames(View(L"Hidden")), ElementsAre(L"Hidden::R"));
    // Only the renaming is given up; the view still becomes public, under its old name.
    EXPECT_TRUE(hidden.Visible);
}

} // namespace
