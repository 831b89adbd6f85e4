#include "shell/documenttestsupport.h"

#include "shell/librarydocument.h"
#include "classstore/csclass.h"
#include "classstore/itemhandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace doctest;

struct Removal {
    std::int32_t kind;
    ItemHandle item;
};

// The document passes the store's removal and close notices on as signals,
// during the store's own call: the removed class is still there to read, and
// the close comes before the store goes.
TEST(DocumentRemovalNotices, ForwardsRemovalsAndTheCloseAsTheyHappen)
{
    PumpFiles files;
    ScriptedPrompt prompt;
    CapturedErrors errors;
    auto document = std::make_unique<LibraryDocument>();
    ASSERT_TRUE(document->Open(files.Path("Pumps.vxcl")));
    CVXClassStore& store = document->GetClassStore();
    CCSClass* pump = store.FindClass(L"Pump");
    ASSERT_NE(pump, nullptr);
    const ItemHandle handle = store.HandleOf(*pump);
    std::vector<Removal> removals;
    bool resolvedDuringEmit = true;
    QObject::connect(document.get(), &LibraryDocument::itemRemoved, [&](std::int32_t kind, ItemHandle item) {
        removals.push_back({kind, item});
        if (item == handle) resolvedDuringEmit = static_cast<bool>(store.Resolve(item));
    });
    int closings = 0;
    bool rootLiveWhenClosing = false;
    const ItemHandle root = store.HandleOf(*store.GetRootLibrary());
    QObject::connect(document.get(), &LibraryDocument::storeClosing, [&] {
        ++closings;
        rootLiveWhenClosing = static_cast<bool>(store.Resolve(root));
    });

    EXPECT_TRUE(pump->Delete(nullptr));

    ASSERT_FALSE(removals.empty());
    EXPECT_EQ(removals.front().kind, ItemClass);
    EXPECT_EQ(removals.front().item, handle);
    EXPECT_FALSE(resolvedDuringEmit);
    EXPECT_EQ(closings, 0);

    document.reset();

    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(rootLiveWhenClosing);
}

} // namespace
