/*
 * Checks what GetFoundValue reports for a search row: the value of the chosen property, an empty
 * text, or the read-only text together with its flag. One table of cases runs against the
 * fixture's loaded store, with Row supplying the entry for each. The text and the flag are
 * compared separately, because an empty text alone does not mean that a row is locked.
 */
#include "search/replace_fixture.h"

#include "classstore/csitemtype.h"
#include "search/replace/foundvalue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ReplaceFoundValue = vxtest::ReplaceFixtureTest;

// What the list shows for each kind of row and property, read-only rows
// included.
TEST_F(ReplaceFoundValue, EachRowShowsItsPropertyOrTheReadOnlyText)
{
    // An empty shown with readOnly false stands for several situations: a property without a value
    // (Flow's Route), a member or construct that does not exist (Missing, Nowhere), and a row of
    // kind ItemClass, which gives nothing even though Pump exists.
    struct Case {
        ReplaceProperty property;
        std::int32_t kind;
        const wchar_t* construct;
        const wchar_t* text;
        std::wstring shown;
        bool readOnly;
    };
    const std::wstring readOnly = kFoundValueReadOnly;
    // Names are looked up without regard to case: pump and FLOW still reach Flow of Pump and give
    // "pump and pump". A dotted name such as Inlet.Size reaches a member below another one.
    const std::vector<Case> cases = {
        {ReplaceProperty::Name, ItemAttribute, L"Pump", L"Flow", L"Flow", false},
        {ReplaceProperty::DisplayName, ItemAttribute, L"Pump", L"Flow", L"Pump flow", false},
        {ReplaceProperty::Description, ItemAttribute, L"pump", L"FLOW", L"pump and pump", false},
        {ReplaceProperty::Route, ItemAttribute, L"Pump", L"Flow", L"", false},
        {ReplaceProperty::Description, ItemAttribute, L"Pump", L"Driver", L"Drive of the pump", false},
        {ReplaceProperty::Description, ItemAttribute, L"Motor", L"Speed", L"Shaft speed", false},
        // Valve's edits would go to the read-only Locked.vxci.
        {ReplaceProperty::Description, ItemAttribute, L"Valve", L"Seat", readOnly, true},
        {ReplaceProperty::Route, ItemCompositeViewAttribute, L"PumpComposite", L"Rate", L"Flow", false},
        {ReplaceProperty::Name, ItemCompositeViewAttribute, L"PumpComposite", L"Rate", L"Rate", false},
        {ReplaceProperty::Name, ItemClassViewAttribute, L"PumpSheet", L"Inlet", L"Inlet", false},
        {ReplaceProperty::DisplayName, ItemClassViewAttribute, L"PumpSheet", L"Inlet.Size", L"Inlet size", false},
        {ReplaceProperty::Route, ItemClassViewAttribute, L"PumpSheet", L"Inlet.Size", L"", false},
        {ReplaceProperty::Description, ItemEnumerationOption, L"Finish", L"Painted", L"Painted pump casing", false},
        {ReplaceProperty::DisplayName, ItemEnumerationOption, L"Finish", L"Painted", L"", false},
        {ReplaceProperty::Name, ItemEnumerationOption, L"Colour", L"Green", L"Green", false},
        // Red lies in the compiled Base.vxcs, where a change would be lost.
        {ReplaceProperty::Name, ItemEnumerationOption, L"Colour", L"Red", readOnly, true},
        // Matt lies in the read-only Locked.vxci, but Coating's edits go to
        // Parts.vxci: the option may be written, with a warning.
        {ReplaceProperty::Description, ItemEnumerationOption, L"Coating", L"Matt", L"Dull coat", false},
        {ReplaceProperty::Name, ItemAttribute, L"Pump", L"Missing", L"", false},
        {ReplaceProperty::Name, ItemAttribute, L"Nowhere", L"Flow", L"", false},
        {ReplaceProperty::Name, ItemClass, L"Pump", L"Pump", L"", false},
    };
    for (const Case& c : cases) {
        // Only the entry of the row is passed on, so its pending text plays no part in the value.
        const FoundValue value = GetFoundValue(store, Row(c.kind, c.construct, c.text).entry, c.property);
        // The message names the row, since a mismatch does not end the loop and several cases may
        // fail in one run.
        EXPECT_EQ(value.Shown(), c.shown) << c.construct << L" " << c.text;
        EXPECT_EQ(value.readOnly, c.readOnly) << c.construct << L" " << c.text;
    }
}

} // namespace
