/*
 * Checks which attributes a search from a class reaches and how it reports them. The options
 * decide whether it follows object attributes, association roles, subclasses and superclasses. A
 * table compares the entries and the cut flag for each set of options, and the later tests pin the
 * locations, the log lines and the handling of a class reached twice. The last test shows that a
 * start from the library does not follow object attributes.
 */
#include "attrsearch_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class AttrSearchClasses : public attrsearch::AttrSearchTest {
protected:
    AttrSearchClasses() : AttrSearchTest("classes", "Classes.vxcl") {}
};

struct AttrClassCase {
    const char* what;
    const wchar_t* start;
    const wchar_t* pattern;
    AttributeSearchOptions options;
    std::vector<std::wstring> entries;
    // Expected when the sub-object depth cuts the search short. A subclass limit does not set it:
    // with direct subclasses only, Stages is missed and the flag stays false.
    bool notAll;
};

// A depth of 0 means no limit: from A the search then reaches b.c.d, while a depth of 1 ends it at
// b.c.
AttributeSearchOptions AttrSubObjects(std::int32_t maxDepth = 0)
{
    AttributeSearchOptions options;
    options.searchSubObjects = true;
    options.maxSubObjectDepth = maxDepth;
    return options;
}

// Sub-objects are followed without limit here; maxDepth applies to the subclasses alone.
AttributeSearchOptions AttrSubClasses(std::int32_t maxDepth = 0)
{
    AttributeSearchOptions options = AttrSubObjects();
    options.searchSubClasses = true;
    options.maxSubClassDepth = maxDepth;
    return options;
}

AttributeSearchOptions AttrInheritance()
{
    AttributeSearchOptions options;
    options.searchInheritance = true;
    return options;
}

// With both options on, the role Driver is followed just as the attribute Motor is, so Power is
// found as Driver.Power besides Motor.Power.
AttributeSearchOptions AttrAssociations()
{
    AttributeSearchOptions options = AttrSubObjects();
    options.includeAssociations = true;
    return options;
}

TEST_F(AttrSearchClasses, ClassStartsListWhatTheOptionsReach)
{
    // Looks up and down at once, so the cycle is met from both sides. The attribute q is listed
    // once as inherited by Loop1 and once as Loop2's own, and the search must still end.
    AttributeSearchOptions loops = AttrInheritance();
    loops.searchSubClasses = true;
    // Entries are compared in order, and an empty pattern matches every name. In a route,
    // [Class=Pump] marks a step that belongs to a subclass: Casing is an attribute of Pump, not of
    // Equipment, where the search began.
    const AttrClassCase cases[] = {
        {"an object attribute followed", L"Start", L"Power", AttrSubObjects(), {L"Start::Motor::Power | Motor.Power"},
         false},
        {"sub-objects off", L"Start", L"Power", {}, {}, false},
        {"roles followed with associations",
         L"Start",
         L"Power",
         AttrAssociations(),
         {L"Start::Motor::Power | Motor.Power", L"Start::Motor::Power | Driver.Power"},
         false},
        {"a chain cut at depth 1", L"A", L"", AttrSubObjects(1), {L"A::b | b", L"A::B::c | b.c"}, true},
        {"a chain without limit", L"A", L"", AttrSubObjects(), {L"A::b | b", L"A::B::c | b.c", L"A::C::d | b.c.d"},
         false},
        {"a class of its own type", L"Self", L"", AttrSubObjects(), {L"Self::x | x"}, false},
        {"a subclass's attribute", L"Equipment", L"Flow", AttrSubClasses(), {L"Pump::Flow | Flow"}, false},
        {"a sub-object of a subclass",
         L"Equipment",
         L"Material",
         AttrSubClasses(),
         {L"Pump::Casing::Material | Casing[Class=Pump].Material"},
         false},
        {"a subclass of a sub-object of a subclass",
         L"Equipment",
         L"Grade",
         AttrSubClasses(),
         {L"SteelCasing::Grade | Casing[Class=Pump].Grade"},
         false},
        {"subclasses at any depth", L"Equipment", L"Stages", AttrSubClasses(), {L"BigPump::Stages | Stages"}, false},
        {"direct subclasses only", L"Equipment", L"Stages", AttrSubClasses(1), {}, false},
        {"no subclasses without the option", L"Equipment", L"Flow", AttrSubObjects(), {}, false},
        {"an inherited attribute", L"Unit2", L"Pump", AttrInheritance(), {L"Unit2::Unit::Pump | Pump"}, false},
        {"an own attribute", L"Unit", L"Pump", AttrInheritance(), {L"Unit::Pump | Pump"}, false},
        {"no superclasses without the option", L"Unit2", L"Pump", {}, {}, false},
        {"a superclass cycle",
         L"Loop1",
         L"",
         loops,
         {L"Loop1::Loop2::q | q", L"Loop1::p | p", L"Loop2::q | q"},
         false},
    };
    for (const AttrClassCase& c : cases) {
        // A new state, list and flag for each case, so nothing left by one can reach the next.
        AttributeSearchState search;
        search.textCriteria.Set(c.pattern, false, false);
        search.textCriteria.name = true;
        search.options = c.options;
        CFindInfo found;
        bool cut = false;
        search.SearchFromClass(Named<CCSClass>(c.start), found, cut);
        std::vector<std::wstring> entries;
        for (const CFindEntry& entry : found.GetEntries()) entries.push_back(entry.name + L" | " + entry.text);
        EXPECT_THAT(entries, ElementsAreArray(c.entries)) << c.what;
        EXPECT_EQ(cut, c.notAll) << c.what;
    }
}

TEST_F(AttrSearchClasses, HitsCarryTheStartAndThePathAndAreLogged)
{
    FindName(L"Power");
    state.options = AttrSubObjects();
    state.SearchFromClass(Named<CCSClass>(L"Start"), list, notAll);
    // The location names Start and the path from it, not Motor, the class that has Power.
    EXPECT_THAT(EntriesWithLocations(),
                ElementsAre(L"Start::Motor::Power | Motor.Power | 2 {2, Start, Motor.Power, 0}"));
    // The first route is empty because it stands for the start class itself; entering Motor logs
    // the second.
    EXPECT_THAT(log.Lines(), ElementsAre(L"[2] Searching route: ", L"[2] Searching route: Motor",
                                         L"[1]     Matched attribute Motor.Power"));
}

TEST_F(AttrSearchClasses, SubclassLinesAreIndentedByTheRoute)
{
    FindName(L"Material");
    state.options = AttrSubClasses();
    state.SearchFromClass(Named<CCSClass>(L"Equipment"), list, notAll);
    // The location begins at Pump, the subclass that has Casing, and not at Equipment.
    EXPECT_THAT(EntriesWithLocations(),
                ElementsAre(L"Pump::Casing::Material | Casing[Class=Pump].Material | 2 "
                            L"{2, Pump, Casing[Class=Pump].Material, 0}"));
    // SteelCasing is indented four spaces more than BigPump and Pump, because it is met one step
    // down the route, inside Casing.
    EXPECT_THAT(log.Lines(), ElementsAre(L"[2] Searching route: ", L"[2]     Searching Sub Class: BigPump",
                                         L"[2]     Searching Sub Class: Pump",
                                         L"[2] Searching route: Casing[Class=Pump]",
                                         L"[1]     Matched attribute Casing[Class=Pump].Material",
                                         L"[2]         Searching Sub Class: SteelCasing"));
}

TEST_F(AttrSearchClasses, AClassWithoutHitsIsSearchedOnceWhateverTheRoute)
{
    // Start reaches Motor through its own attribute and through the role; with
    // nothing to find there, Motor is entered once.
    FindName(L"nothing");
    state.options = AttrAssociations();
    // The single visit depends on finding nothing. With the same options and the pattern Power,
    // the table above expects both routes to Motor to be listed.
    state.SearchFromClass(Named<CCSClass>(L"Start"), list, notAll);
    EXPECT_THAT(Entries(), IsEmpty());
    EXPECT_THAT(log.Lines(), ElementsAre(L"[2] Searching route: ", L"[2] Searching route: Motor"));
}

TEST_F(AttrSearchClasses, ALibraryStartFollowsNoClassAttribute)
{
    FindName(L"Power");
    state.options = AttrAssociations();
    state.SearchLibrary(*store.GetRootLibrary(), store, list, notAll, 0);
    // Motor is searched as a class of the library, so Power appears once under its own class and
    // not again as Motor.Power from Start.
    EXPECT_THAT(Entries(), ElementsAre(L"Motor::Power | Power"));
    // The option is ignored for this start but must still be set afterwards, as the state belongs
    // to the caller.
    EXPECT_TRUE(state.options.searchSubObjects);
}

} // namespace
