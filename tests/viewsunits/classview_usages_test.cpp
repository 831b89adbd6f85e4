#include "classview_checkfixture.h"

#include "globalinclude/usageinfo.h"
#include "platform/format.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::wstring>;

constexpr std::int32_t kClassViewAttributeKind = 16;

// A usage as text: kind, entry name, location and text.
std::wstring UsageText(const CUsageEntry& entry)
{
    return vx::Format(L"%d [%ls] {%d,%ls,%ls,%d} %ls", entry.kind, entry.name, entry.location.kind,
                      entry.location.constructName, entry.location.subName, entry.location.index, entry.text);
}

// The usages at class view attributes; the other kinds answer for themselves.
Lines ClassViewAttributeUsages(const CUsageInfo& usages)
{
    Lines lines;
    for (const CUsageEntry& entry : usages.GetEntries()) {
        if (entry.kind == kClassViewAttributeKind) lines.push_back(UsageText(entry));
    }
    return lines;
}

Lines AllUsages(const CUsageInfo& usages)
{
    Lines lines;
    for (const CUsageEntry& entry : usages.GetEntries()) lines.push_back(UsageText(entry));
    return lines;
}

using ClassViewUsages = vxtest::ClassViewCheckTest;

// Faults.okView names Target; the node attribute Back of the hidden view
// below Top names it in another case and shows under Top.
TEST_F(ClassViewUsages, AViewIsUsedByEveryAttributeNamingIt)
{
    CUsageInfo usages;
    View(L"Target").FindUsages(usages);
    const Lines expected{
        L"16 [okView] {16,Faults,okView,4} The Class View is used in Faults",
        L"16 [Back] {16,Top,Node.Back,4} The Class View is used in Top",
    };
    EXPECT_EQ(AllUsages(usages), expected);
}

// A hidden view is named by its node attribute, shown under the public view.
TEST_F(ClassViewUsages, AHiddenViewIsUsedByItsNodeAttribute)
{
    CUsageInfo usages;
    View(L"{C4EC0000-0000-0000-0000-000000000022}").FindUsages(usages);
    const Lines expected{L"16 [SubNode] {16,Top,Node.SubNode,4} The Class View is used in Top"};
    EXPECT_EQ(AllUsages(usages), expected);
}

TEST_F(ClassViewUsages, AnEnumerationIsUsedUnderThePublicViewAndTheNodePath)
{
    CUsageInfo usages;
    store.FindItem<CCSEnumeration>(L"Finish")->FindUsages(usages);
    const Lines expected{L"16 [Leaf] {16,Top,Node.SubNode.Leaf,4} The Enumeration is used as the type of Class "
                         L"View attribute Top::Node.SubNode.Leaf"};
    EXPECT_EQ(ClassViewAttributeUsages(usages), expected);
}

// StoreOnly lies in the class store only and is still listed; Sheet's flow
// names the quantity type in its extension and its primary and is listed once.
TEST_F(ClassViewUsages, AQuantityTypeIsUsedOncePerAttribute)
{
    CCSClassViewAttribute& flow = Attribute(L"Sheet", L"flow");
    ASSERT_EQ(flow.SetQuantityType(L"Diameter"), EditResult::Written);
    ASSERT_EQ(flow.GetDefinitions().size(), 2u);
    flow.GetPrimaryDefinition()->QuantityType.Assign(L"diameter");
    CUsageInfo usages;
    store.FindQuantityType(L"Diameter")->FindUsages(usages);
    const Lines expected{
        L"16 [dia] {16,Links,dia,6} The Quantity Type is used as the type of Class View attribute Links::dia",
        L"16 [flow] {16,Sheet,flow,6} The Quantity Type is used as the type of Class View attribute Sheet::flow",
        L"16 [_bad] {16,StoreOnly,_bad,6} The Quantity Type is used as the type of Class View attribute "
        L"StoreOnly::_bad",
        L"16 [Depth] {16,Top,Node.SubNode.Depth,6} The Quantity Type is used as the type of Class View attribute "
        L"Top::Node.SubNode.Depth",
    };
    EXPECT_EQ(ClassViewAttributeUsages(usages), expected);
}

// The view passes the question to its own attributes only.
TEST_F(ClassViewUsages, AViewAsksItsOwnAttributesForTypeUsages)
{
    CUsageInfo enumerations;
    View(L"Faults").FindEnumerationUsages(L"GRADE", enumerations);
    View(L"Top").FindEnumerationUsages(L"Finish", enumerations);
    const Lines expected{L"16 [okEnum] {16,Faults,okEnum,4} The Enumeration is used as the type of Class View "
                         L"attribute Faults::okEnum"};
    EXPECT_EQ(AllUsages(enumerations), expected);
    CUsageInfo quantityTypes;
    View(L"Links").FindQuantityTypeUsages(L"length", quantityTypes);
    const Lines expectedQuantityTypes{
        L"16 [len] {16,Links,len,6} The Quantity Type is used as the type of Class View attribute Links::len"};
    EXPECT_EQ(AllUsages(quantityTypes), expectedQuantityTypes);
}

// The attribute's own usages are the composite attributes it is mapped to.
TEST_F(ClassViewUsages, AnAttributeIsUsedWhereItIsMapped)
{
    CUsageInfo usages;
    Attribute(L"Links", L"len").FindUsages(usages);
    Attribute(L"Faults", L"plain").FindUsages(usages);
    const Lines expected{L"15 [cReal] {15,CV,cReal,0} The Class View Attribute is mapped to Composite Attribute "
                         L"CV::cReal"};
    EXPECT_EQ(AllUsages(usages), expected);
}

} // namespace
