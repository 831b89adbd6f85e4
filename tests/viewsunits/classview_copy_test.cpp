#include "classview_editfixture.h"

#include "classstore/cstestsupport.h"
#include "viewsunits/cscompositeview.h"

#include "support/texthelpers.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using vxtest::AsMap;
using vxtest::Text;
using Names = std::vector<std::wstring>;

class ClassViewCopy : public vxtest::ClassViewEditTest {
protected:
    CCSClassView& NewView(const wchar_t* name)
    {
        CCSClassView* made = store.NewClassView(name, nullptr);
        EXPECT_NE(made, nullptr) << vxtest::ThreadErrorDescription();
        return *made;
    }

    // The hidden view that the node attribute leads to; checks that it hangs
    // below the attribute.
    CCSClassView* NodeViewOf(const CCSClassViewAttribute& node)
    {
        CCSClassView* view = node.GetReferencedClassView();
        if (view == nullptr) return nullptr;
        EXPECT_TRUE(view->HasParentView());
        EXPECT_EQ(view->GetParentAttribute(), &node);
        return view;
    }

    // What the view's binding to CV maps the attribute to; "<no binding>"
    // without one.
    std::wstring MappedToCV(const CCSClassView& view, const wchar_t* attribute)
    {
        const CCSCompositeView* composite = store.FindItem<CCSCompositeView>(L"CV");
        const CCSClassViewBinding* binding = composite != nullptr ? view.FindBinding(*composite) : nullptr;
        if (binding == nullptr) return L"<no binding>";
        return Text(binding->GetMappedCompositeAttribute(attribute));
    }

    std::size_t ViewCount() { return store.Index<CCSClassView>().size(); }
};

// Top holds the node Node (two levels of hidden views down to Leaf) and the
// mapped attribute Tag: the copy gets hidden views of its own, with the
// same attributes and the same mappings.
TEST_F(ClassViewCopy, AViewWithNodesAndMappingsIsCopiedWhole)
{
    Load();
    CCSClassView& copy = NewView(L"Copy");
    View(L"Top").CopyTo(copy, true);

    EXPECT_EQ(AttributeNames(L"Copy"), (Names{L"Node", L"Tag"}));
    CCSClassView* node = NodeViewOf(Attribute(L"Copy", L"Node"));
    ASSERT_NE(node, nullptr);
    EXPECT_NE(node, View(L"Top").FindAttribute(L"Node")->GetReferencedClassView());
    EXPECT_EQ(node->GetQualifiedName(), L"Copy.Node");
    CCSClassView* leafView = NodeViewOf(*node->FindAttribute(L"SubNode"));
    ASSERT_NE(leafView, nullptr);
    ASSERT_NE(leafView->FindAttribute(L"Leaf"), nullptr);
    EXPECT_EQ(leafView->FindAttribute(L"Leaf")->GetDataType(), AttributeTypeString);

    EXPECT_EQ(MappedToCV(copy, L"Tag"), L"x");
    EXPECT_EQ(MappedToCV(*leafView, L"Leaf"), L"x");
    EXPECT_EQ(Text(Attribute(L"Copy", L"Tag").GetHelpText()), L"Plate tag");
    EXPECT_FALSE(Library(L"N.vxci").IsModified());
    EXPECT_EQ(SavedBytes(Root()), Golden("copy/R.vxcl"));
}

// The texts, custom properties and application fields come from the
// source's effective values; the application date is the target's own.
TEST_F(ClassViewCopy, TheViewPropertiesFollowButNotTheDate)
{
    Load();
    CCSClassView& copy = NewView(L"Copy");
    View(L"Top").CopyTo(copy, false);
    EXPECT_EQ(Text(copy.GetDisplayName()), L"Top sheet");
    StringPairMap properties;
    copy.GetCustomProperties(properties);
    EXPECT_EQ(AsMap(properties), (std::map<std::wstring, std::wstring>{{L"Owner", L"Root"}, {L"Rev", L"2"}}));
    const COMClassView& primary = *copy.GetPrimaryDefinition();
    EXPECT_EQ(Text(primary.Application), L"Sheets");
    EXPECT_EQ(Text(primary.ApplicationOwner), L"Ops");
    EXPECT_TRUE(primary.ApplicationDate.IsEmpty());
    ASSERT_EQ(primary.ApplicationClasses.size(), 1u);
    EXPECT_EQ(Text(primary.ApplicationClasses[0]), L"Pump");
}

// Without copyMappings the copy is bound to nothing.
TEST_F(ClassViewCopy, MappingsStayBehindUnlessAsked)
{
    Load();
    CCSClassView& copy = NewView(L"Copy");
    View(L"Top").CopyTo(copy, false);
    EXPECT_EQ(MappedToCV(copy, L"Tag"), L"<no binding>");
    CCSClassView* node = NodeViewOf(Attribute(L"Copy", L"Node"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(MappedToCV(*node, L"SubNode"), L"<no binding>");
}

// StoreOnly's primary lies in the class store: the application fields are
// not written, while the attributes go into a new extension in R.
TEST_F(ClassViewCopy, ALockedTargetKeepsItsApplicationFields)
{
    Load();
    View(L"Top").CopyTo(View(L"StoreOnly"), false);
    const COMClassView& primary = *View(L"StoreOnly").GetPrimaryDefinition();
    EXPECT_TRUE(primary.Application.IsEmpty());
    EXPECT_EQ(primary.ApplicationClasses.size(), 0u);
    EXPECT_EQ(AttributeNames(L"StoreOnly"), (Names{L"Node", L"Tag", L"Tag"}));
    EXPECT_EQ(Text(View(L"StoreOnly").GetDisplayName()), L"Top sheet");
}

// With the root read-only, StoreOnly has no definition that could take an
// attribute: every attribute is left out, and no node view is made for one.
TEST_F(ClassViewCopy, AttributesTheTargetCannotTakeAreLeftOut)
{
    MakeReadOnly("R.vxcl");
    Load();
    const std::size_t views = ViewCount();
    View(L"Top").CopyTo(View(L"StoreOnly"), true);
    EXPECT_EQ(AttributeNames(L"StoreOnly"), (Names{L"Tag"}));
    EXPECT_EQ(ViewCount(), views);
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(ClassViewCopy, AViewCopiedOntoItselfStaysAsItIs)
{
    Load();
    const std::size_t views = ViewCount();
    View(L"Top").CopyTo(View(L"Top"), true);
    EXPECT_EQ(AttributeNames(L"Top"), (Names{L"Node", L"Tag"}));
    EXPECT_EQ(ViewCount(), views);
    EXPECT_FALSE(AnyLibraryModified());
}

// A copied attribute takes the type and what the type uses; an Object
// attribute that names a public view names it too, with no new view.
TEST_F(ClassViewCopy, AnAttributeTakesItsTypeAndReferences)
{
    Load();
    CCSClassView& copy = NewView(L"Copy");
    const std::size_t views = ViewCount();
    const struct {
        const wchar_t* view;
        const wchar_t* attribute;
    } sources[] = {{L"V", L"r1"}, {L"V", L"b2"}, {L"Datasheet", L"Kind"}, {L"V", L"b1"}};
    for (const auto& source : sources) {
        CCSClassViewAttribute* target = copy.AppendAttribute(source.attribute);
        ASSERT_NE(target, nullptr);
        Attribute(source.view, source.attribute).CopyTo(*target, false);
    }
    EXPECT_EQ(ViewCount(), views);
    const CCSClassViewAttribute& real = Attribute(L"Copy", L"r1");
    EXPECT_EQ(real.GetDataType(), AttributeTypeReal);
    EXPECT_EQ(Text(real.GetQuantityType()), L"Length");
    EXPECT_EQ(Text(real.GetUnits()), L"cm");
    EXPECT_EQ(Text(real.GetHelpText()), L"From the include");
    EXPECT_EQ(Attribute(L"Copy", L"b2").GetDataType(), AttributeTypeEnumeration);
    EXPECT_EQ(Text(Attribute(L"Copy", L"b2").GetEnumName()), L"Finish");
    EXPECT_EQ(Attribute(L"Copy", L"Kind").GetDataType(), AttributeTypeObject);
    EXPECT_EQ(Text(Attribute(L"Copy", L"Kind").GetClassViewName()), L"Top");
    EXPECT_EQ(Attribute(L"Copy", L"b1").GetDataType(), AttributeTypeInteger);
    EXPECT_EQ(Text(Attribute(L"Copy", L"b1").GetMultiplicity()), L"n");
}

// Pasted within its own view, the copy is mapped beside the source by the
// same binding.
TEST_F(ClassViewCopy, APastedAttributeIsMappedBesideItsSource)
{
    Load();
    CCSClassView& view = View(L"V");
    CCSClassViewAttribute* pasted = view.AddAttribute(&Attribute(L"V", L"r2"), true, L"r1 copy");
    ASSERT_NE(pasted, nullptr) << vxtest::ThreadErrorDescription();
    Attribute(L"V", L"r1").CopyTo(*pasted, true);
    EXPECT_EQ(MappedToCV(view, L"r1 copy"), L"x");
    EXPECT_EQ(MappedToCV(view, L"r1"), L"x");
    EXPECT_NE(SavedBytes(Root()).find("<ClassViewMapping From=\"r1 copy\" To=\"x\"/>"), std::string::npos);
}

} // namespace
