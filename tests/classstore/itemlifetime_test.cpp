/*
 * Checks how long a store's items live and what goes with them: the wrappers clients hold, the
 * units of a quantity type, and the library definitions an item is combined from. A wrapper counts
 * its references, so a client's pointer can outlive the item; the tests then read the wrapper's
 * connection and count. Where an inner block ends an item's life, whatever must survive it is
 * declared outside that block. The last two tests follow the name and GUID that items take from
 * their definitions.
 */
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "classstore/cstestsupport.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/csquantitytype.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vx::com::ComPtr;
using vxtest::FakeWrapper;
using vxtest::Named;
using vxtest::TestGuid;

TEST(ItemLifetime, DestroyingAnItemDisconnectsTheWrapperThatAClientStillHolds)
{
    const ComPtr<FakeWrapper> client = vx::com::MakeRef<FakeWrapper>();
    {
        CVXClassStore store;
        CCSClass& pump = store.FindOrCreateItem<CCSClass>(L"Pump");
        // The temporary pointer is gone after this statement, so the count of 2 is the client's
        // reference plus the one the item keeps.
        pump.SetWrapper(ComPtr<ivxCSItem>(client.Get()));
        EXPECT_EQ(client->References(), 2u);
        EXPECT_TRUE(client->IsConnected());
    }
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(client->References(), 1u);
}

TEST(ItemLifetime, DestroyingAQuantityTypeDestroysItsUnitsAndLeavesTheDefinitions)
{
    const ComPtr<FakeWrapper> client = vx::com::MakeRef<FakeWrapper>();
    CVXClassStore store;
    COMQuantityType& definition = Named(store.GetRootLibrary()->AddQuantityType(), L"Length", TestGuid(1));
    Named(definition.AddUOM(), L"m", TestGuid(2));
    {
        // Built on the stack instead of in the store's index, so the closing brace destroys the
        // quantity type while the store and its root library live on.
        CCSQuantityType length(&store);
        // Taking in the definition also makes an item for its one unit, m, which is why the
        // wrapper can be set on a unit below.
        length.AddDefinition(definition);
        ASSERT_EQ(length.GetOwnUOMs().size(), 1u);
        length.GetOwnUOMs().front()->SetWrapper(ComPtr<ivxCSItem>(client.Get()));
    }
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(client->References(), 1u);
    ASSERT_EQ(store.GetRootLibrary()->QuantityTypes.size(), 1u);
    EXPECT_EQ(store.GetRootLibrary()->QuantityTypes.front()->UOMs.front()->Name.view(), L"m");
}

TEST(ItemLifetime, DestroyingAClassViewLeavesItsBindingsAlive)
{
    const ComPtr<FakeWrapper> client = vx::com::MakeRef<FakeWrapper>();
    CVXClassStore store;
    CCSClassViewBinding& binding = store.FindOrCreateItem<CCSClassViewBinding>(L"V::C");
    binding.SetWrapper(ComPtr<ivxCSItem>(client.Get()));
    {
        // The view only refers to the binding, which the store's index owns; the lookup by v::c
        // afterwards also shows that names match without regard to case.
        CCSClassView view(&store);
        EXPECT_TRUE(view.AddBinding(&binding));
    }
    EXPECT_TRUE(client->IsConnected());
    EXPECT_EQ(store.FindItem<CCSClassViewBinding>(L"v::c"), &binding);
}

TEST(ItemLifetime, AnotherWrapperReplacesTheFirstAndDisconnectsIt)
{
    const ComPtr<FakeWrapper> first = vx::com::MakeRef<FakeWrapper>();
    const ComPtr<FakeWrapper> second = vx::com::MakeRef<FakeWrapper>();
    CVXClassStore store;
    CCSClass& pump = store.FindOrCreateItem<CCSClass>(L"Pump");
    pump.SetWrapper(ComPtr<ivxCSItem>(first.Get()));
    // Setting the wrapper already held must neither disconnect it nor leave an extra reference, or
    // the count of 1 at the end would fail.
    pump.SetWrapper(ComPtr<ivxCSItem>(first.Get()));
    EXPECT_TRUE(first->IsConnected());
    pump.SetWrapper(ComPtr<ivxCSItem>(second.Get()));
    EXPECT_FALSE(first->IsConnected());
    EXPECT_EQ(first->References(), 1u);
    EXPECT_EQ(pump.GetWrapper(), second.Get());
}

TEST(ItemDefinitions, TheFirstDefinitionGivesNameAndGuidAndRemovalForgetsOnlyTheOneGiven)
{
    CVXClassStore store;
    COMVXClassLibrary& root = *store.GetRootLibrary();
    CCSClass& pump = store.FindOrCreateItem<CCSClass>(L"Pump");
    COMClass& extension = Named(root.AddClass(), L"PUMP", {}, TestGuid(4));
    COMClass& primary = Named(root.AddClass(), L"Pump", TestGuid(3));
    pump.AddDefinition(extension);
    pump.AddDefinition(primary);
    // The extension was added first, so it gives the name PUMP and GUID 4, although the primary
    // definition is the second one, with GUID 3.
    EXPECT_EQ(std::wstring(pump.GetName()), L"PUMP");
    EXPECT_EQ(pump.GetGUID(), TestGuid(4));
    EXPECT_EQ(pump.GetPrimaryDefinition(), &primary);

    EXPECT_TRUE(pump.RemoveDefinition(&primary));
    EXPECT_FALSE(pump.RemoveDefinition(&primary));
    EXPECT_EQ(pump.GetDefinitions().ToVector(), std::vector<COMClass*>{&extension});
    // The extension that remains does not move up to primary, and the root library still holds
    // both classes, since removal only makes the item forget one.
    EXPECT_EQ(pump.GetPrimaryDefinition(), nullptr);
    EXPECT_EQ(root.Classes.size(), 2u);
}

TEST(ItemDefinitions, ARoleAttributeAnswersTheNameOfItsRole)
{
    CVXClassStore store;
    CCSAssociation& owns = store.FindOrCreateItem<CCSAssociation>(L"Owns");
    COMAssociation& definition = Named(store.GetRootLibrary()->AddAssociation(), L"Owns", TestGuid(5));
    definition.Roles[1].Name.Assign(L"Owner");
    owns.AddDefinition(definition);
    const CCSClassAttribute role(&owns, 1);
    EXPECT_TRUE(role.IsRoleAttribute());
    EXPECT_EQ(role.GetAssociation(), &owns);
    EXPECT_EQ(role.GetRoleIndex(), 1);
    EXPECT_EQ(std::wstring(role.GetName()), L"Owner");
    EXPECT_EQ(role.GetClassStore(), &store);
    EXPECT_EQ(role.GetOwnerClass(), nullptr);
    // The name is read through the association's definition at each call, so a role renamed there
    // shows at once in an attribute built earlier.
    definition.Roles[1].Name.Assign(L"Holder");
    EXPECT_EQ(std::wstring(role.GetName()), L"Holder");
    EXPECT_FALSE(CCSClassAttribute(&store.FindOrCreateItem<CCSClass>(L"Pump")).IsRoleAttribute());
}

} // namespace
