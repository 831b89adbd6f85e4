#include "classstore/transferpayload.h"

#include "classstore/allitemkinds.h"
#include "classstore/loadfixture.h"
#include "support/threaderror.h"
#include "viewsunits/csclassviewattribute.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr TransferToken kFixedToken = {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7,
                                       0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};

// Byte offsets of the header fields.
constexpr std::size_t kVersionAt = 4;
constexpr std::size_t kTokenAt = 8;
constexpr std::size_t kTagAt = 24;
constexpr std::size_t kKindAt = 28;

// The bytes are little-endian throughout and carry the token as given.
TEST(TransferPayloadBytes, TreeNodeLayoutIsFixed)
{
    const TreeNodeTransfer node{7, {0x0102030405060708u, ItemLibrary, 0x1112131415161718u}, 0x2122232425262728u};
    const Bytes expected = {'V',  'X',  'B',  'X',  1,    0,    0,    0,    0xF0, 0xF1, 0xF2, 0xF3,
                            0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF,
                            1,    0,    0,    0,    7,    0,    0,    0,    0x08, 0x07, 0x06, 0x05,
                            0x04, 0x03, 0x02, 0x01, 0,    0,    0,    0,    0x18, 0x17, 0x16, 0x15,
                            0x14, 0x13, 0x12, 0x11, 0x28, 0x27, 0x26, 0x25, 0x24, 0x23, 0x22, 0x21};
    EXPECT_EQ(EncodeTransferPayload(node, kFixedToken), expected);
}

TEST(TransferPayloadBytes, FormRowLayoutIsFixed)
{
    const FormRowTransfer row{ItemClassViewAttribute, {2, ItemClassViewAttribute, 3}, 0};
    const Bytes bytes = EncodeTransferPayload(row, kFixedToken);
    ASSERT_EQ(bytes.size(), 60u);
    EXPECT_EQ(bytes[kTagAt], 2);
    EXPECT_EQ(bytes[kKindAt], 16);
    EXPECT_EQ(bytes[kKindAt + 4], 2) << "store id";
    EXPECT_EQ(bytes[kKindAt + 12], 16) << "handle kind";
    EXPECT_EQ(bytes[kKindAt + 16], 3) << "item id";
}

// Each process has one token, which the default writer and reader use.
TEST(TransferPayloadBytes, ProcessTokenIsStableAndNotZero)
{
    EXPECT_EQ(&ProcessTransferToken(), &ProcessTransferToken());
    EXPECT_NE(ProcessTransferToken(), TransferToken{});
    const Bytes bytes = EncodeTransferPayload(TreeNodeTransfer{1, {1, ItemClass, 2}, 3});
    EXPECT_TRUE(std::equal(ProcessTransferToken().begin(), ProcessTransferToken().end(), bytes.begin() + kTokenAt));
}

// Both layouts come back as written, edge values included.
TEST(TransferPayloadBytes, BothLayoutsRoundTrip)
{
    const TransferPayload payloads[] = {
        TreeNodeTransfer{ItemClass, {1, ItemClass, 2}, 3},
        TreeNodeTransfer{ItemUnitSetFolder, {UINT64_MAX, ItemLibrary, UINT64_MAX}, UINT64_MAX},
        FormRowTransfer{ItemAttribute, {5, ItemAttribute, 6}, UINT64_MAX},
        FormRowTransfer{ItemCompositeViewAttribute, {5, ItemCompositeViewAttribute, 7}, 0},
        FormRowTransfer{ItemClassViewAttribute, {5, ItemClassViewAttribute, 8}, 0},
    };
    for (const TransferPayload& payload : payloads) {
        const std::optional<TransferPayload> read = DecodeTransferPayload(EncodeTransferPayload(payload));
        ASSERT_TRUE(read.has_value()) << "index " << payload.index();
        EXPECT_EQ(*read, payload);
    }
}

struct Corruption {
    const char* name;
    std::function<void(Bytes&)> apply;
};

// What the decoder refuses, each a change of a good payload of either layout.
TEST(TransferPayloadBytes, DecoderRefusesEveryDamagedPayload)
{
    const Corruption corruptions[] = {
        {"another token", [](Bytes& b) { b[kTokenAt + 15] ^= 1; }},
        {"version 2", [](Bytes& b) { b[kVersionAt] = 2; }},
        {"version 0", [](Bytes& b) { b[kVersionAt] = 0; }},
        {"version in a high byte", [](Bytes& b) { b[kVersionAt + 3] = 1; }},
        {"magic", [](Bytes& b) { b[3] = 'Y'; }},
        {"layout 0", [](Bytes& b) { b[kTagAt] = 0; }},
        {"layout 3", [](Bytes& b) { b[kTagAt] = 3; }},
        {"a trailing byte", [](Bytes& b) { b.push_back(0); }},
        {"kind 17", [](Bytes& b) { b[kKindAt] = 17; }},
        {"negative kind", [](Bytes& b) { b[kKindAt + 3] = 0x80; }},
        {"handle of kind 99", [](Bytes& b) { b[kKindAt + 12] = 99; }},
    };
    const TransferPayload goods[] = {TreeNodeTransfer{ItemClass, {1, ItemClass, 2}, 3},
                                     FormRowTransfer{ItemAttribute, {1, ItemAttribute, 2}, 3}};
    for (const TransferPayload& good : goods) {
        for (const Corruption& corruption : corruptions) {
            Bytes bytes = EncodeTransferPayload(good);
            corruption.apply(bytes);
            EXPECT_FALSE(DecodeTransferPayload(bytes)) << corruption.name << ", layout " << good.index() + 1;
        }
    }
}

// A payload cut anywhere short of its end is refused.
TEST(TransferPayloadBytes, EveryTruncationIsRefused)
{
    for (const TransferPayload& payload : {TransferPayload(TreeNodeTransfer{ItemClass, {1, ItemClass, 2}, 3}),
                                           TransferPayload(FormRowTransfer{ItemAttribute, {1, ItemAttribute, 2}, 3})}) {
        const Bytes whole = EncodeTransferPayload(payload);
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_FALSE(DecodeTransferPayload(cut)) << "length " << length;
        }
    }
}

// A written payload read with another process's token is refused.
TEST(TransferPayloadBytes, ForeignTokenIsRefused)
{
    const Bytes bytes = EncodeTransferPayload(TreeNodeTransfer{ItemClass, {1, ItemClass, 2}, 3}, kFixedToken);
    EXPECT_FALSE(DecodeTransferPayload(bytes));
    EXPECT_TRUE(DecodeTransferPayload(bytes, kFixedToken));
}

// A row names an item of its own kind, one of the three row kinds, and only a
// class attribute row has a source list.
TEST(TransferPayloadBytes, RowsOfOtherKindsOrWithForeignListsAreRefused)
{
    const FormRowTransfer refused[] = {
        {ItemClass, {1, ItemClass, 2}, 0},
        {ItemAttribute, {1, ItemClass, 2}, 0},
        {ItemCompositeViewAttribute, {1, ItemCompositeViewAttribute, 2}, 9},
        {ItemClassViewAttribute, {1, ItemClassViewAttribute, 2}, 9},
    };
    for (const FormRowTransfer& row : refused) {
        EXPECT_FALSE(DecodeTransferPayload(EncodeTransferPayload(row))) << "kind " << row.kind;
    }
}

// Payloads read back against the plant set: live objects come back, and
// everything else is refused without a word.
class PlantTransfer : public vxtest::FixtureStoreTest {
protected:
    PlantTransfer() : FixtureStoreTest("plant")
    {
        EXPECT_EQ(store.LoadRootLibrary(set.WideFile("Project/Plant.vxcl")).GetRootResult(), S_OK);
        log.Clear();
        (void)vxtest::ThreadErrorDescription();  // the load's last error, if any, is not the reader's
    }

    CCSClass& Pump() { return *store.FindClass(L"Pump"); }

    // Nothing was said: no log line, no error on the thread, no message.
    void ExpectSilence()
    {
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(vxtest::ThreadErrorDescription(), L"(none)");
        EXPECT_TRUE(errors.shown.empty());
        EXPECT_FALSE(store.GetRootLibrary()->IsModified());
    }

    std::set<std::uint64_t> treeNodes{7};
    std::function<bool(std::uint64_t)> nodeExists = [this](std::uint64_t id) { return treeNodes.count(id) != 0; };
};

TEST_F(PlantTransfer, TreeNodeReadsBackItsObjectAndSourceNode)
{
    const Bytes cls = EncodeTransferPayload(TreeNodeTransfer{ItemClass, store.HandleOf(Pump()), 7});
    const Bytes folder =
        EncodeTransferPayload(TreeNodeTransfer{ItemClassFolder, store.HandleOf(*store.GetRootLibrary()), 8});

    const auto classRead = ReadTreeNodePayload(cls, store, nodeExists);
    ASSERT_TRUE(classRead.has_value());
    EXPECT_EQ(classRead->nodeKind, ItemClass);
    EXPECT_EQ(classRead->item.item, &Pump());
    EXPECT_EQ(classRead->sourceNode, 7u);

    const auto folderRead = ReadTreeNodePayload(folder, store, nodeExists);
    ASSERT_TRUE(folderRead.has_value());
    EXPECT_EQ(folderRead->item.library, store.GetRootLibrary());
    EXPECT_FALSE(folderRead->sourceNode.has_value()) << "node 8 is gone from the tree";
    ExpectSilence();
}

TEST_F(PlantTransfer, FormRowReadsBackItsItem)
{
    CCSClassAttribute& tag = *Pump().GetOwnAttributes().front();
    std::vector<CCSClassViewAttribute*> viewAttributes;
    store.FindItem<CCSClassView>(L"PumpDatasheet")->GetAttributes(viewAttributes);
    ASSERT_FALSE(viewAttributes.empty());

    const auto attributeRead =
        ReadFormRowPayload(EncodeTransferPayload(FormRowTransfer{ItemAttribute, store.HandleOf(tag), 42}), store);
    const auto viewRead = ReadFormRowPayload(
        EncodeTransferPayload(FormRowTransfer{ItemClassViewAttribute, store.HandleOf(*viewAttributes[0]), 0}), store);

    ASSERT_TRUE(attributeRead.has_value());
    EXPECT_EQ(attributeRead->item, &tag);
    EXPECT_EQ(attributeRead->sourceListId, 42u);
    ASSERT_TRUE(viewRead.has_value());
    EXPECT_EQ(viewRead->item, viewAttributes[0]);
    ExpectSilence();
}

// Each reader takes its own layout only, and a payload of another store, of a
// deleted item or of another process comes back as nothing.
TEST_F(PlantTransfer, StaleForeignAndMismatchedPayloadsAreRefusedQuietly)
{
    CVXClassStore other;
    CCSClassAttribute& tag = *Pump().GetOwnAttributes().front();
    const Bytes pumpNode = EncodeTransferPayload(TreeNodeTransfer{ItemClass, store.HandleOf(Pump()), 7});
    const Bytes tagRow = EncodeTransferPayload(FormRowTransfer{ItemAttribute, store.HandleOf(tag), 1});
    const Bytes otherRoot =
        EncodeTransferPayload(TreeNodeTransfer{ItemLibrary, other.HandleOf(*other.GetRootLibrary()), 7});
    const Bytes foreign = EncodeTransferPayload(TreeNodeTransfer{ItemClass, store.HandleOf(Pump()), 7}, kFixedToken);
    Bytes truncated = pumpNode;
    truncated.pop_back();

    EXPECT_FALSE(ReadFormRowPayload(pumpNode, store)) << "a tree payload is no row";
    EXPECT_FALSE(ReadTreeNodePayload(tagRow, store, nodeExists)) << "a row is no tree payload";
    EXPECT_FALSE(ReadTreeNodePayload(otherRoot, store, nodeExists));
    EXPECT_FALSE(ReadTreeNodePayload(foreign, store, nodeExists));
    EXPECT_FALSE(ReadTreeNodePayload(truncated, store, nodeExists));
    ExpectSilence();

    ASSERT_TRUE(Pump().Delete(nullptr));
    log.Clear();
    store.GetRootLibrary()->SetModified(false);

    EXPECT_FALSE(ReadTreeNodePayload(pumpNode, store, nodeExists));
    EXPECT_FALSE(ReadFormRowPayload(tagRow, store));
    ExpectSilence();
}

} // namespace
