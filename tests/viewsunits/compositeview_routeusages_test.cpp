/*
 * Checks which attributes of the composite view PumpView are reported when their routes pass
 * through a given class attribute or association. The table asks the view itself, with or without
 * a text filter, and compares the usage texts in order. The other tests start from a single
 * composite attribute, from the class attribute and its automation object, and from the
 * association, and expect the same kind of entries in a CUsageInfo.
 */
#include "route_fixture.h"

#include "classstore/csassociation.h"
#include "classstore/ibxrclassattribute.h"
#include "globalinclude/usageinfo.h"
#include "support/dispatchcall.h"
#include "support/threaderror.h"
#include "viewsunits/cscompositeview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A row names the class attribute to search for and the texts expected, in the order reported. X
// of Motor is asked for three times: the filter X and no filter give the same two usages, while
// the filter Nothing gives none, because no route contains that text.
struct RouteUsageCase {
    const char* label;
    const wchar_t* className;
    const wchar_t* attributeName;
    // The name given to the text filter; null asks without one.
    const wchar_t* filter;
    std::vector<std::wstring> texts;
};

class CompositeRouteUsageEntry : public vxtest::RouteStoreTest {};
class CompositeRouteUsages : public vxtest::RouteStoreTest, public ::testing::WithParamInterface<RouteUsageCase> {};

constexpr wchar_t kAttributePrefix[] = L"The Attribute is used as part of the route of Composite View attribute ";
// Used when the class attribute is a role: the row for Drivers of Pump expects the association to
// be named and not the attribute.
constexpr wchar_t kAssociationPrefix[] = L"The Association is used as part of the route of Composite View attribute ";

// The middle part is made a std::wstring because two character arrays cannot be joined with a
// plus.
std::wstring AttributeUsage(const wchar_t* name) { return kAttributePrefix + std::wstring(L"PumpView::") + name; }
std::wstring AssociationUsage(const wchar_t* name) { return kAssociationPrefix + std::wstring(L"PumpView::") + name; }

TEST_P(CompositeRouteUsages, ListsTheAttributesWhoseRoutesReachIt)
{
    const RouteUsageCase& c = GetParam();
    const CCSClassAttribute* attribute = Class(c.className).FindAttribute(c.attributeName, false);
    ASSERT_NE(attribute, nullptr);
    CUsageInfo usages;
    store.FindItem<CCSCompositeView>(L"PumpView")->FindRouteUsages(*attribute, c.filter, usages);
    std::vector<std::wstring> texts;
    for (const CUsageEntry& entry : usages.GetEntries()) texts.push_back(entry.text);
    EXPECT_EQ(texts, c.texts);
    // One route of the view does not parse. The search must pass over it without leaving an error
    // on the thread.
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"(none)");
}

// Service also stands in the conditions of GasSize, NoOption and WaterSize,
// which pass through Nozzles only; Unclosed does not parse.
INSTANTIATE_TEST_SUITE_P(
    Routes, CompositeRouteUsages,
    ::testing::Values(
        RouteUsageCase{"OwnAttribute", L"Motor", L"X", L"X", {AttributeUsage(L"DriverName"), AttributeUsage(L"_Hidden")}},
        RouteUsageCase{"WithoutFilter", L"Motor", L"X", nullptr,
                       {AttributeUsage(L"DriverName"), AttributeUsage(L"_Hidden")}},
        RouteUsageCase{"FilterSparesTheParse", L"Motor", L"X", L"Nothing", {}},
        RouteUsageCase{"Role", L"Pump", L"Drivers", L"Drivers",
                       {AssociationUsage(L"DriverName"), AssociationUsage(L"AllDrivers")}},
        RouteUsageCase{"NameOnlyInConditions", L"Nozzle", L"Service", L"Service",
                       {AttributeUsage(L"Service"), AttributeUsage(L"ServicePhase")}},
        RouteUsageCase{"FirstStep", L"Pump", L"Motor", L"Motor", {AttributeUsage(L"Motors"), AttributeUsage(L"_Hidden")}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CompositeRouteUsageEntry, PointsAtTheRouteColumnOfTheAttribute)
{
    const CCSClassAttribute* attribute = Class(L"Motor").FindAttribute(L"X", false);
    ASSERT_NE(attribute, nullptr);
    CUsageInfo usages;
    // Asks one attribute directly, without a filter, and passes Pump as the class from which its
    // route starts.
    store.FindItem<CCSCompositeView>(L"PumpView")->FindAttribute(L"DriverName")->AddRouteUsage(*attribute, nullptr,
                                                                                                usages, &Class(L"Pump"));
    // Asserted because the entry at index 0 is read next.
    ASSERT_EQ(usages.GetCount(), 1u);
    const CUsageEntry& entry = usages.GetAt(0);
    // The 5 is the column of the location, so a client can go straight to the route.
    EXPECT_EQ(entry.location, (CLocationObject{ItemCompositeViewAttribute, L"PumpView", L"DriverName", 5}));
    EXPECT_EQ(entry.name, L"DriverName");
    EXPECT_EQ(entry.kind, ItemCompositeViewAttribute);
}

// The class attribute asks every composite view; its automation object hands
// the same usages out as records.
TEST_F(CompositeRouteUsageEntry, TheClassAttributeCollectsTheUsagesOfEveryView)
{
    CCSClassAttribute* attribute = Class(L"Motor").FindAttribute(L"X", false);
    ASSERT_NE(attribute, nullptr);
    CUsageInfo usages;
    attribute->FindRouteUsages(usages);
    std::vector<std::wstring> texts;
    for (const CUsageEntry& entry : usages.GetEntries()) texts.push_back(entry.text);
    EXPECT_EQ(texts, (std::vector<std::wstring>{AttributeUsage(L"DriverName"), AttributeUsage(L"_Hidden")}));

    IBXRClassAttribute* wrapper = nullptr;
    ASSERT_EQ(attribute->GetInterface(&wrapper), S_OK);
    // GetInterface hands over a reference. Adopt takes it without adding another, so it is
    // released once when held goes out of scope.
    const auto held = vx::com::ComPtr<IBXRClassAttribute>::Adopt(wrapper);
    const vxtest::DispatchReply reply = vxtest::CallMethod(*held, L"AttributeUsage");
    EXPECT_EQ(reply.hr, S_OK);
    const vx::com::SafeArray* records = reply.result.array();
    ASSERT_NE(records, nullptr);
    vx::com::SafeArrayBound bound;
    // The array has one dimension that counts from 1, so the two records are at indexes 1 and 2.
    ASSERT_EQ(records->GetBound(1, bound), S_OK);
    EXPECT_EQ(bound.count, 2u);
    EXPECT_EQ(bound.lowerBound, 1);
}

// Pump shows the Drivers role, whose routes the view takes; Motor shows
// DrivenPump, which no route passes.
TEST_F(CompositeRouteUsageEntry, TheAssociationCollectsTheUsagesOfBothRoleAttributes)
{
    CUsageInfo usages;
    store.FindItem<CCSAssociation>(L"PumpDriver")->FindRouteUsages(usages);
    std::vector<std::wstring> texts;
    for (const CUsageEntry& entry : usages.GetEntries()) texts.push_back(entry.text);
    // The same two texts as in the Role row above, now reached from the association instead of
    // from Pump's attribute.
    EXPECT_EQ(texts, (std::vector<std::wstring>{AssociationUsage(L"DriverName"), AssociationUsage(L"AllDrivers")}));
}

} // namespace
