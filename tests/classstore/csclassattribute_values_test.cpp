/*
 * Checks how one class attribute draws its effective values from definitions in several libraries.
 * The definitions are combined lowest precedence first, and the getters then follow different
 * rules: some values stay with the primary, others come from the last definition that gives one,
 * and custom properties are merged name by name. The fixture builds a three-library case, and the
 * later tests build small stores of their own to try a single rule. Items refer to the definitions
 * rather than to a snapshot, so a test may change a definition and ask the item again.
 */
#include "classstore/csclassattribute_testsupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using vxtest::AttributeStore;
using vxtest::Text;
using vxtest::Texts;

// Pump's attribute Flow: the primary in the compiled Base, extensions in Piping
// and in the root library, each giving some values and leaving others empty.
class EffectiveValues : public ::testing::Test {
protected:
    // The extensions carry the primary's GUIDs as references, 1 for the class and 11 for the
    // attribute, which marks them as parts of the same Pump and Flow.
    EffectiveValues()
    {
        COMClass& baseClass = AttributeStore::ClassDefinition(*s.base, L"Pump", 1);
        COMAttribute& primary = AttributeStore::Attribute(baseClass, L"Flow", 11);
        primary.Type = AttributeTypeReal;
        primary.Multiplicity.Assign(L"1");
        primary.DefaultFixed = true;
        primary.EnumName.Assign(L"Colour");
        primary.QuantityType.Assign(L"Length");
        primary.DefaultValue.Assign(L"1.0");
        primary.DisplayName.Assign(L"Flow base");
        primary.Description.Assign(L"From base");
        primary.CategoryName.Assign(L"Process");
        primary.CaseFixed = TriStateTrue;
        primary.DisciplineNames.Add(L"Piping");
        primary.CustomProperties = vxtest::Pairs({{L"A", L"1"}, {L"B", L"2"}});

        COMClass& pipingClass = AttributeStore::ClassDefinition(*s.piping, L"Pump", 1, false);
        COMAttribute& middle = AttributeStore::Attribute(pipingClass, L"Flow", 11, false);
        middle.EnumName.Assign(L"Shade");
        middle.QuantityType.Assign(L"Mass");
        middle.DefaultValue.Assign(L"");
        middle.Description.Assign(L"From piping");
        middle.CaseFixed = TriStateFalse;
        middle.DisciplineNames.Add(L"Process");
        middle.DisciplineNames.Add(L"Electrical");
        // An empty value takes a property away: B is given by the primary but missing from the
        // merged result, which is A=1 and C=3.
        middle.CustomProperties = vxtest::Pairs({{L"B", L""}, {L"C", L"3"}});

        COMClass& rootClass = AttributeStore::ClassDefinition(s.Root(), L"Pump", 1, false);
        COMAttribute& last = AttributeStore::Attribute(rootClass, L"Flow", 11, false);
        last.Multiplicity.Assign(L"N");
        last.QuantityType.Assign(L"");
        last.DisplayName.Assign(L"Flow rate");

        // The order matters, because a later definition overrides an earlier one: Base, then
        // Piping, then the root.
        pump = &s.Combine({&baseClass, &pipingClass, &rootClass});
        // The three definitions form one attribute, so the first is Flow. The class keeps
        // ownership; this pointer is good while the store lives.
        flow = pump->GetOwnAttributes().front().get();
    }

    AttributeStore s;
    CCSClass* pump = nullptr;
    CCSClassAttribute* flow = nullptr;
};

TEST_F(EffectiveValues, EachValueComesFromItsOwnDefinition)
{
    ASSERT_EQ(flow->GetDefinitions().size(), 3u);
    EXPECT_EQ(Text(flow->GetName()), L"Flow");
    EXPECT_EQ(flow->GetGUID(), vxtest::TestGuid(11));
    EXPECT_EQ(flow->GetDataType(), AttributeTypeReal);
    // Only the primary's multiplicity counts; the root's "N" does not.
    EXPECT_EQ(Text(flow->GetMultiplicity()), L"1");
    EXPECT_TRUE(flow->IsSingleValued());
    // Piping's empty default value lets the primary's through.
    EXPECT_EQ(Text(flow->GetDefaultValue()), L"1.0");
    EXPECT_TRUE(flow->IsDefaultFixed());
    // Piping's "false" is the last flag set; the root leaves it unset.
    EXPECT_FALSE(flow->IsCaseFixed());
    EXPECT_FALSE(flow->IsCloneFixed());
    EXPECT_EQ(Text(flow->GetClassName()), L"<null>");
    // The primary's enumeration stands although Piping names "Shade", unlike the quantity type,
    // where Piping's "Mass" replaces "Length" and the root's empty text changes nothing.
    EXPECT_EQ(Text(flow->GetEnumName()), L"Colour");
    EXPECT_EQ(Text(flow->GetQuantityTypeName()), L"Mass");
    EXPECT_EQ(Text(flow->GetDisplayName()), L"Flow rate");
    EXPECT_EQ(Text(flow->GetOwnDisplayName()), L"Flow rate");
    EXPECT_EQ(Text(flow->GetDescription()), L"From piping");
    EXPECT_EQ(Text(flow->GetCategoryName()), L"Process");
    StringPairMap properties;
    flow->GetCustomProperties(properties);
    EXPECT_EQ(vxtest::AsMap(properties), (std::map<std::wstring, std::wstring>{{L"A", L"1"}, {L"C", L"3"}}));
    OwnedStringArray disciplines;
    // A leftover entry shows that GetDisciplines replaces the content of the array instead of
    // appending to it.
    disciplines.Add(OwnedString(L"stale"));
    flow->GetDisciplines(disciplines);
    // Piping's list replaces the primary's rather than joining it, and comes back sorted: it was
    // added as Process, Electrical.
    EXPECT_EQ(Texts(disciplines), (std::vector<std::wstring>{L"Electrical", L"Process"}));
}

TEST_F(EffectiveValues, LocationsNameTheClassTheAttributeAndTheFormColumn)
{
    // The column enumerator becomes the location's index, so the fixed numbers here fail if the
    // columns are renumbered.
    const CLocationObject location = flow->GetLocation(CCSClassAttribute::ColumnQuantityType);
    EXPECT_EQ(location, (CLocationObject{ItemAttribute, L"Pump", L"Flow", 10}));
    EXPECT_EQ(flow->GetLocation(CCSClassAttribute::ColumnName).index, 0);
    EXPECT_EQ(flow->GetLocation(CCSClassAttribute::ColumnCloneFixed).index, 12);
}

TEST_F(EffectiveValues, TheTypeClassIsLookedUpWithoutRegardToCase)
{
    EXPECT_EQ(flow->GetTypeClass(), nullptr);
    COMAttribute& primary = *flow->GetPrimaryDefinition();
    // Written straight into the definition without combining again: the class is looked up at the
    // time of the call. Flow's type is then its own class, so the result is the fixture's pump.
    primary.ClassName.Assign(L"PUMP");
    EXPECT_EQ(flow->GetTypeClass(), pump);
    primary.ClassName.Assign(L"Nowhere");
    EXPECT_EQ(flow->GetTypeClass(), nullptr);
}

TEST_F(EffectiveValues, EditabilityFollowsTheLibrariesOfTheDefinitions)
{
    // The compiled primary locks the attribute against renames, not against edits.
    EXPECT_FALSE(flow->AreAllDefinitionsWritable());
    EXPECT_TRUE(flow->IsEditable());
    // With Base compiled, Piping and the root hold the last definitions that can be edited; once
    // both files are read-only, none is left.
    s.libraries.MakeReadOnly(*s.piping);
    s.libraries.MakeReadOnly(s.Root());
    EXPECT_FALSE(flow->IsEditable());
    // Being read-only does not hide a definition: the search returns the library's own object, not
    // a copy.
    EXPECT_EQ(flow->FindDefinitionInLibrary(s.piping), s.piping->Classes.front()->Attributes.front().get());
    EXPECT_EQ(flow->FindDefinitionInLibrary(nullptr), nullptr);
}

TEST(ClassAttributeFlags, TheLastDefinitionThatSetsAFlagDecides)
{
    const struct {
        TriStateFlag first;
        TriStateFlag root;
        bool expected;
    } cases[] = {
        {TriStateTrue, TriStateFalse, false}, {TriStateTrue, TriStateNotSet, true},
        {TriStateNotSet, TriStateNotSet, false}, {TriStateFalse, TriStateTrue, true},
        {TriStateNotSet, TriStateFalse, false},
    };
    for (const auto& c : cases) {
        // A fresh store for each row keeps the definitions of earlier rows out of the result.
        AttributeStore s;
        COMClass& first = AttributeStore::ClassDefinition(*s.piping, L"Pump", 1);
        AttributeStore::Attribute(first, L"Tag", 11).CaseFixed = c.first;
        // The same pair of flags goes to the clone flag of a second attribute, so both flags are
        // held to one rule. True then not set stays true; true then false gives false.
        AttributeStore::Attribute(first, L"Size", 12).CloneFixed = c.first;
        COMClass& root = AttributeStore::ClassDefinition(s.Root(), L"Pump", 1, false);
        AttributeStore::Attribute(root, L"Tag", 11, false).CaseFixed = c.root;
        AttributeStore::Attribute(root, L"Size", 12, false).CloneFixed = c.root;
        const CCSClass& pump = s.Combine({&first, &root});
        // Own attributes keep the order in which they were added, so 0 is Tag and 1 is Size.
        EXPECT_EQ(pump.GetOwnAttributes()[0]->IsCaseFixed(), c.expected) << c.first << " then " << c.root;
        EXPECT_EQ(pump.GetOwnAttributes()[1]->IsCloneFixed(), c.expected) << c.first << " then " << c.root;
    }
}

TEST(ClassAttributeMultiplicity, OnlyNMakesAnAttributeMultiValued)
{
    // The whole text must be N in either case: "0..n" ends in n and still counts as single-valued,
    // as does a null multiplicity.
    const struct {
        const wchar_t* multiplicity;
        bool single;
    } cases[] = {{L"N", false}, {L"n", false}, {L"0..n", true}, {L"*", true}, {nullptr, true}, {L"1", true}};
    for (const auto& c : cases) {
        AttributeStore s;
        COMClass& definition = AttributeStore::ClassDefinition(s.Root(), L"Pump", 1);
        AttributeStore::Attribute(definition, L"Tags", 11).Multiplicity.Assign(c.multiplicity);
        const CCSClass& pump = s.Combine({&definition});
        EXPECT_EQ(pump.GetOwnAttributes()[0]->IsSingleValued(), c.single) << Text(c.multiplicity);
    }
}

TEST(ClassAttributeValues, WithoutAPrimaryTheTextsAreNullAndTheTypeIsNotSet)
{
    AttributeStore s;
    COMClass& definition = AttributeStore::ClassDefinition(s.Root(), L"Pump", 1);
    // Built by hand after the class was combined, so that the extension added below is its one
    // definition and no primary exists.
    CCSClassAttribute attribute(&s.Combine({&definition}));
    COMAttribute& extension = AttributeStore::Attribute(definition, L"Loose", 11, false);
    extension.Type = AttributeTypeString;
    extension.ClassName.Assign(L"Pump");
    extension.DefaultFixed = true;
    attribute.AddDefinition(extension);
    // The extension does set a type, a class name and the fixed flag, but these are read from the
    // primary alone.
    EXPECT_EQ(attribute.GetDataType(), AttributeTypeNotSet);
    EXPECT_EQ(attribute.GetClassName(), nullptr);
    EXPECT_EQ(attribute.GetMultiplicity(), nullptr);
    EXPECT_FALSE(attribute.IsDefaultFixed());
    // These setters have no primary to write to, so they refuse, and a refused edit must not mark
    // the library as modified.
    EXPECT_EQ(attribute.SetMultiplicity(L"N"), EditResult::Refused);
    EXPECT_EQ(attribute.SetClassName(L"Other"), EditResult::Refused);
    EXPECT_FALSE(s.Root().IsModified());
}

} // namespace
