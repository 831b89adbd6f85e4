#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "classstore/cstestsupport.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/csquantitytype.h"

#include <gtest/gtest.h>

#include <memory>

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
        CCSQuantityType length(&store);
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
    pump.SetWrapper(ComPtr<ivxCSItem>(first.Get()));
    EXPECT_TRUE(first->IsConnected());
    pump.SetWrapper(ComPtr<ivxCSItem>(second.Get()));
    EXPECT_FALSE(first->IsConnected());
    EXPECT_EQ(first->References(), 1u);
    EXPECT_EQ(pump.GetWrapper(), second.Get());
}

} // namespace
