/*
 * Checks how rows of a class list travel as transfer payloads: copied, moved, refused or encoded.
 * A payload comes from WriteRows or is built by hand, then goes to PasteRows or DropRows on a
 * target row, often after MayDropRows was asked. The outcome is read from two sides, the class's
 * own attributes in the store and the rows shown, which also list roles and inherited attributes.
 * Hints and errors recorded by the fixture show what other forms and the user were told. Each test
 * builds its own harness, so no change carries over.
 */
#include "itemforms/classtreelist_harness.h"

#include "objectmodel/omattribute.h"
#include "platform/guid.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Column = CCSClassAttribute::FormColumn;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Keeps the order of the class, so a test checks the place of an attribute together with its name.
// Inherited attributes and roles are left out, which is why these lists are shorter than those
// from harness.Names().
std::vector<std::wstring> ClassListOwnNames(const CCSClass& owner)
{
    std::vector<std::wstring> names;
    for (const auto& attribute : owner.GetOwnAttributes()) {
        // A null name becomes empty text, since a std::wstring must not be built from a null
        // pointer. An unnamed attribute therefore still takes up its place in the result.
        names.emplace_back(attribute->GetName() != nullptr ? attribute->GetName() : L"");
    }
    return names;
}

// The GUID the library file keeps.
std::wstring ClassListGuidOf(const CCSClassAttribute& attribute)
{
    return vx::com::GuidToText(attribute.GetPrimaryDefinition()->PrimaryGUID);
}

// Builds by hand the payload that a composite view's row would give: the item kind and a handle,
// with no row chain or source class passed. The view is looked up in the given fixture, so the
// handle belongs to the same store as the class it is dropped on. The name must match exactly,
// case included.
TransferPayload ClassListViewRow(vxtest::FormFixture& fixture, const wchar_t* view, const wchar_t* name)
{
    std::vector<CCSCompositeViewAttribute*> attributes;
    fixture.CompositeView(view)->GetAttributes(attributes);
    for (const CCSCompositeViewAttribute* attribute : attributes) {
        if (std::wstring(attribute->GetName()) == name) {
            return FormRowTransfer(ItemCompositeViewAttribute, fixture.Handle(*attribute));
        }
    }
    // ASSERT macros return without a value and can't be used in a function that returns one. The
    // failure is recorded here and an empty payload lets the caller run on to its end.
    ADD_FAILURE() << "no view attribute";
    return FormRowTransfer();
}

// A copy into its own class is a "Copy Of" placed after the current row, with
// the source's properties; other forms of the class hear that it changed.
TEST(ClassRowsTransfer, CopyIntoTheSameClassIsACopyOf)
{
    vxtest::ClassListHarness harness(L"Pump");
    ClassRows& rows = harness.list->Rows();
    const std::optional<TransferPayload> payload = rows.WriteRows(harness.Row(L"Tag"));
    ASSERT_TRUE(payload.has_value());
    // The target row decides the place: Tag is the source, but the copy lands behind Size, giving
    // Tag, Size, Copy Of Tag, Nozzle.
    rows.PasteRows(harness.Row(L"Size"), *payload, RowTransferEffect::Copy);

    CCSClass& pump = *harness.fixture.Class(L"Pump");
    EXPECT_THAT(ClassListOwnNames(pump), ElementsAre(L"Tag", L"Size", L"Copy Of Tag", L"Nozzle"));
    EXPECT_THAT(harness.Names(), ElementsAre(L"Tag", L"Size", L"Copy Of Tag", L"Nozzle", L"Weight"));
    const CCSClassAttribute& copy = *pump.FindAttribute(L"Copy Of Tag", true);
    EXPECT_EQ(std::wstring(copy.GetDescription()), L"The plant tag.");
    EXPECT_TRUE(copy.IsCaseFixed());
    // A copy is a new attribute and needs its own GUID, unlike a move, which carries the source's
    // GUID along.
    EXPECT_NE(ClassListGuidOf(copy), ClassListGuidOf(*pump.FindAttribute(L"Tag", true)));
    EXPECT_EQ(harness.list->CurrentItem(), harness.Row(L"Copy Of Tag"));
    // One paste sends one hint, for the class and not for the new attribute. The sender is the
    // pasting list, so receivers can tell where the change came from. The assertion on the size
    // guards the indexing that follows.
    ASSERT_EQ(harness.fixture.hints.size(), 1u);
    EXPECT_EQ(harness.fixture.hints[0].kind, ItemClass);
    EXPECT_EQ(harness.fixture.hints[0].sender, harness.list);
    EXPECT_THAT(harness.fixture.errors.shown, IsEmpty());

    // The payload can be pasted again. The new attribute is still inserted behind Size, ahead of
    // the first copy, but "Copy Of Tag" is refused as its name, so it stays unnamed and one error
    // is shown.
    rows.PasteRows(harness.Row(L"Size"), *payload, RowTransferEffect::Copy);
    EXPECT_THAT(ClassListOwnNames(pump), ElementsAre(L"Tag", L"Size", L"", L"Copy Of Tag", L"Nozzle"))
        << "a second copy finds its name taken";
    EXPECT_EQ(harness.fixture.errors.shown.size(), 1u);
}

// Moved to a class whose superclass has the name, the attribute becomes a
// "Copy Of" with the source's GUID; the source leaves the store and every
// list, the target's inherited row of it included.
TEST(ClassRowsTransfer, MoveToAnotherClassKeepsTheGuid)
{
    vxtest::ClassListHarness harness(L"Pump");
    // This class derives from Pump, so its list shows Tag as an inherited row before the move.
    // That makes the name taken in the target and gives the removal a second list to reach.
    CClassTreeList* target = harness.Open(L"Centrifugal Pump");
    CCSClass& pump = *harness.fixture.Class(L"Pump");
    // GUID and handle are read before the drop, because afterwards Pump has no Tag to read them
    // from.
    const std::wstring guid = ClassListGuidOf(*pump.FindAttribute(L"Tag", true));
    const ItemHandle tag = harness.fixture.Handle(*pump.FindAttribute(L"Tag", true));
    const std::optional<TransferPayload> payload = harness.list->Rows().WriteRows(harness.Row(L"Tag"));
    ASSERT_TRUE(payload.has_value());
    ASSERT_TRUE(target->Rows().MayDropRows(harness.Row(L"Impeller", target), *payload));

    target->Rows().DropRows(harness.Row(L"Impeller", target), *payload, RowTransferEffect::Move);

    // The new attribute follows Impeller, the row dropped on. Its name was settled while Tag was
    // still inherited, so it stays "Copy Of Tag" although the source is gone in the end.
    EXPECT_THAT(ClassListOwnNames(*harness.fixture.Class(L"Centrifugal Pump")),
                ElementsAre(L"Impeller", L"Copy Of Tag"));
    EXPECT_EQ(ClassListGuidOf(*harness.fixture.Attribute(L"Centrifugal Pump", L"Copy Of Tag")), guid);
    EXPECT_THAT(ClassListOwnNames(pump), ElementsAre(L"Size", L"Nozzle"));
    // Searching by the old handle finds rows of the deleted source whatever their text, in the
    // list it came from and in the one that inherited it.
    EXPECT_THAT(harness.list->ItemsShowing(tag), IsEmpty());
    EXPECT_THAT(target->ItemsShowing(tag), IsEmpty());
    EXPECT_THAT(harness.Names(nullptr, target),
                ElementsAre(L"Impeller", L"Copy Of Tag", L"Driver", L"Size", L"Nozzle", L"Weight"));
    // The flag is set anew by each matching hint, so the last removal hint decides. A null sender
    // means that no list is named as the origin, and so none can skip the removal as its own.
    bool removalHeard = false;
    for (const vxtest::FormHint& hint : harness.fixture.hints) {
        if (hint.number == UpdateHint::ItemsAddedRemoved && hint.kind == ItemAttribute) {
            removalHeard = hint.sender == nullptr;
        }
    }
    EXPECT_TRUE(removalHeard) << "the removal goes to every list, no sender";
}

// A move inside one class keeps the name (the source's is cleared first) and
// the GUID; the saved library holds the attribute once, in its new place.
TEST(ClassRowsTransfer, MoveInsideTheClassKeepsNameAndGuid)
{
    vxtest::ClassListHarness harness(L"Pump");
    const std::optional<TransferPayload> payload = harness.list->Rows().WriteRows(harness.Row(L"Tag"));
    ASSERT_TRUE(payload.has_value());
    // Nozzle is the last own attribute, so Tag, Size, Nozzle becomes Size, Nozzle, Tag. The
    // inherited Weight row stays below them.
    harness.list->Rows().DropRows(harness.Row(L"Nozzle"), *payload, RowTransferEffect::Move);

    EXPECT_THAT(ClassListOwnNames(*harness.fixture.Class(L"Pump")), ElementsAre(L"Size", L"Nozzle", L"Tag"));
    EXPECT_THAT(harness.Names(), ElementsAre(L"Size", L"Nozzle", L"Tag", L"Weight"));
    EXPECT_THAT(harness.fixture.errors.shown, IsEmpty());
    // The saved text is checked as well as the objects in memory, since a source left behind would
    // show up as a second element with the same GUID.
    const std::string saved = harness.fixture.SavedLibrary("Forms.vxcl");
    const std::size_t first = saved.find("PrimaryGUID=\"{F0000000-0000-4000-8000-000000000021}\"");
    ASSERT_NE(first, std::string::npos);
    // The search starts one character past the first match, as it would otherwise find that match
    // again. Finding nothing proves the GUID occurs once.
    EXPECT_EQ(saved.find("PrimaryGUID=\"{F0000000-0000-4000-8000-000000000021}\"", first + 1), std::string::npos);
    EXPECT_THAT(saved, HasSubstr("<Attribute Name=\"Tag\" PrimaryGUID=\"{F0000000-0000-4000-8000-000000000021}\""));
}

// Dropped on a row below itself, a moved attribute loses the rows its source
// had, the new one among them: it comes back as a top-level row.
TEST(ClassRowsTransfer, MoveOntoItsOwnChildKeepsARow)
{
    vxtest::ClassListHarness harness(L"Pump");
    const std::optional<TransferPayload> payload = harness.list->Rows().WriteRows(harness.Row(L"Nozzle"));
    ASSERT_TRUE(payload.has_value());
    // This row lies below the one being moved, so the drop target itself goes away when the
    // source's rows are removed. The target is still accepted.
    CTreeItem* flange = harness.Row(L"Nozzle.Flange");
    ASSERT_TRUE(harness.list->Rows().MayDropRows(flange, *payload));
    harness.list->Rows().DropRows(flange, *payload, RowTransferEffect::Move);

    EXPECT_THAT(ClassListOwnNames(*harness.fixture.Class(L"Pump")), ElementsAre(L"Nozzle", L"Tag", L"Size"));
    EXPECT_THAT(harness.Names(), ElementsAre(L"Nozzle", L"Tag", L"Size", L"Weight"));
    EXPECT_EQ(harness.list->CurrentItem(), harness.Row(L"Nozzle"));
    // A single child is the placeholder that gives an Object row its expand box. The row has come
    // back collapsed, without the Flange row it had before.
    EXPECT_EQ(harness.Row(L"Nozzle")->children.size(), 1u) << "its placeholder";
    EXPECT_EQ(ClassListGuidOf(*harness.fixture.Attribute(L"Pump", L"Nozzle")),
              L"{F0000000-0000-4000-8000-000000000023}");
}

// One dropped view attribute and what the class should make of it. An empty reference means that
// the Type cell is not compared, as for Weight, which names neither a class nor an enumeration.
struct ClassListViewDrop {
    const wchar_t* source;
    AttributeType type;
    const wchar_t* multiplicity;
    const wchar_t* reference;
    const wchar_t* quantityType;
    const wchar_t* description;
    // Expected child rows: 1 for an Object, whose placeholder lets it expand, and 0 for the other
    // types.
    std::size_t placeholders;
};

// A composite view attribute dropped on a class becomes an attribute of its
// name, type with class or enumeration, multiplicity, quantity type and
// description.
TEST(ClassRowsTransfer, ViewAttributeDropMakesAnAttribute)
{
    const ClassListViewDrop cases[] = {
        {L"Weight", AttributeTypeReal, L"1", L"", L"Mass", L"Dry weight.", 0},
        {L"Flanges", AttributeTypeObject, L"n", L"Flange", L"", L"", 1},
        {L"Paint", AttributeTypeEnumeration, L"1", L"Colour", L"", L"", 0},
    };
    for (const ClassListViewDrop& drop : cases) {
        // A new harness for each case starts Node again with just Parent and Tag, so the row made
        // is always the third.
        vxtest::ClassListHarness harness(L"Node");
        const TransferPayload payload = ClassListViewRow(harness.fixture, L"PumpCV", drop.source);
        const std::string what = vx::WideToUtf8(drop.source);
        ASSERT_TRUE(harness.list->Rows().MayDropRows(harness.Row(L"Tag"), payload)) << what;
        harness.list->Rows().DropRows(harness.Row(L"Tag"), payload, RowTransferEffect::Copy);

        const CCSClassAttribute* made = harness.fixture.Attribute(L"Node", drop.source);
        ASSERT_NE(made, nullptr) << what;
        EXPECT_EQ(made->GetDataType(), drop.type) << what;
        EXPECT_EQ(harness.Cell(drop.source, Column::ColumnMultiplicity), drop.multiplicity) << what;
        if (*drop.reference != L'\0') {
            EXPECT_EQ(harness.Cell(drop.source, Column::ColumnType), drop.reference) << what;
        }
        EXPECT_EQ(harness.Cell(drop.source, Column::ColumnQuantityType), drop.quantityType) << what;
        EXPECT_EQ(harness.Cell(drop.source, Column::ColumnDescription), drop.description) << what;
        EXPECT_EQ(harness.Row(drop.source)->children.size(), drop.placeholders) << what;
        EXPECT_THAT(harness.Names(), ElementsAre(L"Parent", L"Tag", drop.source)) << what;
    }
}

// Dropped on a class that inherits an attribute of its name, the view
// attribute becomes that attribute's override, shown above the inherited row.
TEST(ClassRowsTransfer, ViewAttributeDropOverridesAnInheritedAttribute)
{
    vxtest::ClassListHarness harness(L"Pump");
    const TransferPayload payload = ClassListViewRow(harness.fixture, L"PumpCV", L"Weight");
    harness.list->Rows().DropRows(harness.Row(L"Tag"), payload, RowTransferEffect::Copy);

    EXPECT_THAT(harness.fixture.errors.shown, IsEmpty());
    // Weight becomes an own attribute behind Tag, the row dropped on, and takes the plain name: an
    // inherited name does not count as taken here.
    EXPECT_THAT(ClassListOwnNames(*harness.fixture.Class(L"Pump")), ElementsAre(L"Tag", L"Weight", L"Size", L"Nozzle"));
    const CCSClassAttribute* made = harness.fixture.Class(L"Pump")->FindAttribute(L"Weight", true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetDataType(), AttributeTypeReal);
    EXPECT_STREQ(made->GetQuantityTypeName(), L"Mass");
    // Weight is listed twice, first the override among the own rows, then the inherited row at the
    // end.
    EXPECT_THAT(harness.Names(), ElementsAre(L"Tag", L"Weight", L"Size", L"Nozzle", L"Weight"));
}

// Payloads are read when they land: a deleted source, a handle of another
// store, a role, a class view row or no target row change nothing.
TEST(ClassRowsTransfer, StaleForeignAndRefusedPayloadsChangeNothing)
{
    vxtest::ClassListHarness harness(L"Pump");
    ClassRows& rows = harness.list->Rows();
    CCSClass& pump = *harness.fixture.Class(L"Pump");
    const TransferPayload tag = *rows.WriteRows(harness.Row(L"Tag"));
    CClassTreeList* derived = harness.Open(L"Centrifugal Pump");
    // Writing a role row does give a payload; it is the target that refuses it.
    const TransferPayload role = *derived->Rows().WriteRows(harness.Row(L"Driver", derived));
    // A copy of the good payload with just the store id changed, so a refusal can come from
    // nothing but the store.
    FormRowTransfer foreign = std::get<FormRowTransfer>(tag);
    foreign.item.storeId += 1000;
    std::vector<CCSClassViewAttribute*> viewAttributes;
    harness.fixture.ClassView(L"PumpView")->GetAttributes(viewAttributes);
    const TransferPayload classViewRow =
        FormRowTransfer(ItemClassViewAttribute, harness.fixture.Handle(*viewAttributes.front()));

    EXPECT_FALSE(rows.MayDropRows(nullptr, tag)) << "below the rows";
    EXPECT_FALSE(rows.MayDropRows(harness.Row(L"Size"), role));
    EXPECT_FALSE(rows.MayDropRows(harness.Row(L"Size"), foreign));
    EXPECT_FALSE(rows.MayDropRows(harness.Row(L"Size"), classViewRow));
    EXPECT_FALSE(rows.MayDropRows(harness.Row(L"Size"), TreeNodeTransfer{ItemClass, harness.fixture.Handle(pump), 1}));
    // The same target row takes the unchanged payload, which shows that the refusals above were
    // due to the payloads and not to the row.
    EXPECT_TRUE(rows.MayDropRows(harness.Row(L"Size"), tag));

    // PasteRows is called here without asking MayDropRows first, so it has to check the payload
    // itself.
    rows.PasteRows(harness.Row(L"Size"), foreign, RowTransferEffect::Copy);
    rows.PasteRows(harness.Row(L"Size"), classViewRow, RowTransferEffect::Copy);
    rows.PasteRows(harness.Row(L"Tag"), tag, RowTransferEffect::Copy);
    EXPECT_THAT(ClassListOwnNames(pump), ElementsAre(L"Tag", L"Size", L"Nozzle")) << "onto itself: nothing";

    CCSClassAttribute* source = pump.FindAttribute(L"Tag", true);
    // The hint passes a pointer to the attribute, so it is sent before the deletion, while that
    // pointer is still valid.
    harness.fixture.Document().UpdateViewsItemsAddedRemoved(ItemAttribute, source, nullptr);
    ASSERT_TRUE(pump.DeleteAttribute(source));
    EXPECT_FALSE(rows.MayDropRows(harness.Row(L"Size"), tag));
    rows.PasteRows(harness.Row(L"Size"), tag, RowTransferEffect::Copy);
    EXPECT_THAT(ClassListOwnNames(pump), ElementsAre(L"Size", L"Nozzle")) << "a deleted source pastes nothing";
}

// A class of the read-only include takes no new attribute: neither paste
// nor drop is offered, and a paste forced on it changes nothing.
TEST(ClassRowsTransfer, PasteIntoALockedClassIsRefused)
{
    vxtest::ClassListHarness harness(L"Pump");
    CClassTreeList* seal = harness.Open(L"Seal");
    const TransferPayload tag = *harness.list->Rows().WriteRows(harness.Row(L"Tag"));
    EXPECT_FALSE(seal->Rows().CanPasteRows());
    EXPECT_FALSE(seal->Rows().MayDropRows(harness.Row(L"Seal Type", seal), tag));
    // Skips the two questions above on purpose: the lock must also hold when a caller pastes
    // without asking.
    seal->Rows().PasteRows(harness.Row(L"Seal Type", seal), tag, RowTransferEffect::Copy);
    EXPECT_THAT(ClassListOwnNames(*harness.fixture.Class(L"Seal")), ElementsAre(L"Seal Type"));
    EXPECT_THAT(harness.Names(nullptr, seal), ElementsAre(L"Seal Type"));
    EXPECT_FALSE(harness.fixture.Library("FormsLocked.vxci")->IsModified());
}

// The payload names the form's class and the rows from the top level down.
TEST(ClassRowsTransfer, PayloadCarriesTheRowChain)
{
    vxtest::ClassListHarness harness(L"Pump");
    ClassRows& rows = harness.list->Rows();
    EXPECT_FALSE(rows.WriteRows(nullptr).has_value());
    const std::optional<TransferPayload> payload = rows.WriteRows(harness.Row(L"Nozzle.Flange"));
    ASSERT_TRUE(payload.has_value());
    const FormRowTransfer& row = std::get<FormRowTransfer>(*payload);
    // Nozzle is both an attribute of Pump and the class that owns Flange. The chain therefore
    // starts at the attribute and ends at the item itself, while sourceClass stays Pump, the class
    // the form shows.
    const ItemHandle nozzle = harness.fixture.Handle(*harness.fixture.Attribute(L"Pump", L"Nozzle"));
    const ItemHandle flange = harness.fixture.Handle(*harness.fixture.Attribute(L"Nozzle", L"Flange"));
    EXPECT_EQ(row.kind, ItemAttribute);
    EXPECT_EQ(row.item, flange);
    EXPECT_EQ(row.sourceClass, harness.fixture.Handle(*harness.fixture.Class(L"Pump")));
    EXPECT_THAT(row.rowChain, ElementsAre(nozzle, flange));
    EXPECT_NE(row.sourceListId, 0u);
    // Encoding and decoding must give back an equal payload, with the optional filled, so no field
    // that the comparison covers may be lost on the way.
    EXPECT_EQ(DecodeTransferPayload(EncodeTransferPayload(*payload)), payload);
}

// A move is offered only for an own, fully writable row and not from Name.
TEST(ClassRowsTransfer, MovesNeedAWritableOwnRow)
{
    vxtest::ClassListHarness harness(L"Pump");
    ClassRows& rows = harness.list->Rows();
    EXPECT_TRUE(rows.MayMoveRows(harness.Row(L"Tag"), Column::ColumnType));
    // Column -1 lies outside the columns, and an own row may still be moved from there. The same
    // row is refused from Name, so both row and column count.
    EXPECT_TRUE(rows.MayMoveRows(harness.Row(L"Tag"), -1));
    EXPECT_FALSE(rows.MayMoveRows(harness.Row(L"Tag"), Column::ColumnName));
    // Weight is inherited on Pump, so it is refused from the very column that Tag may be moved
    // from.
    EXPECT_FALSE(rows.MayMoveRows(harness.Row(L"Weight"), Column::ColumnType));
    EXPECT_FALSE(rows.MayMoveRows(nullptr, -1));
}

} // namespace
