/*
 * Checks how a class form decides what to do about an update hint, without opening a form.
 * ReactToClassFormHint takes the hint, the class shown and a summary of the rows, and answers with
 * a set of flags such as close, retitle and refill. The first tests write that summary by hand to
 * pin the rules for classes, libraries, attributes and associations. The last one builds it from
 * real tree rows with SummariseClassFormRows, which is where the owner classes and the role or
 * dead row flag come from.
 */
#include "itemforms/formfixture.h"

#include "classstore/csclassattribute.h"
#include "forms/classform/classformhints.h"
#include "forms/treeitem.h"
#include "shell/updatehint.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Reaction = ClassFormHintReaction;

UpdateHint ClassFormHint(UpdateHint::Number number, std::int32_t kind, ItemPtr item)
{
    return UpdateHint{number, kind, item, std::nullopt};
}

// Sets the three flags that class, library and association hints lead to. The redraw, remove and
// locate flags keep their defaults, so a stray one in the answer fails the comparison.
Reaction ReactionOf(bool close, bool retitle, bool refill)
{
    Reaction reaction;
    reaction.close = close;
    reaction.retitle = retitle;
    reaction.refill = refill;
    return reaction;
}

TEST(ClassFormHints, ClassesAndLibrariesCloseRetitleOrRefill)
{
    vxtest::FormFixture fixture;
    CCSClass* pump = fixture.Class(L"Pump");
    CCSClass* equipment = fixture.Class(L"Equipment");
    CCSClass* valve = fixture.Class(L"Valve");
    ClassFormRowSummary rows;
    rows.hasRows = true;
    // Pump and Equipment own rows here while Valve owns none. That is why a change to Equipment
    // refills and a change to Valve does nothing.
    rows.ownerClasses = {pump, equipment};
    const ClassFormRowSummary empty;
    struct Case {
        UpdateHint hint;
        const ClassFormRowSummary& rows;
        Reaction reaction;
    };
    // All cases are judged for a form showing Pump. A change to Pump retitles, and refills only if
    // there are rows: with the empty summary the refill flag drops out. A changed hint with a null
    // class is answered as if it named Pump itself.
    const Case cases[] = {
        {ClassFormHint(UpdateHint::ItemsAddedRemoved, ItemLibrary, fixture.Library("Forms.vxcl")), rows,
         ReactionOf(true, false, false)},
        {ClassFormHint(UpdateHint::ItemChanged, ItemLibrary, fixture.Library("Forms.vxcl")), rows, Reaction{}},
        {ClassFormHint(UpdateHint::ItemsAddedRemoved, ItemClass, pump), rows, ReactionOf(true, false, false)},
        // Another class added or removed refills: inherited or expanded rows may show it.
        {ClassFormHint(UpdateHint::ItemsAddedRemoved, ItemClass, equipment), rows, ReactionOf(false, false, true)},
        {ClassFormHint(UpdateHint::ItemsAddedRemoved, ItemClass, valve), rows, ReactionOf(false, false, true)},
        {ClassFormHint(UpdateHint::ItemsAddedRemoved, ItemClass, valve), empty, ReactionOf(false, false, true)},
        {ClassFormHint(UpdateHint::ItemChanged, ItemClass, pump), rows, ReactionOf(false, true, true)},
        {ClassFormHint(UpdateHint::ItemChanged, ItemClass, pump), empty, ReactionOf(false, true, false)},
        {ClassFormHint(UpdateHint::ItemChanged, ItemClass, equipment), rows, ReactionOf(false, false, true)},
        {ClassFormHint(UpdateHint::ItemChanged, ItemClass, valve), rows, Reaction{}},
        {ClassFormHint(UpdateHint::ItemChanged, ItemClass, static_cast<CCSClass*>(nullptr)), rows,
         ReactionOf(false, true, true)},
        {ClassFormHint(UpdateHint::ItemChanged, ItemEnumeration, fixture.Enumeration(L"Colour")), rows, Reaction{}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The index is printed because the cases carry no name of their own.
        EXPECT_EQ(ReactToClassFormHint(cases[i].hint, pump, cases[i].rows), cases[i].reaction) << "case " << i;
    }
}

TEST(ClassFormHints, AttributesRedrawRemoveOrLocate)
{
    vxtest::FormFixture fixture;
    CCSClass* pump = fixture.Class(L"Pump");
    CCSClassAttribute* tag = fixture.Attribute(L"Pump", L"Tag");
    ClassFormRowSummary rows;
    rows.hasRows = true;
    Reaction redraw;
    redraw.redrawRows = true;
    Reaction remove;
    remove.removeRows = true;
    Reaction locate;
    locate.locate = true;
    EXPECT_EQ(ReactToClassFormHint(ClassFormHint(UpdateHint::ItemChanged, ItemAttribute, tag), pump, rows), redraw);
    EXPECT_EQ(ReactToClassFormHint(ClassFormHint(UpdateHint::ItemsAddedRemoved, ItemAttribute, tag), pump, rows),
              remove);
    // A locate hint carries no item; the class and attribute names travel in the location object
    // instead.
    UpdateHint located{UpdateHint::LocateItem, ItemAttribute, {}, CLocationObject{ItemAttribute, L"Pump", L"Tag", 0}};
    EXPECT_EQ(ReactToClassFormHint(located, pump, rows), locate);
}

TEST(ClassFormHints, AssociationsRefillOnlyOverRoleRows)
{
    vxtest::FormFixture fixture;
    CCSClass* pump = fixture.Class(L"Pump");
    CCSAssociation* association = fixture.Association(L"PumpMotor");
    ClassFormRowSummary rows;
    rows.hasRows = true;
    for (const auto number : {UpdateHint::ItemChanged, UpdateHint::ItemsAddedRemoved}) {
        EXPECT_EQ(ReactToClassFormHint(ClassFormHint(number, ItemAssociation, association), pump, rows), Reaction{});
        rows.roleOrDeadRow = true;
        EXPECT_EQ(ReactToClassFormHint(ClassFormHint(number, ItemAssociation, association), pump, rows),
                  ReactionOf(false, false, true));
        // Cleared again so that the second hint number also starts without a role row.
        rows.roleOrDeadRow = false;
    }
}

TEST(ClassFormHints, SummaryNamesOwnersRolesAndDeadRows)
{
    vxtest::FormFixture fixture;
    CCSClass* pump = fixture.Class(L"Pump");
    CCSClass* nozzle = fixture.Class(L"Nozzle");
    // Makes a loose row holding nothing but the item's handle. The caller keeps the unique_ptr,
    // because the summary is given raw pointers.
    const auto rowOf = [&](const CCSBase& item) {
        auto row = std::make_unique<CTreeItem>();
        row->data = fixture.Handle(item);
        return row;
    };
    auto tag = rowOf(*fixture.Attribute(L"Pump", L"Tag"));
    auto flange = rowOf(*fixture.Attribute(L"Nozzle", L"Flange"));
    auto placeholder = rowOf(*nozzle);
    EXPECT_FALSE(SummariseClassFormRows(fixture.Store(), {}).hasRows);

    ClassFormRowSummary summary = SummariseClassFormRows(fixture.Store(), {tag.get(), flange.get(), placeholder.get()});
    EXPECT_TRUE(summary.hasRows);
    EXPECT_FALSE(summary.roleOrDeadRow);
    // Three rows give two owners: Flange belongs to Nozzle and the placeholder row holds Nozzle
    // itself, so the class is listed once, in order of first appearance.
    EXPECT_EQ(summary.ownerClasses, (std::vector<const CCSClass*>{pump, nozzle}));

    auto driver = rowOf(*fixture.Attribute(L"Centrifugal Pump", L"Driver"));
    EXPECT_TRUE(SummariseClassFormRows(fixture.Store(), {driver.get()}).roleOrDeadRow);

    // The tag row keeps its old handle after the attribute is deleted, which makes it a dead row.
    // The same row left the flag false in the summary above.
    ASSERT_TRUE(pump->DeleteAttribute(pump->FindAttribute(L"Tag", true)));
    EXPECT_TRUE(SummariseClassFormRows(fixture.Store(), {tag.get()}).roleOrDeadRow);
}

} // namespace
