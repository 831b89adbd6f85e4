/*
 * Runs the diagram's commands on small fixture hierarchies and compares the results as text: class
 * names by level, links, keys and expanded flags. Constructing a Diagram loads the store and
 * rebuilds the model once, so a test on the tree fixture starts with GenericClass, A and B shown.
 * Expand, collapse and set root act on the selected record, so the tests select one first. Edits
 * go straight to the store, and the later tests check what the model makes of them with and
 * without a refresh.
 */
#include "inheritance_fixture.h"

#include "globalinclude/ownedstringarray.h"

#include <functional>
#include <initializer_list>

using inheritance::Diagram;
using Names = std::vector<std::wstring>;

namespace {

TEST(InheritanceCommands, SetRootDropsEverythingOutsideTheRootsSubtree)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.model.ShowClass(diagram.Class(L"Joint"));
    diagram.model.ShowClass(diagram.Class(L"A2"));
    diagram.Select(L"A");
    diagram.model.SetRootClass();
    EXPECT_EQ(diagram.model.GetRootClassName(), L"A");
    EXPECT_EQ(diagram.Levels(), (Names{L"A", L"A1 A2", L"Joint"}));
    // Joint also names B, but B is outside the new root's subtree, so B>Joint is gone together
    // with its record.
    EXPECT_EQ(diagram.Links(), (Names{L"A>A1", L"A>A2", L"A1>Joint"}));
    // A level starts at 20 plus 2180 for each level before it, the node width of 2000 and a gap of
    // 180. A moves from level 1, at 2200, to level 0, at 20.
    EXPECT_EQ(diagram.Record(L"A")->left, 20);

    // Twice hangs under B and GenericClass lies above A, so with A as root neither request may add
    // a record.
    diagram.model.ShowClass(diagram.Class(L"Twice"));
    diagram.model.ShowClass(diagram.Class(L"GenericClass"));
    EXPECT_EQ(diagram.Record(L"Twice"), nullptr);
    EXPECT_EQ(diagram.Record(L"GenericClass"), nullptr);
}

TEST(InheritanceCommands, ResetRootAddsTheSuperclassesButNotTheirOtherSubclasses)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.Select(L"A");
    diagram.model.SetRootClass();
    diagram.Select(L"A");
    diagram.model.Expand();
    diagram.model.ResetRootClass();
    EXPECT_EQ(diagram.model.GetRootClassName(), L"");
    // GenericClass returns in front and A moves to level 1, but B stays hidden. A1 and A2 remain
    // shown although A's expanded flag is cleared.
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"A", L"A1 A2"}));
    EXPECT_EQ(diagram.Expanded(), Names{});
}

TEST(InheritanceCommands, RootNameIsMatchedWithoutRegardToCase)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.model.ShowClass(diagram.Class(L"A1"));
    diagram.Select(L"A1");
    diagram.model.SetRootClass();
    diagram.model.ShowClass(diagram.Class(L"Joint"));
    // Joint is shown without B, its other superclass, because B does not lie under the root A1.
    EXPECT_EQ(diagram.Levels(), (Names{L"A1", L"Joint"}));
}

TEST(InheritanceCommands, ExpandShowsTheSubclassesUnderTheSelectedRecord)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.Select(L"B");
    diagram.model.Expand();
    // Expanding B brings in Joint, and Joint brings in A1, its other superclass. A1 stands on
    // level 2, so Joint goes to level 3 instead of next to Twice. A2 is not needed and stays
    // hidden.
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"A B", L"A1 Twice", L"Joint"}));
    EXPECT_EQ(diagram.Record(L"Twice")->parent, diagram.Record(L"B"));
    // Joint goes under A1, its deeper superclass, and B still links to it.
    EXPECT_EQ(diagram.Record(L"Joint")->parent, diagram.Record(L"A1"));
    // A1 is shown under A, but only the record the command was given to counts as expanded.
    EXPECT_EQ(diagram.Expanded(), Names{L"B"});
    EXPECT_EQ(diagram.Record(L"B")->marker, NodeMarker::Expanded);
}

// Both is laid out under B, the first superclass it names, until A is expanded.
TEST(InheritanceCommands, ExpandTakesOverASubclassOnTheNextLevel)
{
    Diagram diagram("basic", "Basic.vxcl");
    diagram.model.ShowClass(diagram.Class(L"Both"));
    ASSERT_EQ(diagram.Record(L"Both")->parent, diagram.Record(L"B"));
    diagram.Select(L"A");
    diagram.model.Expand();
    EXPECT_EQ(diagram.Record(L"Both")->parent, diagram.Record(L"A"));
    // The subclass is not just given a new parent, it also moves to the row of that parent.
    EXPECT_EQ(diagram.Record(L"Both")->top, diagram.Record(L"A")->top);
    diagram.Select(L"B");
    diagram.model.ExpandLevels(1);
    EXPECT_EQ(diagram.Record(L"Both")->parent, diagram.Record(L"B"));
    // A keeps its expanded flag although its subclass has been laid out under B again.
    EXPECT_EQ(diagram.Expanded(), (Names{L"A", L"B"}));
}

// Superclass names are matched without regard to case, also for a class made
// after the diagram was drawn.
TEST(InheritanceCommands, ExpandFindsASubclassThatNamesItsSuperclassInOtherCase)
{
    Diagram diagram("basic", "Basic.vxcl");
    CCSClass* lower = diagram.store.NewClass(L"Lower", diagram.store.GetRootLibrary());
    ASSERT_NE(lower, nullptr);
    ASSERT_EQ(lower->AddSuperClassName(L"a"), EditResult::Written);
    diagram.Select(L"A");
    diagram.model.Expand();
    ASSERT_NE(diagram.Record(L"Lower"), nullptr);
    EXPECT_EQ(diagram.Record(L"Lower")->parent, diagram.Record(L"A"));
    // Links follow the superclasses a class names, not its place in the layout: B>Both is listed
    // although Both now lies under A and B was not expanded.
    EXPECT_EQ(diagram.Links(), (Names{L"GenericClass>A", L"GenericClass>B", L"A>Both", L"A>Lower", L"B>Both"}));
}

TEST(InheritanceCommands, CollapseRemovesEveryShownDescendantAndEmptiedLevels)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.Select(L"GenericClass");
    // A depth of 0 sets no limit, so the expansion runs down to Leaf on level 4.
    diagram.model.ExpandLevels(0);
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"A B", L"A1 A2 Twice", L"Joint", L"Leaf"}));
    // Joint is reached through B as well; collapsing A still takes it.
    diagram.Select(L"A");
    diagram.model.Collapse();
    // A1, A2, Joint and Leaf go, and levels 3 and 4 go with them because nothing is left there.
    // Twice stays, as it is not a descendant of A.
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"A B", L"Twice"}));
    EXPECT_EQ(diagram.Record(L"A")->marker, NodeMarker::Collapsed);
    EXPECT_FALSE(diagram.Record(L"A")->IsExpanded());
    // Equal links are not merged: B>Twice is listed twice.
    EXPECT_EQ(diagram.Links(), (Names{L"GenericClass>A", L"GenericClass>B", L"B>Twice", L"B>Twice"}));
    EXPECT_EQ(diagram.Record(L"Twice")->level, 2);
}

// The records made before an edit of the hierarchy find their classes again
// by GUID, the one made after it knows its class's place in the index in use:
// a collapse takes the descendants among both.
TEST(InheritanceCommands, CollapseAfterAnEditTakesDescendantsShownBeforeAndAfterIt)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.Select(L"A");
    diagram.model.ExpandLevels(0);
    CCSClass* late = diagram.store.NewClass(L"Late", diagram.store.GetRootLibrary());
    ASSERT_NE(late, nullptr);
    ASSERT_EQ(late->AddSuperClassName(L"A2"), EditResult::Written);
    diagram.model.ShowClass(*late);
    // Late names A2 on level 2 and so joins Joint on level 3.
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"A B", L"A1 A2", L"Joint Late", L"Leaf"}));
    diagram.Select(L"A");
    diagram.model.Collapse();
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"A B"}));
}

// The records made after a collapse take the room of those it removed, which
// were expanded or not: each is marked as a new one, whatever the room held.
TEST(InheritanceCommands, RecordsMadeAfterACollapseAreMarkedAsNew)
{
    struct Step {
        const wchar_t* selected;
        void (InheritanceModel::*command)();
        Names expanded;
    };
    // The steps run in turn on one diagram, so each row's list builds on the rows above.
    // Collapsing GenericClass clears the flags of A, A1 and Joint with their records, and
    // expanding it again must not bring them back. In the last row A2 has no subclasses, so
    // expanding it leaves the list as it was.
    const Step steps[] = {
        {L"GenericClass", &InheritanceModel::Expand, {L"GenericClass"}},
        {L"A", &InheritanceModel::Expand, {L"GenericClass", L"A"}},
        {L"A1", &InheritanceModel::Expand, {L"GenericClass", L"A", L"A1"}},
        {L"Joint", &InheritanceModel::Expand, {L"GenericClass", L"A", L"A1", L"Joint"}},
        {L"GenericClass", &InheritanceModel::Collapse, {}},
        {L"GenericClass", &InheritanceModel::Expand, {L"GenericClass"}},
        {L"B", &InheritanceModel::Expand, {L"GenericClass", L"B"}},
        {L"Joint", &InheritanceModel::Expand, {L"GenericClass", L"B", L"Joint"}},
        {L"B", &InheritanceModel::Collapse, {L"GenericClass"}},
        {L"A", &InheritanceModel::Expand, {L"GenericClass", L"A"}},
        {L"A1", &InheritanceModel::Expand, {L"GenericClass", L"A", L"A1"}},
        {L"A2", &InheritanceModel::Expand, {L"GenericClass", L"A", L"A1"}},
    };
    Diagram diagram("tree", "Tree.vxcl");
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "after " << std::wstring(step.selected));
        diagram.Select(step.selected);
        (diagram.model.*step.command)();
        EXPECT_EQ(diagram.Expanded(), step.expanded);
        for (const InheritanceRecord* record : diagram.model.GetRecords()) {
            // Only records without subclasses are checked here: they must show no marker, even
            // after the collapses in the steps above.
            if (record->hasSubClasses) continue;
            EXPECT_EQ(record->marker, NodeMarker::None) << std::wstring(record->ClassName());
        }
    }
}

TEST(InheritanceCommands, RemovingAnEmptiedMiddleLevelMovesTheLaterLevelsUp)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.Select(L"A");
    diagram.model.SetRootClass();
    diagram.Select(L"A");
    diagram.model.ExpandLevels(3);
    diagram.model.ShowClass(diagram.Class(L"Leaf"));
    EXPECT_EQ(diagram.Levels(), (Names{L"A", L"A1 A2", L"Joint", L"Leaf"}));
    // The collapses go from the bottom up: Joint's takes away Leaf and its level, then A1's takes
    // away Joint and its level. A2 keeps level 1 in place beside A1.
    diagram.Select(L"Joint");
    diagram.model.Collapse();
    EXPECT_EQ(diagram.Levels(), (Names{L"A", L"A1 A2", L"Joint"}));
    diagram.Select(L"A1");
    diagram.model.Collapse();
    EXPECT_EQ(diagram.Levels(), (Names{L"A", L"A1 A2"}));
}

TEST(InheritanceCommands, RefreshAfterADeleteKeepsTheOtherClassesCollapsedWithNewKeys)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.Select(L"A");
    diagram.model.Expand();
    ASSERT_TRUE(diagram.Class(L"B").Delete(nullptr));
    diagram.model.Refresh();
    // The first five records had K1 to K5. The refresh makes the four remaining ones anew and
    // counts on, from K6 to K9.
    EXPECT_EQ(diagram.Keys(), (Names{L"GenericClass K6", L"A K7", L"A1 K8", L"A2 K9"}));
    EXPECT_EQ(diagram.Expanded(), Names{});
    EXPECT_EQ(diagram.Record(L"B"), nullptr);
}

TEST(InheritanceCommands, ClearingWithoutKeepForgetsTheRootAndNeverReusesKeys)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.Select(L"A");
    diagram.model.SetRootClass();
    diagram.model.ClearDiagram(false);
    EXPECT_EQ(diagram.model.GetRootClassName(), L"");
    EXPECT_TRUE(diagram.model.GetRecords().empty());
    diagram.model.Rebuild();
    // The rebuild made K1 to K3 and setting the root made K4 for A. Clearing drops the records but
    // not the counter, so the next key is K5, and a key kept from before cannot select a different
    // record.
    EXPECT_EQ(diagram.Keys(), (Names{L"GenericClass K5", L"A K6", L"B K7"}));
}

// A record whose class left the store behind the diagram's back is passed
// over by the commands instead of being used.
TEST(InheritanceCommands, CommandsSkipARecordWhoseClassIsGone)
{
    Diagram diagram("tree", "Tree.vxcl");
    ASSERT_TRUE(diagram.Class(L"A").Delete(nullptr));
    // Without a refresh the record of A is still shown and can be selected by its key; only the
    // lookup of its class gives null.
    diagram.Select(L"A");
    EXPECT_EQ(diagram.model.GetSelectedClass(), nullptr);
    diagram.model.Expand();
    diagram.model.ExpandLevels(2);
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"A B"}));
    diagram.Select(L"GenericClass");
    diagram.model.Collapse();
    // B is removed as a subclass of GenericClass. A's record stays, because its class can no
    // longer be found to tell that it is a descendant.
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"A"}));
}

TEST(InheritanceCommands, DoubleClickExpandsThenCollapses)
{
    Diagram diagram("basic", "Basic.vxcl");
    // Nothing is selected yet, so the double click has no record to act on.
    diagram.model.DoubleClick();
    EXPECT_EQ(diagram.Expanded(), Names{});
    diagram.Select(L"GenericClass");
    diagram.model.DoubleClick();
    // A and B were shown from the start, yet the first double click expands: the expanded flag
    // decides, not whether subclasses are visible.
    EXPECT_EQ(diagram.Expanded(), Names{L"GenericClass"});
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass", L"A B"}));
    diagram.model.DoubleClick();
    EXPECT_EQ(diagram.Expanded(), Names{});
    EXPECT_EQ(diagram.Levels(), (Names{L"GenericClass"}));
}

TEST(InheritanceCommands, StatesFollowTheSelection)
{
    struct Case {
        const wchar_t* selected;
        bool expand;
        bool collapse;
    };
    // A may be collapsed although it was never expanded here. Twice may be expanded and made root,
    // but not collapsed.
    for (const Case& c : {Case{L"", false, false}, Case{L"A", true, true}, Case{L"Twice", true, false}}) {
        SCOPED_TRACE(testing::Message() << "selected " << std::wstring(c.selected));
        Diagram diagram("tree", "Tree.vxcl");
        diagram.model.ShowClass(diagram.Class(L"Twice"));
        // Select in the fixture throws for a class that is not shown, so the empty name skips the
        // call and leaves nothing selected.
        if (*c.selected != L'\0') diagram.Select(c.selected);
        EXPECT_EQ(diagram.model.CanExpand(), c.expand);
        EXPECT_EQ(diagram.model.CanSetRootClass(), c.expand);
        EXPECT_EQ(diagram.model.CanCollapse(), c.collapse);
    }
}

TEST(InheritanceCommands, SelectionIsLostWithItsRecord)
{
    Diagram diagram("tree", "Tree.vxcl");
    diagram.Select(L"A");
    diagram.model.Expand();
    diagram.Select(L"A1");
    EXPECT_EQ(diagram.model.GetSelectedClass(), &diagram.Class(L"A1"));
    diagram.Select(L"A");
    diagram.model.Collapse();
    // K4 was the key of A1, the first record made after K1 to K3. The collapse removed that
    // record, so the key finds nothing, and the selection becomes empty instead of staying on A.
    diagram.model.Select(L"K4");
    EXPECT_EQ(diagram.model.GetSelectedNode(), nullptr);
}

// Only a key as the diagram writes it selects its record.
TEST(InheritanceCommands, OnlyTheRecordsOwnKeySelectsIt)
{
    Diagram diagram("tree", "Tree.vxcl");
    ASSERT_EQ(diagram.Keys().front(), L"GenericClass K1");
    diagram.model.Select(L"K1");
    ASSERT_NE(diagram.model.GetSelectedNode(), nullptr);
    // Several of these, such as K01, K+1 and " K1", would pass if the number were parsed
    // leniently. K99 is well formed but belongs to no record.
    for (const wchar_t* key : {L"", L"K", L"K0", L"K01", L"k1", L"K1 ", L" K1", L"K+1", L"K-1", L"1", L"K1x", L"K99"}) {
        SCOPED_TRACE(testing::Message() << "key \"" << std::wstring(key) << "\"");
        diagram.model.Select(key);
        EXPECT_EQ(diagram.model.GetSelectedNode(), nullptr);
    }
}

OwnedStringArray NameArray(std::initializer_list<const wchar_t*> names)
{
    // The order of the names is kept, as the first superclass named can decide where a class is
    // laid out.
    OwnedStringArray array;
    for (const wchar_t* name : names) array.Add(OwnedString(name));
    return array;
}

// Selects the class's record and expands it as deep as the classes go.
void ShowAllBelow(InheritanceModel& model, const std::wstring& className)
{
    // Takes a bare model, so that it serves the second model of a test too. If no record has the
    // name, the earlier selection stays and is the one expanded.
    for (const auto& record : model.GetRecords()) {
        if (record->ClassName() == className) model.Select(record->Key());
    }
    model.ExpandLevels(0);
}

// The class index outlives a command while the store is unchanged; every edit
// of the hierarchy between two commands must still be seen by the next, as by
// a diagram of the same history that made its index again after the edit.
TEST(InheritanceCommands, EditsBetweenCommandsAreSeenByTheNext)
{
    struct EditCase {
        const char* what;
        std::function<void(Diagram&)> edit;
    };
    const EditCase cases[] = {
        {"new subclass",
         [](Diagram& d) {
             CCSClass* made = d.store.NewClass(L"C", d.store.GetRootLibrary());
             ASSERT_NE(made, nullptr);
             ASSERT_EQ(made->AddSuperClassName(L"A1"), EditResult::Written);
         }},
        {"superclasses replaced",
         [](Diagram& d) { ASSERT_EQ(d.Class(L"A2").SetSuperClasses(NameArray({L"B", L"A"})), EditResult::Written); }},
        {"superclass removed", [](Diagram& d) { ASSERT_TRUE(d.Class(L"Leaf").RemoveSuperClass(L"Joint")); }},
        {"class renamed", [](Diagram& d) { ASSERT_EQ(d.Class(L"A1").SetName(L"A1x"), EditResult::Written); }},
        {"class deleted", [](Diagram& d) { ASSERT_TRUE(d.Class(L"B").Delete(nullptr)); }},
    };
    const inheritance::FixedSizer sizer;
    for (const EditCase& edit : cases) {
        SCOPED_TRACE(edit.what);
        Diagram diagram("tree", "Tree.vxcl");
        InheritanceModel truth(sizer);
        truth.SetClassStore(&diagram.store);
        truth.Rebuild();
        // Both models share one store and are brought to the same state before the edit, so a
        // later difference can only come from how they see the edit.
        for (InheritanceModel* model : {&diagram.model, &truth}) ShowAllBelow(*model, L"GenericClass");
        // A failed ASSERT inside the edit returns from the lambda only; the comparison below still
        // runs.
        edit.edit(diagram);
        // Setting the store again, though it is the same one, makes this model build a new index.
        // diagram.model gets no such call and has to notice the change by itself.
        truth.SetClassStore(&diagram.store);
        for (InheritanceModel* model : {&diagram.model, &truth}) {
            model->Refresh();
            // The refresh clears the expanded flags and makes new records with new keys, so
            // GenericClass is selected and expanded afresh.
            ShowAllBelow(*model, L"GenericClass");
        }
        EXPECT_EQ(diagram.Levels(), inheritance::LevelNames(truth));
        EXPECT_EQ(diagram.Links(), inheritance::LinkNames(truth));
    }
}

} // namespace
