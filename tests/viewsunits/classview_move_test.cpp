#include "classview_deletefixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::ClassViewDeleteTest;
using Names = std::vector<std::wstring>;

class ClassViewMove : public ClassViewDeleteTest {};

// R's definitions of V, of its node view and of their bindings go to the end
// of B's lists in R's order; R's other views and bindings stay.
TEST_F(ClassViewMove, MovesTheViewItsNodeViewsAndBindingsHeldByTheSourceOnly)
{
    LoadSet();
    View(L"V").MoveToLibrary(Root(), Library(L"B.vxci"));
    EXPECT_TRUE(Root().IsModified());
    EXPECT_TRUE(Library(L"B.vxci").IsModified());

    const std::wstring portCV = std::wstring(kPortView) + L"::CV";
    const std::wstring portPumpCV = std::wstring(kPortView) + L"::PumpCV";
    const auto root = Saved(Root());
    EXPECT_EQ(ViewNames(*root), (Names{L"Datasheet", L"Top", kNodeView, kSubNodeView, L"Old", L"Links"}));
    EXPECT_EQ(BindingNames(*root), (Names{L"Old::CV", L"Datasheet::PumpCV"}));
    const auto base = Saved(Library(L"B.vxci"));
    EXPECT_EQ(ViewNames(*base), (Names{L"V", kPortView, L"V", kPortView}));
    EXPECT_EQ(BindingNames(*base), (Names{L"V::PumpCV", portPumpCV, L"V::CV", portCV, L"V::PumpCV"}));
    EXPECT_EQ(AttributeNamesIn(*base, kPortView), Names{L"Bore"});

    // The caller combines: the view keeps every attribute and binding.
    store.Combine();
    EXPECT_EQ(View(L"V").GetDefinitions().size(), 2u);
    EXPECT_EQ(AttributeNames(kPortView).size(), 2u);
    EXPECT_EQ(vxtest::Text(Binding(L"V::PumpCV")->GetMappedCompositeAttribute(L"b2")), L"Rate");
    EXPECT_NE(Binding(portCV.c_str()), nullptr);
}

// Two levels of node views follow Top; N, which holds their primaries, is
// not the source and keeps them.
TEST_F(ClassViewMove, NodeViewsOfNodeViewsFollow)
{
    LoadSet();
    const Names nodeViews = ViewNames(Library(L"N.vxci"));
    View(L"Top").MoveToLibrary(Root(), Library(L"B.vxci"));
    EXPECT_EQ(ViewNames(Root()), (Names{L"V", kPortView, L"Datasheet", L"Old", L"Links"}));
    EXPECT_EQ(ViewNames(Library(L"B.vxci")), (Names{L"V", kPortView, L"Top", kNodeView, kSubNodeView}));
    EXPECT_EQ(ViewNames(Library(L"N.vxci")), nodeViews);
}

// A move into a read-only file is made, with the warning.
TEST_F(ClassViewMove, AMoveIntoAReadOnlyFileWarns)
{
    LoadSet();
    MakeReadOnly("B.vxci");
    View(L"Links").MoveToLibrary(Root(), Library(L"B.vxci"));
    EXPECT_EQ(ViewNames(Library(L"B.vxci")), (Names{L"V", kPortView, L"Links"}));
    EXPECT_TRUE(log.Contains(L"[3] Warning a change has been made to the read-only library \"B\""));
    EXPECT_TRUE(Library(L"B.vxci").IsModified());
}

// A library that holds nothing of the view changes nothing.
TEST_F(ClassViewMove, FromALibraryWithoutTheViewNothingMoves)
{
    LoadSet();
    View(L"Links").MoveToLibrary(Library(L"B.vxci"), Root());
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(Library(L"B.vxci").IsModified());
}

} // namespace
