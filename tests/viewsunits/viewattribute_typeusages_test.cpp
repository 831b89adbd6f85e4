/*
 * Checks which entries attributes add to a CUsageInfo when asked whether an enumeration or
 * quantity type name is their type. Each test loads a fixture, overwrites a type name on one
 * definition, runs the query and compares the collected entries as whole rows of text, name and
 * location. The queries append to the CUsageInfo they are given, so a shared one gathers rows in
 * call order, and the names match without regard to case.
 */
#include "classview_fixture.h"
#include "compositeview_fixture.h"

#include "globalinclude/usageinfo.h"
#include "viewsunits/csclassviewattribute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Row {
    std::wstring text;
    std::wstring name;
    CLocationObject location;
    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> Rows(const CUsageInfo& usages)
{
    std::vector<Row> rows;
    for (const CUsageEntry& entry : usages.GetEntries()) rows.push_back(Row{entry.text, entry.name, entry.location});
    return rows;
}

constexpr wchar_t kLeafView[] = L"{F1E30000-0000-0000-0000-000000000022}";

using ClassViewTypeUsages = vxtest::ClassViewSetTest;

// An attribute of a hidden node view is shown under its public view, with the
// path of node attributes down to it.
TEST_F(ClassViewTypeUsages, AnEnumerationUsageNamesThePublicViewAndTheNodePath)
{
    Load();
    // Gives the hidden leaf the same enumeration as b2, so that both attributes of the loop below
    // match.
    Attribute(kLeafView, L"Leaf").GetPrimaryDefinition()->EnumName.Assign(L"Finish");
    CUsageInfo usages;
    for (const auto& [view, attribute] : {std::pair{L"V", L"b2"}, std::pair{kLeafView, L"Leaf"}}) {
        Attribute(view, attribute).FindEnumerationUsages(L"FINISH", usages);
    }
    // Asked with the exact spelling, b1 still adds no row, so a query by name does not report
    // every attribute.
    Attribute(L"V", L"b1").FindEnumerationUsages(L"Finish", usages);
    EXPECT_EQ(Rows(usages),
              (std::vector<Row>{
                  {L"The Enumeration is used as the type of Class View attribute V::b2", L"b2",
                   {ItemClassViewAttribute, L"V", L"b2", 4}},
                  {L"The Enumeration is used as the type of Class View attribute Top::Node.SubNode.Leaf", L"Leaf",
                   {ItemClassViewAttribute, L"Top", L"Node.SubNode.Leaf", 4}},
              }));
}

// The root's extension of Flow may give the effective quantity type; the
// rename corrects it, so the usage query finds it too.
TEST_F(ClassViewTypeUsages, AQuantityTypeNamedByAnyDefinitionIsAUsage)
{
    Load();
    CCSClassViewAttribute& flow = Attribute(L"Datasheet", L"Flow");
    ASSERT_EQ(flow.GetDefinitions().size(), 2u);
    // The last of the two definitions is the extension, so from here on the definitions name
    // different types.
    flow.GetDefinitions().back()->QuantityType.Assign(L"Rate");
    const Row expected{L"The Quantity Type is used as the type of Class View attribute Datasheet::Flow", L"Flow",
                       {ItemClassViewAttribute, L"Datasheet", L"Flow", 6}};
    // Each name gets its own CUsageInfo, so each must yield exactly one row by itself.
    for (const wchar_t* name : {L"rate", L"VolumeFlow"}) {
        CUsageInfo usages;
        flow.FindQuantityTypeUsages(name, usages);
        EXPECT_EQ(Rows(usages), std::vector<Row>{expected});
    }
    CUsageInfo none;
    flow.FindQuantityTypeUsages(L"Length", none);
    EXPECT_EQ(none.GetCount(), 0u);
}

using CompositeTypeUsages = vxtest::CompositeStoreTest;

TEST_F(CompositeTypeUsages, AQuantityTypeNamedByAnExtensionIsAUsage)
{
    Load();
    CCSCompositeViewAttribute& b1 = Attribute(L"V", L"b1");
    ASSERT_EQ(b1.GetDefinitions().size(), 2u);
    b1.GetDefinitions().back()->QuantityType.Assign(L"Span");
    CUsageInfo usages;
    // Asked of the whole view, the query must report b1 and no other attribute.
    View(L"V").FindQuantityTypeUsages(L"SPAN", usages);
    EXPECT_EQ(Rows(usages), (std::vector<Row>{{L"The Quantity Type is used as the type of attribute V::b1", L"b1",
                                               {ItemCompositeViewAttribute, L"V", L"b1", 4}}}));
}

} // namespace
