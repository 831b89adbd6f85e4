/*
 * Checks ImportCommonProperties, which carries display name, category, description and custom
 * properties from a source item to its counterpart in the working store and logs each change. One
 * suite runs a stored merge step for each item kind and compares only the log, to pin the word by
 * which the kind is named. The other runs classes through a table of rules and also compares the
 * values the target ends up with. Both load the two stores with LoadBoth before they look up an
 * item, and both compare the complete transcript, so an extra line fails a row just as a lost one
 * does.
 */
#include "import/importmerges.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "import/impmergetestsupport.h"
#include "support/texthelpers.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vxtest::Text;

using Lines = std::vector<std::wstring>;

using vxtest::CustomProperties;

using MergeStep = std::function<void(CVXClassStore& source, CVXClassStore& target, const ImportContext&)>;

// Every kind names itself by its own word in the lines of the common merge.
struct KindCase {
    // Also the suffix of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* kind;
    // Goes to Context for this merge. The CompositeView row turns it on because its expected line
    // is about a description, and a description is filled in only with the flag on.
    bool overwrite;
    // A function rather than a pair of items, because the rows are built before a fixture has
    // loaded the stores; the items are looked up when the test body runs.
    MergeStep merge;
    // The whole transcript in order, each line led by its severity in brackets.
    Lines lines;
};

class MergeKindWordTest : public vxtest::ImportMergeTest, public ::testing::WithParamInterface<KindCase> {};

// Builds the step for a kind that the store finds by name. Item can't be deduced from the name, so
// the rows spell it out.
template <class Item>
MergeStep MergeItem(const wchar_t* name)
{
    // Captures the pointer, not a copy of the text, so the name has to outlive the step; the rows
    // pass string literals. A failed ASSERT leaves only this function: a null item is not
    // dereferenced, but the test still goes on to compare the log.
    return [name](CVXClassStore& sourceStore, CVXClassStore& targetStore, const ImportContext& context) {
        const Item* source = sourceStore.FindItem<Item>(name);
        Item* target = targetStore.FindItem<Item>(name);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(target, nullptr);
        ImportCommonProperties(context, *source, *target);
    };
}

// The member items are reached through their owners, in both stores alike.
template <class Owner, class Member>
MergeStep MergeMember(
    const wchar_t* owner, std::function<Member*(const Owner&)> member)
{
    // One accessor serves both stores: it takes a const owner yet returns a non-const member,
    // which the target needs in order to be written to. With owner Length and the accessor for m,
    // the pair merged is the two units m, not the two quantity types.
    return [owner, member](CVXClassStore& sourceStore, CVXClassStore& targetStore, const ImportContext& context) {
        const Owner* sourceOwner = sourceStore.FindItem<Owner>(owner);
        Owner* targetOwner = targetStore.FindItem<Owner>(owner);
        // The owners are checked before the accessor runs, because it takes a reference to them.
        ASSERT_NE(sourceOwner, nullptr);
        ASSERT_NE(targetOwner, nullptr);
        const Member* source = member(*sourceOwner);
        Member* target = member(*targetOwner);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(target, nullptr);
        ImportCommonProperties(context, *source, *target);
    };
}

// A binding holds no texts in a library file: the source one is given a
// custom property before it is merged.
void MergeBindingWithProperty(CVXClassStore& sourceStore, CVXClassStore& targetStore, const ImportContext& context)
{
    // Not const as in the other steps, because the source itself is edited here. The name joins
    // those of the class view PumpDS and the composite view PumpCV.
    CCSClassViewBinding* source = sourceStore.FindItem<CCSClassViewBinding>(L"PumpDS::PumpCV");
    CCSClassViewBinding* target = targetStore.FindItem<CCSClassViewBinding>(L"PumpDS::PumpCV");
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    StringPairMap properties;
    properties.SetAt(L"Source", L"Sheet");
    // Stops the step unless the property was really written; otherwise the merge would have
    // nothing to add and the missing log line would look like a merge error.
    ASSERT_EQ(source->SetCustomProperties(properties), EditResult::Written);
    ImportCommonProperties(context, *source, *target);
}

TEST_P(MergeKindWordTest, LinesNameTheTargetByItsKindWord)
{
    LoadBoth();
    const KindCase& row = GetParam();
    // Source store first, working store second: both parameters have the same type, so swapped
    // arguments would compile and merge the wrong way.
    row.merge(source, store, Context(row.overwrite));
    EXPECT_EQ(log.Lines(), row.lines);
}

// The expected words don't follow from the labels or from one another: it is "Units Set" for
// UnitSet, and "ClassView" in one word but "Class View Attribute" in three.
INSTANTIATE_TEST_SUITE_P(
    TwelveKinds, MergeKindWordTest,
    ::testing::Values(
        KindCase{"UnitSet", false, MergeItem<CCSUnitSet>(L"SI"), {L"[2] Overriding Display Name for Units Set SI"}},
        KindCase{"QuantityType", false, MergeItem<CCSQuantityType>(L"Length"),
                 {L"[2] Overriding Display Name for Quantity Type Length"}},
        KindCase{"UOM", false,
                 MergeMember<CCSQuantityType, CCSUOM>(L"Length",
                                                      [](const CCSQuantityType& type) { return type.FindUOM(L"m"); }),
                 {L"[2] Overriding Display Name for Unit of Measurement m"}},
        KindCase{"Enumeration", false, MergeItem<CCSEnumeration>(L"Size"),
                 {L"[2] Overriding Display Name for Enumeration Size"}},
        KindCase{"Class",
                 false,
                 MergeItem<CCSClass>(L"Pump"),
                 {L"[2] Overriding Display Name for Class Pump",
                  L"[2] Adding custom property (Color=Blue) to Class Pump"}},
        KindCase{"ClassAttribute", false,
                 MergeMember<CCSClass, CCSClassAttribute>(
                     L"Pump", [](const CCSClass& item) { return item.FindAttribute(L"Tag", true); }),
                 {L"[2] Overriding Display Name for Attribute Tag"}},
        KindCase{"Association", false, MergeItem<CCSAssociation>(L"PumpDrive"),
                 {L"[2] Overriding Display Name for Association PumpDrive"}},
        KindCase{"ClassView", false, MergeItem<CCSClassView>(L"PumpDS"),
                 {L"[2] Overriding Display Name for ClassView PumpDS"}},
        KindCase{"ClassViewAttribute", false,
                 MergeMember<CCSClassView, CCSClassViewAttribute>(
                     L"PumpDS", [](const CCSClassView& view) { return view.FindAttribute(L"Flow"); }),
                 {L"[2] Overriding Display Name for Class View Attribute Flow"}},
        KindCase{"CompositeView", true, MergeItem<CCSCompositeView>(L"PumpCV"),
                 {L"[2] Overriding Description for CompositeView PumpCV"}},
        KindCase{"CompositeViewAttribute", false,
                 MergeMember<CCSCompositeView, CCSCompositeViewAttribute>(
                     L"PumpCV", [](const CCSCompositeView& view) { return view.FindAttribute(L"Diameter"); }),
                 {L"[2] Adding custom property (Unit=mm) to Composite View Attribute Diameter"}},
        KindCase{"ClassViewBinding", false, MergeBindingWithProperty,
                 {L"[2] Adding custom property (Source=Sheet) to Class View Binding PumpDS::PumpCV"}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.kind); });

// What the common merge overrides, adds and keeps, with the override flags
// of the legacy import (off) and of a merge with overwrite (on).
struct RuleCase {
    const char* label;
    const wchar_t* name;
    bool overwrite;
    Lines lines;
    const wchar_t* displayName;
    const wchar_t* category;
    const wchar_t* description;
    // The target's complete list after the merge as Name=Value, with the properties the merge left
    // alone.
    std::vector<std::wstring> customProperties;
};

class MergeCommonRuleTest : public vxtest::ImportMergeTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(MergeCommonRuleTest, OverridesAndAddsOnlyWhatTheRulesAllow)
{
    LoadBoth();
    const RuleCase& row = GetParam();
    // A reference to the working store's own item, so the checks after the merge see the edited
    // values.
    CCSClass& target = WorkItem<CCSClass>(row.name);
    ImportCommonProperties(Context(row.overwrite), SourceItem<CCSClass>(row.name), target);

    // The log shows what was changed, the getters also what was kept: Pump logs only Color=Blue,
    // yet Owner=ops and Site=North must still be in its list.
    EXPECT_EQ(log.Lines(), row.lines);
    EXPECT_EQ(Text(target.GetDisplayName()), row.displayName);
    EXPECT_EQ(Text(target.GetCategoryName()), row.category);
    EXPECT_EQ(Text(target.GetDescription()), row.description);
    EXPECT_EQ(CustomProperties(target), row.customProperties);
}

// The two Pump rows differ only in the flag, which turns Static into Rotating and puts the
// category line between those of the display name and the custom property.
INSTANTIATE_TEST_SUITE_P(
    Rules, MergeCommonRuleTest,
    ::testing::Values(
        // "Big pump" over "Pump"; Color=Blue over Red wins, Owner=OPS against
        // ops is the same, Site stays. Flags off: category and description
        // stay whatever the source says.
        RuleCase{"OverrideFlagsOff",
                 L"Pump",
                 false,
                 {L"[2] Overriding Display Name for Class Pump",
                  L"[2] Adding custom property (Color=Blue) to Class Pump"},
                 L"Big pump",
                 L"Static",
                 L"Pump",
                 {L"Color=Blue", L"Owner=ops", L"Site=North"}},
        // Flags on: the category is overridden; the description "Pump" is
        // the user's own and "Pump unit" does not replace it.
        RuleCase{"OverrideFlagsOn",
                 L"Pump",
                 true,
                 {L"[2] Overriding Display Name for Class Pump", L"[2] Overriding Category Name for Class Pump",
                  L"[2] Adding custom property (Color=Blue) to Class Pump"},
                 L"Big pump",
                 L"Rotating",
                 L"Pump",
                 {L"Color=Blue", L"Owner=ops", L"Site=North"}},
        // "pump" against "Pump" and Color=red against RED: nothing to do.
        // An empty description is filled only with the flag on.
        RuleCase{"SameInAnotherCaseFlagsOff",
                 L"Plain",
                 false,
                 {},
                 L"Pump",
                 L"<null>",
                 L"<null>",
                 {L"Color=RED", L"Extra=1"}},
        RuleCase{"EmptyDescriptionFilledFlagsOn",
                 L"Plain",
                 true,
                 {L"[2] Overriding Description for Class Plain"},
                 L"Pump",
                 L"<null>",
                 L"Plain item",
                 {L"Color=RED", L"Extra=1"}},
        // A source without a display name leaves the target's.
        RuleCase{"EmptySourceDisplayName",
                 L"Equipment",
                 false,
                 {},
                 L"Kit",
                 L"<null>",
                 L"<null>",
                 {}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.label); });

} // namespace
