/*
 * Checks how the attribute definitions that several libraries hold for one class merge into a
 * single ordered list of items. Definitions are added to the class item from the lowest precedence
 * to the root: primaries are matched by GUID, and extensions attach through their reference GUID.
 * The tests build libraries in memory, combine them, then read the item order, the captured output
 * and the modified flags. A combine can be repeated on the same store and must give the same
 * order.
 */
#include "classstore/attributemerge.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/cstestsupport.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"

#include <gtest/gtest.h>

#include <cstdint>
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
        // The attribute items survive from one combine to the next, so their definitions are
        // cleared along with those of the class. Otherwise an item could collect the same
        // definitions again.
        for (const auto& attribute : pump.GetOwnAttributes()) attribute->ClearDefinitions();
        pump.AddDefinition(*base->Classes.front());
        pump.AddDefinition(*libraries.Root().Classes.front());
        return pump;
    }

    // The capture is built before the store and destroyed after it, and libraries takes the store
    // in its constructor, so this order must stay.
    vxtest::ScopedModuleCapture capture;
    CVXClassStore store;
    StoreLibraries libraries;
    COMVXClassLibrary* base = nullptr;
};

TEST_F(AttributeMerge, TheRootLibraryAttributesComeFirstAndExtensionsKeepThePlace)
{
    CCSClass& pump = Combine();
    // The primary r1 of the root goes to the front, while the root's entry for b2 is only an
    // extension and leaves b2 behind b1.
    EXPECT_EQ(ItemNames(pump.GetOwnAttributes()), (std::vector<std::wstring>{L"r1", L"b1", L"b2"}));
    const CCSClassAttribute& b2 = *pump.GetOwnAttributes()[2];
    ASSERT_EQ(b2.GetDefinitions().size(), 2u);
    // The display name comes from the extension, the GUID below from the primary.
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
    // The addresses are kept to show that the second combine reuses the items instead of building
    // new ones.
    for (const auto& attribute : pump.GetOwnAttributes()) first.push_back(attribute.get());
    Combine();
    ASSERT_EQ(pump.GetOwnAttributes().size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(pump.GetOwnAttributes()[i].get(), first[i]) << i;
    EXPECT_EQ(pump.GetOwnAttributes()[2]->GetDefinitions().size(), 2u);
}

TEST_F(AttributeMerge, AnExtensionWhoseAttributeIsGoneIsDeletedFromItsLibrary)
{
    // No primary has GUID 99, so this extension has nothing to attach to. It must be added before
    // the combine, which is where orphans are found.
    Named(libraries.Root().Classes.front()->AddAttribute(), L"x", {}, TestGuid(99));
    CCSClass& pump = Combine();
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text,
              L"Attribute extension Pump::x is being deleted the original attribute no longer exists\n");
    // The fixture made two definitions and x was the third, so two are left. The deletion changes
    // the library, which is why it counts as modified.
    EXPECT_EQ(libraries.Root().Classes.front()->Attributes.size(), 2u);
    EXPECT_TRUE(libraries.Root().IsModified());
    EXPECT_EQ(ItemNames(pump.GetOwnAttributes()), (std::vector<std::wstring>{L"r1", L"b1", L"b2"}));
}

TEST_F(AttributeMerge, AnOrphanedExtensionIsKeptWhileAnIncludeIsMissing)
{
    Named(libraries.Root().Classes.front()->AddAttribute(), L"x", {}, TestGuid(99));
    // Set before the combine, since the choice between keeping and deleting is made there. The
    // orphan is still reported, but all three definitions stay and the library is not marked
    // modified.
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
    // Both primaries carry the null GUID. Matching them by GUID would treat Volume and Height as
    // one attribute, so both names must appear.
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
    // The flags are set on the primary only; the extension keeps its unset value. The adjustment
    // does not mark the library as modified, unlike the deletion of an orphan.
    EXPECT_EQ(reference.CaseFixed, TriStateTrue);
    EXPECT_EQ(reference.CloneFixed, TriStateFalse);
    EXPECT_EQ(extension.CaseFixed, TriStateNotSet);
    EXPECT_FALSE(base->IsModified());
}

// One attribute definition of a library's Pump: a primary with its GUID, or
// an extension of the attribute with the reference GUID.
struct AttributeCase {
    // A zero stands for no GUID: {b2, 12} is a primary, and {x2, 0, 12} extends the attribute
    // whose GUID is number 12.
    const wchar_t* name;
    std::uint32_t primary;
    std::uint32_t reference = 0;
};

// A library (precedence 0 is the root) with its definition of Pump; the first
// library holds the primary of Pump, the others extend it.
struct LibraryCase {
    std::int32_t precedence;
    std::vector<AttributeCase> attributes;
};

struct PlacementCase {
    // The label becomes part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* label;
    // The lowest precedence first, as the combine adds them.
    std::vector<LibraryCase> libraries;
    std::vector<std::wstring> order;
};

vx::com::Guid GuidOrNull(std::uint32_t n) { return n != 0 ? TestGuid(n) : vx::com::Guid{}; }

class AttributePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(AttributePlacement, EveryCombinePlacesTheAttributesByPrecedence)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Progress);
    CVXClassStore store;
    StoreLibraries libraries(store);
    std::vector<COMClass*> definitions;
    for (const LibraryCase& wanted : GetParam().libraries) {
        COMVXClassLibrary& library =
            wanted.precedence == 0 ? libraries.Root() : libraries.Add({L"Include", wanted.precedence});
        // The list is empty only for the first library, which makes its Pump the primary. Later
        // ones refer to that GUID instead.
        COMClass& pump = definitions.empty() ? Named(library.AddClass(), L"Pump", TestGuid(1))
                                             : Named(library.AddClass(), L"Pump", {}, TestGuid(1));
        for (const AttributeCase& attribute : wanted.attributes) {
            Named(pump.AddAttribute(), attribute.name, GuidOrNull(attribute.primary), GuidOrNull(attribute.reference));
        }
        definitions.push_back(&pump);
    }
    CCSClass& item = store.FindOrCreateItem<CCSClass>(L"Pump");
    // The second round starts with the items of the first still in the class, so it shows that the
    // order does not depend on what was there before.
    for (int round = 0; round < 2; ++round) {
        item.ClearDefinitions();
        for (COMClass* definition : definitions) item.AddDefinition(*definition);
        EXPECT_EQ(ItemNames(item.GetOwnAttributes()), GetParam().order) << "round " << round;
    }
    EXPECT_TRUE(capture.pane.lines.empty());
}

// In the second case the lower library gives b1, b2 and the root lists r1, b2, r2. Repeating b2 as
// a primary moves it ahead of b1, and the new r1 and r2 both go before it: r1, r2, b2, b1. In the
// fourth case a and b share GUID 41, so one item remains under the later name b, followed by c. In
// the last case the root's extensions are listed in reverse, yet b1 and b2 keep their places.
INSTANTIATE_TEST_SUITE_P(
    Table, AttributePlacement,
    ::testing::Values(
        PlacementCase{"EachLibraryBeforeTheOnesBelowIt",
                      {{2, {{L"b1", 11}, {L"b2", 12}}}, {1, {{L"m1", 31}}}, {0, {{L"r1", 21}}}},
                      {L"r1", L"m1", L"b1", L"b2"}},
        PlacementCase{"ARepeatedPrimaryMovesAheadOfItsLibraryAndTheNextFollowsIt",
                      {{1, {{L"b1", 11}, {L"b2", 12}}}, {0, {{L"r1", 21}, {L"b2", 12}, {L"r2", 22}}}},
                      {L"r1", L"r2", L"b2", L"b1"}},
        PlacementCase{"RepeatingTheFirstAttributeOfALowerLibrary",
                      {{1, {{L"b1", 11}, {L"b2", 12}}}, {0, {{L"b1", 11}, {L"r1", 21}}}},
                      {L"r1", L"b1", L"b2"}},
        PlacementCase{"TwoPrimariesWithOneGuidShareAnItemNamedByTheLast",
                      {{0, {{L"a", 41}, {L"b", 41}, {L"c", 42}}}},
                      {L"b", L"c"}},
        PlacementCase{"ExtensionsKeepThePlaceOfTheirAttribute",
                      {{1, {{L"b1", 11}, {L"b2", 12}}}, {0, {{L"x2", 0, 12}, {L"r1", 21}, {L"x1", 0, 11}}}},
                      {L"r1", L"b1", L"b2"}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.label); });

} // namespace
