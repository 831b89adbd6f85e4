#include "classview_fixture.h"

#include "globalinclude/usageinfo.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::Text;

// The composite view CV of N.vxci is bound by V (the binding and its mapping
// r1 -> x in R.vxcl), by Top and by Top's hidden node view (both in N.vxci).
class CompositeViewBindings : public vxtest::ClassViewSetTest {
protected:
    CCSCompositeView& Composite(const wchar_t* name)
    {
        CCSCompositeView* view = store.FindItem<CCSCompositeView>(name);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The texts of the usages of the composite view attribute, sorted.
    std::vector<std::wstring> MappingUsageTexts(const wchar_t* view, const wchar_t* attribute)
    {
        CUsageInfo usages;
        Composite(view).FindAttribute(attribute)->FindUsages(usages);
        std::vector<std::wstring> texts;
        for (const CUsageEntry& entry : usages.GetEntries()) texts.push_back(entry.text);
        std::sort(texts.begin(), texts.end());
        return texts;
    }
    // An extension of the node view's binding in R with the mapping elements.
    void ExtendNodeBinding(const std::string& mappings)
    {
        AppendToFile("R.vxcl", "  <Implementation Name=\"{F1E30000-0000-0000-0000-000000000021}::CV\" "
                               "ReferenceGUID=\"{B1000000-0000-0000-0000-000000000011}\">\n" +
                                   mappings + "  </Implementation>\n");
    }
    static bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(CompositeViewBindings, RenamingTheViewRenamesTheBindingsThatNameIt)
{
    Load();
    ASSERT_EQ(Composite(L"CV").SetName(L"Gauge"), EditResult::Written);
    EXPECT_EQ(Binding(L"V::CV"), nullptr);
    ASSERT_NE(Binding(L"V::Gauge"), nullptr);
    const std::string root = SavedBytes(Root());
    EXPECT_TRUE(Holds(root, "<Implementation Name=\"V::Gauge\" PrimaryGUID=\"{B1000000-0000-0000-0000-000000000012}\" "
                            "ClassViewName=\"V\" CompositeName=\"Gauge\""))
        << root;
    const std::string node = SavedBytes(Library(L"N.vxci"));
    EXPECT_TRUE(Holds(node, "<Implementation Name=\"Top::Gauge\" PrimaryGUID=\"{B1000000-0000-0000-0000-000000000010}\" "
                            "ClassViewName=\"Top\" CompositeName=\"Gauge\""))
        << node;
    EXPECT_FALSE(Holds(node, "CompositeName=\"CV\"")) << node;
}

TEST_F(CompositeViewBindings, RenamingAnAttributeRetargetsTheMappingsToIt)
{
    Load();
    ASSERT_EQ(Composite(L"CV").FindAttribute(L"x")->SetName(L"Height"), EditResult::Written);
    EXPECT_EQ(Text(Binding(L"V::CV")->GetMappedCompositeAttribute(L"r1")), L"Height");
    const std::string root = SavedBytes(Root());
    EXPECT_TRUE(Holds(root, "<ClassViewMapping From=\"r1\" To=\"Height\"/>")) << root;
}

struct DeleteCase {
    const char* label;
    bool inRoot;
    bool viewGoes;
};

class CompositeViewDelete : public CompositeViewBindings, public ::testing::WithParamInterface<DeleteCase> {};

// Deleting in R, which holds no definition of CV, still deletes the binding
// that R holds; the bindings of N stay with the view.
TEST_P(CompositeViewDelete, DeletesTheBindingsOfTheView)
{
    const DeleteCase& c = GetParam();
    Load();
    EXPECT_EQ(Composite(L"CV").Delete(c.inRoot ? &Root() : nullptr), c.viewGoes);
    EXPECT_EQ(Binding(L"V::CV"), nullptr);
    EXPECT_EQ(Binding(L"Top::CV") == nullptr, c.viewGoes);
    const std::string root = SavedBytes(Root());
    EXPECT_FALSE(Holds(root, "<Implementation Name=\"V::CV\"")) << root;
    const std::string node = SavedBytes(Library(L"N.vxci"));
    EXPECT_EQ(Holds(node, "<Implementation Name=\"Top::CV\""), !c.viewGoes) << node;
}

INSTANTIATE_TEST_SUITE_P(Libraries, CompositeViewDelete,
                         ::testing::Values(DeleteCase{"Everywhere", false, true}, DeleteCase{"InRoot", true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CompositeViewBindings, DeletingAnAttributeRemovesTheMappingsToIt)
{
    Load();
    ASSERT_TRUE(Composite(L"CV").DeleteAttribute(Composite(L"CV").FindAttribute(L"x")));
    EXPECT_EQ(Binding(L"V::CV")->GetMappedCompositeAttribute(L"r1"), nullptr);
    const std::string root = SavedBytes(Root());
    EXPECT_TRUE(Holds(root, "<Implementation Name=\"V::CV\"")) << root;
    EXPECT_FALSE(Holds(root, "ClassViewMapping From=\"r1\"")) << root;
}

// The class store S cannot be written: R cancels the mapping that S gives.
TEST_F(CompositeViewBindings, DeletingAnAttributeCancelsAMappingThatACompiledStoreHolds)
{
    AppendToFile("S.vxcs",
                 "  <Implementation Name=\"StoreOnly::CV\" PrimaryGUID=\"{B1000000-0000-0000-0000-000000000030}\" "
                 "ClassViewName=\"StoreOnly\" CompositeName=\"CV\" MultiMap=\"0\" Read=\"0\" Write=\"0\">\n"
                 "    <ClassViewMapping From=\"Tag\" To=\"x\"/>\n  </Implementation>\n",
                 "</VXClassStore>");
    Load();
    ASSERT_EQ(Text(Binding(L"StoreOnly::CV")->GetMappedCompositeAttribute(L"Tag")), L"x");
    ASSERT_TRUE(Composite(L"CV").DeleteAttribute(Composite(L"CV").FindAttribute(L"x")));
    EXPECT_EQ(Binding(L"StoreOnly::CV")->GetMappedCompositeAttribute(L"Tag"), nullptr);
    const std::string root = SavedBytes(Root());
    EXPECT_TRUE(Holds(root, "<Implementation Name=\"StoreOnly::CV\" ReferenceGUID=\"{B1000000-0000-0000-0000-"
                            "000000000030}\">"))
        << root;
    EXPECT_TRUE(Holds(root, "<ClassViewMapping From=\"Tag\" To=\"\"/>")) << root;
}

constexpr wchar_t kMappedBy[] = L"The Composite Attribute is mapped by Class View attribute ";

// S maps Flow to Rate, and R's extension adds Kind, walked first.
TEST_F(CompositeViewBindings, AttributeUsagesListTheClassViewAttributesMappedToIt)
{
    Load();
    CUsageInfo usages;
    Composite(L"PumpCV").FindAttribute(L"Rate")->FindUsages(usages);
    ASSERT_EQ(usages.GetCount(), 2u);
    EXPECT_EQ(usages.GetAt(0).text, std::wstring(kMappedBy) + L"Datasheet::Kind");
    EXPECT_EQ(usages.GetAt(0).name, L"Kind");
    EXPECT_EQ(usages.GetAt(0).location, (CLocationObject{ItemClassViewAttribute, L"Datasheet", L"Kind", 9}));
    EXPECT_EQ(usages.GetAt(0).kind, ItemClassViewAttribute);
    EXPECT_EQ(usages.GetAt(1).text, std::wstring(kMappedBy) + L"Datasheet::Flow");
}

TEST_F(CompositeViewBindings, ANodeViewAttributeShowsWithItsPathBelowTheTopView)
{
    ExtendNodeBinding("    <ClassViewMapping From=\"SubNode\" To=\"X\"/>\n");
    Load();
    EXPECT_EQ(MappingUsageTexts(L"CV", L"x"),
              (std::vector<std::wstring>{std::wstring(kMappedBy) + L"Top::Node.SubNode", std::wstring(kMappedBy) + L"V::r1"}));
}

// Within one definition the first mapping from a name decides; the reader
// keeps one mapping per name, so the second is added in memory.
TEST_F(CompositeViewBindings, AMappingThatNoLongerDecidesIsNoUsage)
{
    ExtendNodeBinding("    <ClassViewMapping From=\"SubNode\" To=\"Other\"/>\n");
    Load();
    COMClassViewBinding* extension = Binding(L"{F1E30000-0000-0000-0000-000000000021}::CV")->GetDefinitions().back();
    ASSERT_EQ(extension->Library, &Root());
    // The earlier of two mappings of one name does not decide.
    extension->Mappings.insert(extension->Mappings.begin(), std::make_unique<COMClassViewMapping>(L"SubNode", L"x"));
    EXPECT_EQ(MappingUsageTexts(L"CV", L"x"), (std::vector<std::wstring>{std::wstring(kMappedBy) + L"V::r1"}));
}

} // namespace
