#include "classstore/itemhandle.h"

#include "classstore/allitemkinds.h"
#include "classstore/cstestsupport.h"
#include "classstore/loadfixture.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csuom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::RecordingStoreHost;

// Holds an item the way a view does: by its handle, plus what it showed of it.
struct FakeItemView {
    ItemHandle handle;
    std::wstring shown;
    bool told = false;
    // Whether the store still gave the object while the view was told.
    bool resolvedWhenTold = true;
};

// The plant set loaded, with a recording host installed once the load is over.
class PlantHandles : public vxtest::FixtureStoreTest {
protected:
    PlantHandles() : FixtureStoreTest("plant")
    {
        EXPECT_EQ(store.LoadRootLibrary(set.WideFile("Project/Plant.vxcl")).GetRootResult(), S_OK);
        store.SetClassStoreHost(&host);
    }
    ~PlantHandles() override { store.SetClassStoreHost(nullptr); }

    COMVXClassLibrary* Library(const wchar_t* fileName) { return store.FindIncludedLibrary(fileName); }

    template <class T>
    T& Item(const wchar_t* name)
    {
        T* item = store.FindItem<T>(name);
        EXPECT_NE(item, nullptr) << vxtest::Text(name);
        return *item;
    }

    FakeItemView ViewOf(const CCSBase& item)
    {
        return {store.HandleOf(item), std::wstring(item.GetName()), false, true};
    }

    // The views are told through the host, as the document forwards the notice.
    void Watch(std::vector<FakeItemView*> views)
    {
        host.onRemoved = [this, views](const ItemHandle& gone) {
            for (FakeItemView* view : views) {
                if (!(view->handle == gone)) continue;
                view->told = true;
                view->resolvedWhenTold = static_cast<bool>(store.Resolve(gone));
            }
        };
    }

    std::vector<ItemHandle> RemovedHandles() const
    {
        std::vector<ItemHandle> handles;
        for (const auto& removed : host.removed) handles.push_back(removed.item);
        return handles;
    }

    RecordingStoreHost host;
};

// Every kind that a store holds gives a handle of its kind that leads back to
// the same object; libraries resolve to the library, items to the item.
TEST_F(PlantHandles, EveryKindResolvesToItsObject)
{
    CCSClass& pump = Item<CCSClass>(L"Pump");
    CCSClassView& datasheet = Item<CCSClassView>(L"PumpDatasheet");
    CCSCompositeView& composite = Item<CCSCompositeView>(L"PumpComposite");
    CCSQuantityType& length = Item<CCSQuantityType>(L"Length");
    std::vector<CCSClassViewAttribute*> viewAttributes;
    datasheet.GetAttributes(viewAttributes);
    std::vector<CCSCompositeViewAttribute*> compositeAttributes;
    composite.GetAttributes(compositeAttributes);
    ASSERT_FALSE(pump.GetOwnAttributes().empty());
    ASSERT_FALSE(viewAttributes.empty());
    ASSERT_FALSE(compositeAttributes.empty());
    ASSERT_FALSE(length.GetOwnUOMs().empty());
    ASSERT_FALSE(store.Index<CCSClassViewBinding>().empty());

    const std::vector<CCSBase*> items = {&pump,
                                         pump.GetOwnAttributes().front().get(),
                                         &Item<CCSAssociation>(L"PumpDrivenBy"),
                                         &Item<CCSEnumeration>(L"Colour"),
                                         &composite,
                                         &datasheet,
                                         store.Index<CCSClassViewBinding>()[0].item.get(),
                                         compositeAttributes.front(),
                                         viewAttributes.front(),
                                         length.GetOwnUOMs().front().get(),
                                         &length,
                                         &Item<CCSUnitSet>(L"Site")};
    for (CCSBase* item : items) {
        const ItemHandle handle = store.HandleOf(*item);
        EXPECT_EQ(handle.kind, item->GetType());
        EXPECT_EQ(store.Resolve(handle).item, item) << vxtest::Text(item->GetName());
        EXPECT_EQ(store.Resolve(handle).library, nullptr);
    }
    for (const auto& library : store.GetLibraries()) {
        const LiveItem live = store.Resolve(store.HandleOf(*library));
        EXPECT_EQ(live.library, library.get());
        EXPECT_EQ(live.item, nullptr);
    }
}

// A handle names its object only in its own store and with its own kind.
TEST_F(PlantHandles, ForeignWrongKindAndNullHandlesResolveToNothing)
{
    CVXClassStore other;
    const ItemHandle pump = store.HandleOf(Item<CCSClass>(L"Pump"));
    const ItemHandle root = store.HandleOf(*store.GetRootLibrary());
    struct Case {
        const char* name;
        ItemHandle handle;
    };
    const Case cases[] = {
        {"other store's root", other.HandleOf(*other.GetRootLibrary())},
        {"this item under the other store's id", {other.GetStoreId(), ItemClass, pump.itemId}},
        {"other store's root under this store's id", {store.GetStoreId(), ItemLibrary, other.HandleOf(*other.GetRootLibrary()).itemId}},
        {"class id as an enumeration", {pump.storeId, ItemEnumeration, pump.itemId}},
        {"class id as a library", {pump.storeId, ItemLibrary, pump.itemId}},
        {"library id as a class", {root.storeId, ItemClass, root.itemId}},
        {"class id as a folder", {pump.storeId, ItemClassFolder, pump.itemId}},
        {"null handle", {}},
        {"null item of this store", {store.GetStoreId(), ItemClass, 0}},
    };
    for (const Case& run : cases) EXPECT_FALSE(store.Resolve(run.handle)) << run.name;
    EXPECT_NE(store.GetStoreId(), other.GetStoreId());
}

// The view of a deleted class, and those of its attributes, are told while the
// class still exists but no longer resolves; afterwards nothing resolves it.
TEST_F(PlantHandles, DeletedClassTellsItsViewsBeforeItGoes)
{
    CCSClass& pump = Item<CCSClass>(L"Pump");
    ASSERT_GE(pump.GetOwnAttributes().size(), 3u);
    FakeItemView classView = ViewOf(pump);
    FakeItemView attributeView = ViewOf(*pump.GetOwnAttributes()[1]);
    FakeItemView pipeView = ViewOf(Item<CCSClass>(L"Pipe"));
    std::wstring nameWhenTold;
    Watch({&classView, &attributeView, &pipeView});
    const auto viewsHandler = host.onRemoved;
    host.onRemoved = [&](const ItemHandle& gone) {
        // The object is still there to read: ASan would stop a read of freed memory.
        if (gone == classView.handle) nameWhenTold = pump.GetName();
        viewsHandler(gone);
    };

    EXPECT_TRUE(pump.Delete(nullptr));

    EXPECT_TRUE(classView.told);
    EXPECT_FALSE(classView.resolvedWhenTold);
    EXPECT_EQ(nameWhenTold, L"Pump");
    EXPECT_TRUE(attributeView.told);
    EXPECT_FALSE(attributeView.resolvedWhenTold);
    EXPECT_FALSE(pipeView.told);
    EXPECT_FALSE(store.Resolve(classView.handle));
    EXPECT_FALSE(store.Resolve(attributeView.handle));
    EXPECT_EQ(store.Resolve(pipeView.handle).item, store.FindClass(L"Pipe"));
    ASSERT_FALSE(host.removed.empty());
    EXPECT_EQ(host.removed.front().kind, ItemClass);
    EXPECT_EQ(host.removed.front().item, classView.handle);
}

// A class made again under the deleted one's name is another object: the old
// handle stays dead and the new one resolves to the new class only.
TEST_F(PlantHandles, IdsAreNeverReused)
{
    CCSClass& pump = Item<CCSClass>(L"Pump");
    const ItemHandle old = store.HandleOf(pump);
    ASSERT_TRUE(pump.Delete(nullptr));

    CCSClass* again = store.NewClass(L"Pump", nullptr);
    ASSERT_NE(again, nullptr);
    const ItemHandle fresh = store.HandleOf(*again);

    EXPECT_NE(fresh.itemId, old.itemId);
    EXPECT_FALSE(store.Resolve(old));
    EXPECT_EQ(store.Resolve(fresh).item, again);
}

// Taking out the system model include retires its two class stores and,
// through the combine, the items only they defined: each is told once, with
// its kind, and resolves to nothing; what the root still defines stays.
TEST_F(PlantHandles, RecombineTellsOfRetiredLibrariesAndItems)
{
    const ItemHandle systemModel = store.HandleOf(*Library(L"SystemModel.vxcs"));
    const ItemHandle units = store.HandleOf(*Library(L"Units.vxcs"));
    const ItemHandle equipment = store.HandleOf(Item<CCSClass>(L"Equipment"));
    const ItemHandle colour = store.HandleOf(Item<CCSEnumeration>(L"Colour"));
    const ItemHandle pump = store.HandleOf(Item<CCSClass>(L"Pump"));
    const ItemHandle root = store.HandleOf(*store.GetRootLibrary());

    ASSERT_EQ(store.RemoveInclude(Library(L"SystemModel.vxcs")), S_OK);

    const std::vector<ItemHandle> removed = RemovedHandles();
    for (const ItemHandle& gone : {systemModel, units, equipment, colour}) {
        EXPECT_EQ(std::count(removed.begin(), removed.end(), gone), 1) << "kind " << gone.kind;
        EXPECT_FALSE(store.Resolve(gone)) << "kind " << gone.kind;
    }
    for (const auto& entry : host.removed) EXPECT_EQ(entry.kind, entry.item.kind);
    EXPECT_EQ(std::count(removed.begin(), removed.end(), pump), 0);
    EXPECT_EQ(store.Resolve(pump).item, store.FindClass(L"Pump"));
    EXPECT_EQ(store.Resolve(root).library, store.GetRootLibrary());
}

// An attribute deleted on its own is told alone; its class stays.
TEST_F(PlantHandles, DeletedAttributeIsToldAlone)
{
    CCSClass& pump = Item<CCSClass>(L"Pump");
    CCSClassAttribute& tag = *pump.GetOwnAttributes().front();
    const ItemHandle handle = store.HandleOf(tag);

    ASSERT_TRUE(pump.DeleteAttribute(&tag));

    ASSERT_EQ(host.removed.size(), 1u);
    EXPECT_EQ(host.removed[0].kind, ItemAttribute);
    EXPECT_EQ(host.removed[0].item, handle);
    EXPECT_FALSE(store.Resolve(handle));
    EXPECT_EQ(store.Resolve(store.HandleOf(pump)).item, &pump);
}

// Every edit that makes or takes away an item keeps the handles in step:
// what was made resolves at once, what a rename kept still does, and what
// left does not, whether it went alone or with its owner.
TEST_F(PlantHandles, HandlesFollowInsertsRenamesAndDeletes)
{
    CCSClass& pump = Item<CCSClass>(L"Pump");
    CCSClassView& datasheet = Item<CCSClassView>(L"PumpDatasheet");
    CCSCompositeView& composite = Item<CCSCompositeView>(L"PumpComposite");
    CCSQuantityType* flow = store.NewQuantityType(L"Flow", nullptr, nullptr);
    ASSERT_NE(flow, nullptr);
    const auto resolves = [this](const CCSBase& item) { return store.Resolve(store.HandleOf(item)).item == &item; };

    CCSClassAttribute* rating = pump.InsertAttribute(nullptr, false, L"Rating");
    CCSClassViewAttribute* viewRating = datasheet.AddAttribute(nullptr, false, L"Rating");
    CCSCompositeViewAttribute* compositeRating = composite.CreateAttribute(nullptr, false, L"Rating");
    CCSUOM* litres = flow->AddUOM(L"l/s");
    ASSERT_TRUE(rating != nullptr && viewRating != nullptr && compositeRating != nullptr && litres != nullptr);
    for (const CCSBase* made : std::initializer_list<const CCSBase*>{flow, rating, viewRating, compositeRating, litres})
        EXPECT_TRUE(resolves(*made)) << vxtest::Text(made->GetName());

    const ItemHandle pumpHandle = store.HandleOf(pump);
    ASSERT_EQ(pump.SetName(L"CentrifugalPump"), EditResult::Written);
    EXPECT_EQ(store.Resolve(pumpHandle).item, &pump);

    const ItemHandle viewRatingHandle = store.HandleOf(*viewRating);
    const ItemHandle compositeRatingHandle = store.HandleOf(*compositeRating);
    const ItemHandle litresHandle = store.HandleOf(*litres);
    ASSERT_TRUE(datasheet.DeleteAttribute(viewRating));
    ASSERT_TRUE(composite.DeleteAttribute(compositeRating));
    ASSERT_TRUE(flow->DeleteUOM(litres));
    for (const ItemHandle& gone : {viewRatingHandle, compositeRatingHandle, litresHandle})
        EXPECT_FALSE(store.Resolve(gone)) << "kind " << gone.kind;

    ASSERT_FALSE(pump.GetRoleAttributes().empty());
    const ItemHandle role = store.HandleOf(*pump.GetRoleAttributes().front());
    const ItemHandle ratingHandle = store.HandleOf(*rating);
    ASSERT_TRUE(Item<CCSAssociation>(L"PumpDrivenBy").Delete(nullptr));
    EXPECT_FALSE(store.Resolve(role)) << "a role attribute leaves with its association";
    EXPECT_TRUE(store.Resolve(ratingHandle));
    ASSERT_TRUE(pump.Delete(nullptr));
    EXPECT_FALSE(store.Resolve(ratingHandle)) << "an attribute leaves with its class";
}

// The host hears of the close once, while everything still resolves.
class ClosingProbe final : public IClassStoreHost {
public:
    void OnModifiedChanged(bool) override {}
    void OnItemAdded(std::int32_t, COMVXClassLibrary*, std::wstring_view, CCSBase*) override {}
    void OnItemRemoved(std::int32_t, const ItemHandle&) override { ++removals; }
    void OnWorkspaceRefresh() override {}
    void OnStoreClosing() override
    {
        ++closings;
        rootLiveWhenTold = static_cast<bool>(store->Resolve(root));
    }

    const CVXClassStore* store = nullptr;
    ItemHandle root;
    bool rootLiveWhenTold = false;
    int closings = 0;
    int removals = 0;
};

TEST(StoreClosing, HostIsToldOnceBeforeAnythingGoes)
{
    ClosingProbe probe;
    auto store = std::make_unique<CVXClassStore>();
    probe.store = store.get();
    probe.root = store->HandleOf(*store->GetRootLibrary());
    store->SetClassStoreHost(&probe);

    store.reset();

    EXPECT_EQ(probe.closings, 1);
    EXPECT_TRUE(probe.rootLiveWhenTold);
    EXPECT_EQ(probe.removals, 0) << "a close tells of itself, not of each item";
}

} // namespace
