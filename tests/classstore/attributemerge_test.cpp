#include "classstore/attributemerge.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/cstestsupport.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::ItemNames;
using vxtest::Named;
using vxtest::StoreLibraries;
using vxtest::TestGuid;
using vxtest::Text;

// Base.vxci defines Pump with b1 and b2; the root library extends Pump with a
// new attribute r1 and extends b2.
class AttributeMerge : public ::testing::Test {
protected:
    AttributeMerge() : capture(LogSeverity::Progress), libraries(store)
    {
        base = &libraries.Add({L"Base", 1});
        COMClass& primary = Named(base->AddClass(), L"Pump", TestGuid(1));
        Named(primary.AddAttribute(), L"b1", TestGuid(11));
        Named(primary.AddAttribute(), L"b2", TestGuid(12));
        COMClass& extension = Named(libraries.Root().AddClass(), L"Pump", {}, TestGuid(1));
        Named(extension.AddAttribute(), L"r1", TestGuid(21));
        Named(extension.AddAttribute(), L"b2", {}, TestGuid(12)).DisplayName.Assign(L"Second");
    }

    // As the combine does: the lowest precedence first, the root library last.
    CCSClass& Combine()
    {
        CCSClass& pump = store.FindOrCreateItem<CCSClass>(L"Pump");
        pump.ClearDefinitions();
        for (const auto& attribute : pump.GetOwnAttributes()) attribute->ClearDefinitions();
        pump.AddDefinition(*base->Classes.front());
        pump.AddDefinition(*libraries.Root().Classes.front());
        return pump;
    }

    vxtest::ScopedModuleCapture capture;
    CVXClassStore store;
    StoreLibraries libraries;
    COMVXClassLibrary* base = nullptr;
};

TEST_F(AttributeMerge, TheRootLibraryAttributesComeFirstAndExtensionsKeepThePlace)
{
    CCSClass& pump = Combine();
    EXPECT_EQ(ItemNames(pump.GetOwnAttributes()), (std::vector<std::wstring>{L"r1", L"b1", L"b2"}));
    const CCSClassAttribute& b2 = *pump.GetOwnAttributes()[2];
    ASSERT_EQ(b2.GetDefinitions().size(), 2u);
    EXPECT_EQ(Text(b2.GetDisplayName()), L"Second");
    EXPECT_EQ(b2.GetGUID(), TestGuid(12));
    EXPECT_EQ(b2.GetOwnerClass(), &pump);
    EXPECT_TRUE(capture.pane.lines.empty());
    EXPECT_FALSE(libraries.Root().IsModified());
}

TEST_F(AttributeMerge, ASecondCombineKeepsTheSameItemsInTheSameOrder)
{
    CCSClass& pump = Combine();
    std::vector<const CCSClassAttribute*> first;
    for (const auto& attribute : pump.GetOwnAttributes()) first.push_back(attribute.get());
    Combine();
    ASSERT_EQ(pump.GetOwnAttributes().size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(pump.GetOwnAttributes()[i].get(), first[i]) << i;
    EXPECT_EQ(pump.GetOwnAttributes()[2]->GetDefinitions().size(), 2u);
}

TEST_F(AttributeMerge, AnExtensionWhoseAttributeIsGoneIsDeletedFromItsLibrary)
{
    Named(libraries.Root().Classes.front()->AddAttribute(), L"x", {}, TestGuid(99));
    CCSClass& pump = Combine();
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text,
              L"Attribute extension Pump::x is being deleted the original attribute no longer exists\n");
    EXPECT_EQ(libraries.Root().Classes.front()->Attributes.size(), 2u);
    EXPECT_TRUE(libraries.Root().IsModified());
    EXPECT_EQ(ItemNames(pump.GetOwnAttributes()), (std::vector<std::wstring>{L"r1", L"b1", L"b2"}));
}

TEST_F(AttributeMerge, AnOrphanedExtensionIsKeptWhileAnIncludeIsMissing)
{
    Named(libraries.Root().Classes.front()->AddAttribute(), L"x", {}, TestGuid(99));
    store.SetKeepOrphanedDefinitions(true);
    Combine();
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text,
              L"Attribute extension Pump::x is kept, its original attribute may lie in a library that did not load\n");
    EXPECT_EQ(libraries.Root().Classes.front()->Attributes.size(), 3u);
    EXPECT_FALSE(libraries.Root().IsModified());
}

TEST_F(AttributeMerge, PrimariesWithoutAGuidNeverCollapseIntoOneItem)
{
    COMClass& tank = Named(libraries.Root().AddClass(), L"Tank", TestGuid(2));
    Named(tank.AddAttribute(), L"Volume", {});
    Named(tank.AddAttribute(), L"Height", {});
    CCSClass& item = store.FindOrCreateItem<CCSClass>(L"Tank");
    item.AddDefinition(tank);
    EXPECT_EQ(ItemNames(item.GetOwnAttributes()), (std::vector<std::wstring>{L"Volume", L"Height"}));
}

TEST_F(AttributeMerge, AnObjectPrimaryIsMadeCaseFixedAndNotCloneFixed)
{
    COMAttribute& reference = Named(base->Classes.front()->AddAttribute(), L"Motor", TestGuid(13));
    reference.Type = AttributeTypeObject;
    COMAttribute& extension = Named(libraries.Root().Classes.front()->AddAttribute(), L"Motor", {}, TestGuid(13));
    extension.Type = AttributeTypeObject;
    Combine();
    EXPECT_EQ(reference.CaseFixed, TriStateTrue);
    EXPECT_EQ(reference.CloneFixed, TriStateFalse);
    EXPECT_EQ(extension.CaseFixed, TriStateNotSet);
    EXPECT_FALSE(base->IsModified());
}

} // namespace
