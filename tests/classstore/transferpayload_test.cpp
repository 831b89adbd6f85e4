/*
 * Checks how references to tree nodes and form rows are written to bytes and read back. The first
 * tests work on bytes alone: they fix the field positions, then damage, cut or mislabel good
 * payloads and expect the decoder to return nothing. The fixture at the end loads a plant project
 * and passes payloads through two readers, which turn handles into live objects of one store.
 * Writer and decoder each take a token and the two must agree; left out, it is the process's own.
 * The readers must also leave the log, the thread's error, the messages and the modified flag
 * untouched.
 */
#include "classstore/transferpayload.h"

#include "classstore/allitemkinds.h"
#include "classstore/loadfixture.h"
#include "support/threaderror.h"
#include "viewsunits/csclassviewattribute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Sixteen different bytes in rising order, so a token written reversed or shifted would show in
// the comparison.
constexpr TransferToken kFixedToken = {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7,
                                       0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};

// Byte offsets of the header fields.
constexpr std::size_t kVersionAt = 4;
constexpr std::size_t kTokenAt = 8;
// The tag follows the 16 token bytes, 8 + 16 = 24. It is 1 for a tree node and 2 for a form row.
constexpr std::size_t kTagAt = 24;
// From here both layouts continue alike up to byte 60: kind (4 bytes), store id (8), handle kind
// (4), item id (8), then the source node or source list id (8).
constexpr std::size_t kKindAt = 28;

// The bytes are little-endian throughout and carry the token as given.
TEST(TransferPayloadBytes, TreeNodeLayoutIsFixed)
{
    // The bytes within each 64-bit id differ, so a swapped field or a wrong byte order changes the
    // result. The store id 0x0102030405060708 must come out as 08 07 06 05 04 03 02 01.
    const TreeNodeTransfer node{7, {0x0102030405060708u, ItemLibrary, 0x1112131415161718u}, 0x2122232425262728u};
    // Sixty bytes in all, with no padding: the handle's kind takes 4 bytes, so the item id starts
    // at 44, which is not a multiple of 8.
    const Bytes expected = {'V',  'X',  'B',  'X',  2,    0,    0,    0,    0xF0, 0xF1, 0xF2, 0xF3,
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
    // 60 bytes shared with the tree layout, 20 for the source class's handle and 4 for the chain
    // count. The class and the count are written even when there is no class and no chain.
    ASSERT_EQ(bytes.size(), 84u);
    EXPECT_EQ(bytes[kTagAt], 2);
    EXPECT_EQ(bytes[kKindAt], 16);
    EXPECT_EQ(bytes[kKindAt + 4], 2) << "store id";
    EXPECT_EQ(bytes[kKindAt + 12], 16) << "handle kind";
    EXPECT_EQ(bytes[kKindAt + 16], 3) << "item id";
    // Covers the 20 bytes of the class handle and the 4 of the count, so an absent class is
    // written as zeros.
    EXPECT_TRUE(std::all_of(bytes.begin() + 60, bytes.end(), [](std::uint8_t b) { return b == 0; }))
        << "no source class, an empty chain";
}

// A class attribute row carries its form's class and the chain of rows down
// to it: the class's handle, the count, then each handle.
TEST(TransferPayloadBytes, ClassAttributeRowCarriesClassAndChain)
{
    // The chain runs from the outer row, item 6, to the row itself, item 5. Its last link repeats
    // the row's own handle, which the decoder insists on.
    const FormRowTransfer row{ItemAttribute, {2, ItemAttribute, 5}, 9, {2, ItemClass, 4},
                              {{2, ItemAttribute, 6}, {2, ItemAttribute, 5}}};
    const Bytes bytes = EncodeTransferPayload(row, kFixedToken);
    // Two links of 20 bytes each follow the count, 124 bytes in total.
    ASSERT_EQ(bytes.size(), 84u + 2 * 20u);
    EXPECT_EQ(bytes[60], 2) << "class's store id";
    EXPECT_EQ(bytes[68], ItemClass) << "class's handle kind";
    EXPECT_EQ(bytes[72], 4) << "class's item id";
    EXPECT_EQ(bytes[80], 2) << "chain count";
    // Within a handle the item id comes after 8 bytes of store id and 4 of kind, hence the 12. The
    // second link starts at 84 + 20 = 104.
    EXPECT_EQ(bytes[84 + 12], 6) << "first link's item id";
    EXPECT_EQ(bytes[104 + 12], 5) << "last link's item id";
    const std::optional<TransferPayload> read = DecodeTransferPayload(bytes, kFixedToken);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, TransferPayload(row));
}

// Each process has one token, which the default writer and reader use.
TEST(TransferPayloadBytes, ProcessTokenIsStableAndNotZero)
{
    // Comparing addresses shows that both calls return the same object and not merely equal
    // values.
    EXPECT_EQ(&ProcessTransferToken(), &ProcessTransferToken());
    EXPECT_NE(ProcessTransferToken(), TransferToken{});
    const Bytes bytes = EncodeTransferPayload(TreeNodeTransfer{1, {1, ItemClass, 2}, 3});
    EXPECT_TRUE(std::equal(ProcessTransferToken().begin(), ProcessTransferToken().end(), bytes.begin() + kTokenAt));
}

// Both layouts come back as written, edge values included.
TEST(TransferPayloadBytes, BothLayoutsRoundTrip)
{
    // UINT64_MAX fills all eight bytes of an id, so a field narrowed on the way would not compare
    // equal. The fourth payload has the shortest chain that is not empty, just the row itself.
    const TransferPayload payloads[] = {
        TreeNodeTransfer{ItemClass, {1, ItemClass, 2}, 3},
        TreeNodeTransfer{ItemUnitSetFolder, {UINT64_MAX, ItemLibrary, UINT64_MAX}, UINT64_MAX},
        FormRowTransfer{ItemAttribute, {5, ItemAttribute, 6}, UINT64_MAX},
        FormRowTransfer{ItemAttribute, {5, ItemAttribute, 6}, 1, {5, ItemClass, 3}, {{5, ItemAttribute, 6}}},
        FormRowTransfer{ItemCompositeViewAttribute, {5, ItemCompositeViewAttribute, 7}, 0},
        FormRowTransfer{ItemClassViewAttribute, {5, ItemClassViewAttribute, 8}, 0},
    };
    for (const TransferPayload& payload : payloads) {
        // Neither call names a token, so both use the process's own.
        const std::optional<TransferPayload> read = DecodeTransferPayload(EncodeTransferPayload(payload));
        ASSERT_TRUE(read.has_value()) << "index " << payload.index();
        EXPECT_EQ(*read, payload);
    }
}

// One named way to spoil a payload; apply edits the bytes in place, so it must be given a copy.
struct Corruption {
    const char* name;
    std::function<void(Bytes&)> apply;
};

// What the decoder refuses, each a change of a good payload of either layout.
TEST(TransferPayloadBytes, DecoderRefusesEveryDamagedPayload)
{
    // The offsets used here lie in the part both layouts share, so one table serves them all. A 1
    // in the version's highest byte makes 0x01000002, which a decoder looking at the low byte
    // alone would take for version 2. Likewise 0x80 in the last byte of the kind sets the sign bit
    // of a 32-bit value.
    const Corruption corruptions[] = {
        {"another token", [](Bytes& b) { b[kTokenAt + 15] ^= 1; }},
        {"version 1", [](Bytes& b) { b[kVersionAt] = 1; }},
        {"version 3", [](Bytes& b) { b[kVersionAt] = 3; }},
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
    // The chained row matters for the trailing byte, which there follows the last link and not the
    // count.
    const TransferPayload goods[] = {TreeNodeTransfer{ItemClass, {1, ItemClass, 2}, 3},
                                     FormRowTransfer{ItemAttribute, {1, ItemAttribute, 2}, 3},
                                     FormRowTransfer{ItemAttribute, {1, ItemAttribute, 2}, 3, {1, ItemClass, 4},
                                                     {{1, ItemAttribute, 5}, {1, ItemAttribute, 2}}}};
    for (const TransferPayload& good : goods) {
        for (const Corruption& corruption : corruptions) {
            // Encoded afresh for each corruption; otherwise the damage would add up and a later
            // case could be refused for an earlier one's change.
            Bytes bytes = EncodeTransferPayload(good);
            corruption.apply(bytes);
            // The variant's index starts at 0 and the layout tag at 1, so adding 1 prints the tag
            // found in the bytes.
            EXPECT_FALSE(DecodeTransferPayload(bytes)) << corruption.name << ", layout " << good.index() + 1;
        }
    }
}

// A payload cut anywhere short of its end is refused.
TEST(TransferPayloadBytes, EveryTruncationIsRefused)
{
    // This payload has 104 bytes. Cut at 84 it ends cleanly behind the count, and only the count
    // of 1 tells that a link is absent.
    const FormRowTransfer chained{ItemAttribute, {1, ItemAttribute, 2}, 3, {1, ItemClass, 4}, {{1, ItemAttribute, 2}}};
    for (const TransferPayload& payload : {TransferPayload(TreeNodeTransfer{ItemClass, {1, ItemClass, 2}, 3}),
                                           TransferPayload(FormRowTransfer{ItemAttribute, {1, ItemAttribute, 2}, 3}),
                                           TransferPayload(chained)}) {
        const Bytes whole = EncodeTransferPayload(payload);
        // Starts at 0, so empty input is covered, and stops one short of the whole, which would be
        // accepted. A row cut to 60 bytes is as long as a tree payload and must still be refused.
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
    // The same bytes are good under the token they were written with, so the refusal above comes
    // from the token alone.
    EXPECT_TRUE(DecodeTransferPayload(bytes, kFixedToken));
}

// A row names an item of its own kind, one of the three row kinds; only a
// class attribute row has a source list, class and chain, the class is a
// class and the chain a run of attributes ending at the row's own.
TEST(TransferPayloadBytes, RowsOfOtherKindsOrWithForeignOriginsAreRefused)
{
    // The handles serve as the good parts of the table below, so that each case breaks a rule
    // while its remaining fields stay plausible.
    const ItemHandle row{1, ItemAttribute, 2};
    const ItemHandle cls{1, ItemClass, 7};
    const struct {
        const char* name;
        FormRowTransfer row;
    } refused[] = {
        {"a class row", {ItemClass, {1, ItemClass, 2}, 0}},
        {"a handle of another kind", {ItemAttribute, {1, ItemClass, 2}, 0}},
        {"a composite view row with a list", {ItemCompositeViewAttribute, {1, ItemCompositeViewAttribute, 2}, 9}},
        {"a class view row with a list", {ItemClassViewAttribute, {1, ItemClassViewAttribute, 2}, 9}},
        {"a class view row with a class", {ItemClassViewAttribute, {1, ItemClassViewAttribute, 2}, 0, cls}},
        {"a composite view row with a chain",
         {ItemCompositeViewAttribute, {1, ItemCompositeViewAttribute, 2}, 0, {}, {{1, ItemCompositeViewAttribute, 2}}}},
        {"a source class that is an attribute", {ItemAttribute, row, 1, row, {row}}},
        {"a chain ending elsewhere", {ItemAttribute, row, 1, cls, {row, {1, ItemAttribute, 3}}}},
        {"a chain through a class", {ItemAttribute, row, 1, cls, {cls, row}}},
    };
    for (const auto& [name, payload] : refused) {
        EXPECT_FALSE(DecodeTransferPayload(EncodeTransferPayload(payload))) << name;
    }
}

// The chain's count must match the bytes that follow, and stays bounded
// whatever the bytes claim.
TEST(TransferPayloadBytes, ChainCountMustMatchItsBytes)
{
    // The good payload has one link, so its count is 1 and exactly 20 bytes follow it.
    const ItemHandle row{1, ItemAttribute, 2};
    const Bytes good = EncodeTransferPayload(FormRowTransfer{ItemAttribute, row, 1, {1, ItemClass, 7}, {row}});
    // The class handle takes bytes 60 to 79, so the count is at 60 + 20 = 80.
    constexpr std::size_t kCountAt = 80;
    // The high byte turns the count into 0x80000001, or 2147483649. Multiplied by 20 in 32 bits
    // that wraps round to 20, just the number of bytes present, so a check done in that width
    // would let it pass.
    const Corruption corruptions[] = {
        {"count 0 with a link", [](Bytes& b) { b[kCountAt] = 0; }},
        {"count 2 with one link", [](Bytes& b) { b[kCountAt] = 2; }},
        {"count in a high byte", [](Bytes& b) { b[kCountAt + 3] = 0x80; }},
        {"half a link more", [](Bytes& b) { b.insert(b.end(), 10, 0); }},
    };
    // Without this a payload refused for some other reason would make the cases below pass for
    // nothing.
    ASSERT_TRUE(DecodeTransferPayload(good));
    for (const Corruption& corruption : corruptions) {
        Bytes bytes = good;
        corruption.apply(bytes);
        EXPECT_FALSE(DecodeTransferPayload(bytes)) << corruption.name;
    }
    // The links are attributes and the last one is the row's own, so length is the sole objection
    // left. The repeated handle and the empty source class are accepted, as the check at the bound
    // shows.
    FormRowTransfer deep{ItemAttribute, row, 1, {}, std::vector<ItemHandle>(kMaxRowChain + 1, row)};
    EXPECT_FALSE(DecodeTransferPayload(EncodeTransferPayload(deep))) << "a chain past the bound";
    deep.rowChain.pop_back();
    EXPECT_TRUE(DecodeTransferPayload(EncodeTransferPayload(deep))) << "a chain at the bound";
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

    // Dereferences the lookup, which gives null for an unknown name, so a test must not call this
    // after deleting the class.
    CCSClass& Pump() { return *store.FindClass(L"Pump"); }

    // Nothing was said: no log line, no error on the thread, no message.
    void ExpectSilence()
    {
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(vxtest::ThreadErrorDescription(), L"(none)");
        EXPECT_TRUE(errors.shown.empty());
        EXPECT_FALSE(store.GetRootLibrary()->IsModified());
    }

    // Node 7 stands for a node still in the tree. The callback looks into this set when it is
    // called, so a test may change the set after the payload is written.
    std::set<std::uint64_t> treeNodes{7};
    std::function<bool(std::uint64_t)> nodeExists = [this](std::uint64_t id) { return treeNodes.count(id) != 0; };
};

TEST_F(PlantTransfer, TreeNodeReadsBackItsObjectAndSourceNode)
{
    const Bytes cls = EncodeTransferPayload(TreeNodeTransfer{ItemClass, store.HandleOf(Pump()), 7});
    // A folder node has no item of its own here: its handle is that of the root library, and the
    // reader returns the library where the class payload returns an item.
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
    // A vanished source node does not spoil the payload; the object still comes back and just the
    // node is left empty.
    EXPECT_FALSE(folderRead->sourceNode.has_value()) << "node 8 is gone from the tree";
    ExpectSilence();
}

TEST_F(PlantTransfer, FormRowReadsBackItsItem)
{
    CCSClassAttribute& tag = *Pump().GetOwnAttributes().front();
    std::vector<CCSClassViewAttribute*> viewAttributes;
    store.FindItem<CCSClassView>(L"PumpDatasheet")->GetAttributes(viewAttributes);
    ASSERT_FALSE(viewAttributes.empty());

    // List id 42 comes back as given. No class or chain is passed, so a class attribute row can be
    // read without them.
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
    // The payloads are built while their items are alive. The two kept for the end are offered
    // again after the deletion, when their bytes are still well formed but the items are gone.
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

    // The deletion is an edit of its own. Its log lines and modified flag are cleared, or
    // ExpectSilence would charge them to the readers. The thread's error is not reset here, so the
    // deletion must leave none.
    ASSERT_TRUE(Pump().Delete(nullptr));
    log.Clear();
    store.GetRootLibrary()->SetModified(false);

    EXPECT_FALSE(ReadTreeNodePayload(pumpNode, store, nodeExists));
    // The attribute was not deleted by itself; its handle went stale with the class that owned it.
    EXPECT_FALSE(ReadFormRowPayload(tagRow, store));
    ExpectSilence();
}

} // namespace
