/*
 * Runs the seeding commands against a copied set of libraries and checks what they leave behind. A
 * test loads the set, selects an item, scripts the dialog and prompt answers, executes a command,
 * then compares the pane calls, the questions, the log and the shown errors. Most results are read
 * back through Saved(), from a second store loaded from the files, so a change that was never
 * written does not count. Load() has to come before Select(), which looks the item up in the
 * store. Kind 5 goes with composite views and kind 6 with class views throughout.
 */
#include "seedtestsupport.h"

#include <algorithm>
#include <deque>
#include <map>
#include <tuple>
#include <string>
#include <vector>

namespace {

using namespace vxtest;
using Names = std::vector<std::wstring>;
using Calls = std::vector<std::string>;
using Asked = std::vector<doctest::AskedMessage>;

// The severity-3 lines of the log.
Names Warnings(const LogTranscript& log)
{
    // The mark is four characters long, so "[3] Could not" becomes "Could not". Lines of other
    // severities are dropped, so an empty result does not mean an empty log.
    Names lines;
    for (const std::wstring& line : log.Lines()) {
        if (line.starts_with(L"[3] ")) lines.push_back(line.substr(4));
    }
    return lines;
}

// A getter may give null for a text that is not set; null becomes empty here, since a std::wstring
// must not be built from a null pointer.
std::wstring Text(const wchar_t* text)
{
    return text != nullptr ? std::wstring(text) : std::wstring();
}

// The full path of one seeding: dialog, question, pane, then the saved view, its binding and its
// sub view.
TEST_F(SeedTest, SeedClassViewCopiesTheAttributesInOrderAndMakesSubViewsAfterYes)
{
    Load();
    Select<CCSCompositeView>(5, L"CV");
    // The store has no view V yet, so the scripted dialog makes it in the library the request
    // names.
    ClassViewDialogNames(L"V");
    // One answer is enough, as O is the only Object attribute that CV gives.
    prompt.answers = {PromptAnswer::Yes};

    seeder.Execute(Cmd::SeedClassView);

    EXPECT_EQ(prompt.asked, Asked{kSubViewQuestion});
    // The view is shown before its sub view, each as a tree node and then a list row. The sub
    // view's name starts with the view's name, V, and does not carry the attribute's name, O.
    EXPECT_EQ(PaneCalls(), (Calls{"AddTreeNode 6 V", "AddListRow 6 V", "AddTreeNode 6 V_C", "AddListRow 6 V_C"}));
    ASSERT_EQ(dialogs.itemRequests.size(), 1u);
    EXPECT_EQ(dialogs.itemRequests[0].kind, 6);
    // The dialog opens with no item chosen and with the library of the selection, here the root.
    EXPECT_TRUE(dialogs.itemRequests[0].item.IsNull());
    EXPECT_EQ(dialogs.itemRequests[0].library, store.HandleOf(*store.GetRootLibrary()));
    EXPECT_EQ(Warnings(log), Names{});

    // The references below point into the reloaded store. Another call of Saved() would replace
    // that store and leave them dangling, so it is called once and kept.
    const CVXClassStore& files = Saved();
    const CCSClassView* view = files.FindItem<CCSClassView>(L"V");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(AttributeNames(*view), (Names{L"A", L"O", L"E"}));
    EXPECT_EQ(ViewProperties(*view), kSeedMarks);
    const CCSClassViewAttribute& length = *view->FindAttribute(L"A");
    EXPECT_EQ(length.GetDataType(), AttributeTypeReal);
    EXPECT_EQ(Text(length.GetQuantityType()), L"Length");
    EXPECT_EQ(Text(length.GetMultiplicity()), L"n");
    EXPECT_EQ(Text(length.GetDescription()), L"Overall length");
    const CCSClassViewAttribute& part = *view->FindAttribute(L"O");
    EXPECT_EQ(part.GetDataType(), AttributeTypeObject);
    EXPECT_EQ(Text(part.GetClassViewName()), L"V_C");
    const CCSClassViewAttribute& colour = *view->FindAttribute(L"E");
    EXPECT_EQ(colour.GetDataType(), AttributeTypeEnumeration);
    EXPECT_EQ(Text(colour.GetEnumName()), L"Colours");
    EXPECT_EQ(Text(colour.GetMultiplicity()), L"1");

    // A binding is found under the class view's name and the composite view's name joined by "::".
    const CCSClassViewBinding* binding = files.FindItem<CCSClassViewBinding>(L"V::CV");
    ASSERT_NE(binding, nullptr);
    // Each attribute maps to the one it was copied from, under the same name. Compared as a map,
    // so the order of the mappings does not count.
    EXPECT_EQ(Mappings(*binding), (std::map<std::wstring, std::wstring>{{L"A", L"A"}, {L"E", L"E"}, {L"O", L"O"}}));

    const CCSClassView* subView = files.FindItem<CCSClassView>(L"V_C");
    ASSERT_NE(subView, nullptr);
    EXPECT_EQ(ViewProperties(*subView), kSeedMarks);
    // The sub view is only a marked shell: no attributes and no bindings.
    EXPECT_EQ(AttributeNames(*subView), Names{});
    std::vector<CCSClassViewBinding*> subBindings;
    subView->GetBindings(subBindings);
    EXPECT_TRUE(subBindings.empty());
    // Exactly the three marks are written, in the view's own definition.
    const std::string root = SavedText("Root.vxcl");
    // The closing quote after V keeps the search from stopping at V_C.
    const std::size_t at = root.find("<ClassView Name=\"V\" ");
    ASSERT_NE(at, std::string::npos);
    const std::string marks = root.substr(at, root.find("</CustomProperties>", at) - at);
    // Nine equals signs in the stretch: two for each of the three marks and three for the rest. A
    // further property written like the marks would make it eleven.
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](char c) { return c == '='; }), 3 + 2 * 3);
}

// Each Object attribute asks until the first Yes; without sub views the
// Object attributes give nothing, and one whose class is unknown is left out
// with a line.
struct SubViewCase {
    // Handed to the prompt in this order, one for each question expected.
    std::deque<PromptAnswer> answers;
    std::size_t questions;
    // The names expected on the view W after the reload, in order.
    Names attributes;
    Names subViews;
    Names warnings;
};

// Built on SeedTest, so each case starts from its own fresh copy of the files and its own store.
class SeedSubViewTest : public SeedTest, public ::testing::WithParamInterface<SubViewCase> {};

TEST_P(SeedSubViewTest, AsksAtEachObjectAttributeUntilYes)
{
    const SubViewCase& test = GetParam();
    Load();
    Select<CCSCompositeView>(5, L"CV2");
    ClassViewDialogNames(L"W");
    prompt.answers = test.answers;

    seeder.Execute(Cmd::SeedClassView);

    // The parentheses build a list of that many copies of the question, so both the count and the
    // wording are compared.
    EXPECT_EQ(prompt.asked, Asked(test.questions, kSubViewQuestion));
    EXPECT_EQ(Warnings(log), test.warnings);
    const CVXClassStore& files = Saved();
    EXPECT_EQ(AttributeNames(*files.FindItem<CCSClassView>(L"W")), test.attributes);
    // Both names are looked up in each case, so a sub view made without a Yes fails the test just
    // as a missing one does.
    for (const wchar_t* name : {L"W_C", L"W_D"}) {
        const bool made = std::find(test.subViews.begin(), test.subViews.end(), name) != test.subViews.end();
        EXPECT_EQ(files.FindItem<CCSClassView>(name) != nullptr, made);
    }
}

// Expected only in the cases with a Yes: after No throughout, no sub view is tried for Lost and
// nothing is logged.
const Names kLostLine{L"Could not seed a sub class view for attribute Lost"};

// Three times No leaves only S, the one attribute that is not an Object. After No and then Yes, O1
// and O2 are both there and Lost has its line, so a Yes also covers the attribute already answered
// with No.
INSTANTIATE_TEST_SUITE_P(
    Answers, SeedSubViewTest,
    ::testing::Values(SubViewCase{{PromptAnswer::No, PromptAnswer::No, PromptAnswer::No}, 3, {L"S"}, {}, {}},
                      SubViewCase{{PromptAnswer::Yes}, 1, {L"O1", L"S", L"O2"}, {L"W_C", L"W_D"}, kLostLine},
                      SubViewCase{{PromptAnswer::No, PromptAnswer::Yes}, 2, {L"O1", L"S", L"O2"}, {L"W_C", L"W_D"},
                                  kLostLine}));

// A view seeded before takes a further set at its top, keeps its own node and
// row, and its sub view is found again rather than made twice.
TEST_F(SeedTest, SeedingIntoASeededViewAddsAtItsTopAndReusesTheSubView)
{
    Load();
    Select<CCSCompositeView>(5, L"CV");
    // Queued twice, since each run opens the dialog again; both answers hand back the view already
    // in the store.
    ClassViewDialogNames(L"Seeded");
    ClassViewDialogNames(L"Seeded");
    prompt.answers = {PromptAnswer::Yes, PromptAnswer::Yes};

    seeder.Execute(Cmd::SeedClassView);
    // Seeded itself is not added again; only the new sub view reaches the pane.
    EXPECT_EQ(PaneCalls(), (Calls{"AddTreeNode 6 Seeded_C", "AddListRow 6 Seeded_C"}));
    // Cleared so that the second run is compared alone. It finds Seeded_C in place and adds
    // nothing.
    pane.calls.clear();
    seeder.Execute(Cmd::SeedClassView);
    EXPECT_EQ(PaneCalls(), Calls{});

    const CVXClassStore& files = Saved();
    // Mine was there before. Each run puts A, O, E in front of what it finds, so two runs give two
    // sets and then Mine, with names repeated.
    EXPECT_EQ(AttributeNames(*files.FindItem<CCSClassView>(L"Seeded")),
              (Names{L"A", L"O", L"E", L"A", L"O", L"E", L"Mine"}));
    EXPECT_EQ(ViewProperties(*files.FindItem<CCSClassView>(L"Seeded")), kSeedMarks);
    EXPECT_EQ(Text(files.FindItem<CCSClassView>(L"Seeded")->FindAttribute(L"O")->GetClassViewName()), L"Seeded_C");
    EXPECT_NE(files.FindItem<CCSClassViewBinding>(L"Seeded::CV"), nullptr);
}

// "ThisIsSeeded" other than "True" counts as not seeded: the view is used and
// shown again; without it, custom properties mean the name is someone else's.
TEST_F(SeedTest, AViewMarkedFalseIsSeededAsNew)
{
    Load();
    Select<CCSCompositeView>(5, L"CV");
    ClassViewDialogNames(L"Unseeded");
    // With No the Object attribute O is left out, so A and E remain below.
    prompt.answers = {PromptAnswer::No};

    seeder.Execute(Cmd::SeedClassView);

    EXPECT_EQ(PaneCalls(), (Calls{"AddTreeNode 6 Unseeded", "AddListRow 6 Unseeded"}));
    const CVXClassStore& files = Saved();
    EXPECT_EQ(AttributeNames(*files.FindItem<CCSClassView>(L"Unseeded")), (Names{L"A", L"E"}));
    // The old "False" is gone: the view ends with the same marks as one seeded for the first time.
    EXPECT_EQ(ViewProperties(*files.FindItem<CCSClassView>(L"Unseeded")), kSeedMarks);
}

// The refusal comes after the dialog, which hands back the existing view, and before the sub view
// question.
TEST_F(SeedTest, ANonSeededViewOfTheNameIsLeftAlone)
{
    Load();
    Select<CCSCompositeView>(5, L"CV");
    ClassViewDialogNames(L"Taken");
    // Taken before the command, so the last check can compare the file byte for byte.
    const std::string before = SavedText("Root.vxcl");

    seeder.Execute(Cmd::SeedClassView);

    EXPECT_EQ(Warnings(log), Names{L"A Non-seeded classview of this name already exists Please use a different name"});
    EXPECT_EQ(PaneCalls(), Calls{});
    EXPECT_EQ(prompt.asked, Asked{});
    EXPECT_FALSE(store.GetRootLibrary()->IsModified());
    // Looked up in the live store, where a binding would show even if it had not been saved.
    EXPECT_EQ(store.FindItem<CCSClassViewBinding>(L"Taken::CV"), nullptr);
    EXPECT_EQ(AttributeNames(*Saved().FindItem<CCSClassView>(L"Taken")), Names{});
    EXPECT_EQ(SavedText("Root.vxcl"), before);
}

// A seeded view whose attributes would go into a read-only include is refused
// with the error shown, before anything is bound or marked.
TEST_F(SeedTest, ASeededViewInALockedLibraryIsRefused)
{
    // Only Base.vxci is locked while the selection stays in Root.vxcl, so the refusal depends on
    // where the attributes of Frozen would go, not on the selected library.
    MakeReadOnly("Base.vxci");
    Load();
    Select<CCSCompositeView>(5, L"CV");
    ClassViewDialogNames(L"Frozen");

    seeder.Execute(Cmd::SeedClassView);

    EXPECT_EQ(errors.shown,
              Names{L"Cannot seed the class view Frozen: its attributes would go into a library that cannot be "
                    L"edited"});
    EXPECT_EQ(PaneCalls(), Calls{});
    EXPECT_EQ(prompt.asked, Asked{});
    EXPECT_EQ(store.FindItem<CCSClassViewBinding>(L"Frozen::CV"), nullptr);
    // All libraries are checked, not just the locked one: a binding or a mark put into the root
    // would show here.
    for (const auto& library : store.GetLibraries()) EXPECT_FALSE(library->IsModified());
}

// The update rebuilds the views bound to the composite view that ask for it:
// "False" alone declines, "false" asks. A view the selected library does not
// define whole would keep its other definitions under a second primary: it
// is skipped with a line, untouched.
TEST_F(SeedTest, UpdateRebuildsOnlyTheViewsThatAskAndThatGoWhole)
{
    Load();
    // Five views matter here: U1 and U2 are rebuilt, U3 and U4 are left as they were, and U5 is
    // skipped with the line below.
    Select<CCSCompositeView>(5, L"UV");

    seeder.Execute(Cmd::UpdateSeededClassViews);

    EXPECT_EQ(Warnings(log),
              Names{L"The seeded class view U5 was not updated: the library Root does not define it whole"});
    // Each rebuild refills the pane once its old view went, then shows the new
    // one; the views come in the composite view's binding order.
    const Calls calls = PaneCalls();
    // Two rebuilt views with three calls each. Asserted, since the loop reads in steps of three
    // and would run past the end of a list of another length.
    ASSERT_EQ(calls.size(), 6u);
    Calls shown;
    for (std::size_t at = 0; at < calls.size(); at += 3) {
        EXPECT_EQ(calls[at], "RefreshAll");
        // The name is cut from the second call of the group; the next check puts the prefix back,
        // so a call of another kind does not pass for it.
        const std::string name = calls[at + 1].substr(std::string("AddTreeNode 6 ").size());
        EXPECT_EQ(calls[at + 1], "AddTreeNode 6 " + name);
        EXPECT_EQ(calls[at + 2], "AddListRow 6 " + name);
        shown.push_back(name);
    }
    // Sorted so that the test holds whichever of the two is bound first.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (Calls{"U1", "U2"}));
    EXPECT_EQ(prompt.asked, Asked{});
    const CVXClassStore& files = Saved();
    for (const wchar_t* name : {L"U1", L"U2"}) {
        const CCSClassView& view = *files.FindItem<CCSClassView>(name);
        // The attributes now come from UV alone, with nothing kept from before the rebuild.
        EXPECT_EQ(AttributeNames(view), (Names{L"P", L"Q"}));
        EXPECT_EQ(ViewProperties(view), kSeedMarks);
        // A second definition would mean that part of the old view had survived.
        EXPECT_EQ(view.GetDefinitions().size(), 1u);
        const CCSClassViewBinding* binding = view.FindBindingByCompositeName(L"UV");
        ASSERT_NE(binding, nullptr);
        EXPECT_EQ(Mappings(*binding), (std::map<std::wstring, std::wstring>{{L"P", L"P"}, {L"Q", L"Q"}}));
    }
    for (const wchar_t* name : {L"U3", L"U4"}) {
        // Still the attribute from before the command, so these views were not rebuilt.
        EXPECT_EQ(AttributeNames(*files.FindItem<CCSClassView>(name)), Names{L"Old"});
    }
    const CCSClassView& skipped = *files.FindItem<CCSClassView>(L"U5");
    // One attribute from each side would be lost by a rebuild; both names and both definitions
    // have to remain.
    EXPECT_EQ(AttributeNames(skipped), (Names{L"Local", L"Kept"}));
    EXPECT_EQ(skipped.GetDefinitions().size(), 2u);
}

// Node views give their attributes after those of the level above, named
// after the node; a reference to a public view gives nothing; routes stay
// empty.
TEST_F(SeedTest, SeedNewCompositeViewFlattensNodeViews)
{
    // The opposite direction: a class view is the source and a new composite view takes its
    // attributes.
    Load();
    Select<CCSClassView>(6, L"Source");
    // The scripted dialog makes the composite view Made and sets its class name to Plant before
    // the seeding goes on.
    CompositeViewDialogNames(L"Made", L"Plant");

    seeder.Execute(Cmd::SeedNewCompositeView);

    EXPECT_EQ(PaneCalls(), (Calls{"AddTreeNode 5 Made", "AddListRow 5 Made"}));
    // Besides the two pane calls, the frame is asked exactly once to show the properties of an
    // item.
    ASSERT_EQ(frame.calls.size(), 1u);
    EXPECT_EQ(frame.calls[0].service, "ShowItemProperties");
    EXPECT_EQ(frame.calls[0].kind, 15);
    // Read with at(), which throws when no dialog was opened instead of reading past the end.
    EXPECT_EQ(dialogs.itemRequests.at(0).kind, 5);
    EXPECT_EQ(Warnings(log), Names{});

    const CCSCompositeView& made = *Saved().FindItem<CCSCompositeView>(L"Made");
    // A and B come from the top level, X and Y from the node N; the node's name and an underscore
    // go in front, so X becomes N_X.
    EXPECT_EQ(AttributeNames(made), (Names{L"A", L"B", L"N_X", L"N_Y"}));
    struct Expected {
        const wchar_t* name;
        AttributeType type;
        const wchar_t* multiplicity;
        std::wstring quantityType;
        std::wstring enumName;
        std::wstring description;
    };
    // Only A has a quantity type and only B an enumeration name; the empty strings check that
    // neither is carried over to the other attributes.
    const std::vector<Expected> expected = {
        {L"A", AttributeTypeReal, L"n", L"Length", L"", L"Overall length"},
        {L"B", AttributeTypeEnumeration, L"1", L"", L"Colours", L""},
        {L"N_X", AttributeTypeString, L"1", L"", L"", L""},
        {L"N_Y", AttributeTypeInteger, L"1", L"", L"", L""},
    };
    for (const Expected& want : expected) {
        const CCSCompositeViewAttribute& attribute = *made.FindAttribute(want.name);
        EXPECT_EQ(attribute.GetDataType(), want.type) << Narrow(want.name);
        // Text() gives a std::wstring, so the texts are compared and not the pointers.
        EXPECT_EQ(Text(attribute.GetMultiplicity()), want.multiplicity) << Narrow(want.name);
        EXPECT_EQ(Text(attribute.GetQuantityType()), want.quantityType) << Narrow(want.name);
        EXPECT_EQ(Text(attribute.GetPrimaryDefinition()->EnumName.c_str()), want.enumName) << Narrow(want.name);
        EXPECT_EQ(Text(attribute.GetDescription()), want.description) << Narrow(want.name);
        EXPECT_EQ(attribute.GetRoute(), nullptr) << Narrow(want.name);
    }
}

// A library that may not be edited, by its mode bits or as a compiled class
// store, gets nothing from any seeding command: the line is logged before any
// dialog opens.
struct LockedCase {
    Cmd command;
    // Decides whether the item is looked up as a class view or as a composite view.
    std::int32_t kind;
    const wchar_t* item;
    // The library the selection is under. The item is found by name in the whole store, so it can
    // be selected under a library other than its own.
    const wchar_t* library;
};

class SeedReadOnlyTest : public SeedTest, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(SeedReadOnlyTest, LogsAndMakesNothing)
{
    const LockedCase& test = GetParam();
    MakeReadOnly("Base.vxci");
    // Both files are read before the set loads, to show at the end that nothing was written.
    const std::string root = SavedText("Root.vxcl");
    const std::string base = SavedText("Base.vxci");
    Load();
    if (test.kind == 6) {
        Select<CCSClassView>(test.kind, test.item, test.library);
    } else {
        Select<CCSCompositeView>(test.kind, test.item, test.library);
    }
    // Both dialogs have an answer ready, so a command that went on past the lock would make a view
    // and fail the checks below.
    ClassViewDialogNames(L"V");
    CompositeViewDialogNames(L"Made", L"Plant");

    seeder.Execute(test.command);

    EXPECT_EQ(Warnings(log), Names{L"The selected library is read only so a new class could not be created"});
    const COMVXClassLibrary& locked = Library(test.library);
    // The user is shown the error as well as the log getting its line; the text names the library
    // and its path.
    EXPECT_EQ(errors.shown, Names{L"Cannot create a view in the library '" + std::wstring(locked.Name.view()) + L"' (" +
                                  std::wstring(locked.GetPath().view()) + L"): it cannot be edited"});
    EXPECT_TRUE(dialogs.itemRequests.empty());
    EXPECT_EQ(PaneCalls(), Calls{});
    for (const auto& library : store.GetLibraries()) EXPECT_FALSE(library->IsModified());
    EXPECT_EQ(SavedText("Root.vxcl"), root);
    EXPECT_EQ(SavedText("Base.vxci"), base);
}

// The first three cases meet the mode bits of Base.vxci, the last two Compiled.vxcs, whose mode
// the test leaves alone.
INSTANTIATE_TEST_SUITE_P(Commands, SeedReadOnlyTest,
                         ::testing::Values(LockedCase{Cmd::SeedClassView, 5, L"CV", L"Base.vxci"},
                                           LockedCase{Cmd::UpdateSeededClassViews, 5, L"UV", L"Base.vxci"},
                                           LockedCase{Cmd::SeedNewCompositeView, 6, L"Source", L"Base.vxci"},
                                           LockedCase{Cmd::SeedClassView, 5, L"Sealed", L"Compiled.vxcs"},
                                           LockedCase{Cmd::SeedNewCompositeView, 6, L"Source", L"Compiled.vxcs"}));

// No dialog answers are scripted here, which stands for Cancel.
TEST_F(SeedTest, CancelledDialogsSeedNothing)
{
    Load();
    for (const auto& [kind, name, command] : {std::tuple{5, L"CV", Cmd::SeedClassView},
                                              std::tuple{6, L"Source", Cmd::SeedNewCompositeView}}) {
        if (kind == 5) {
            Select<CCSCompositeView>(kind, name);
        } else {
            Select<CCSClassView>(kind, name);
        }
        seeder.Execute(command);
    }
    // One dialog for each command, and nothing made after either.
    EXPECT_EQ(dialogs.itemRequests.size(), 2u);
    EXPECT_EQ(PaneCalls(), Calls{});
    EXPECT_EQ(prompt.asked, Asked{});
    EXPECT_FALSE(store.GetRootLibrary()->IsModified());
}

// The commands follow the kind of the selection; a command that is not
// enabled does nothing when it runs.
TEST_F(SeedTest, CommandsAreEnabledByTheSelectedKind)
{
    Load();
    struct Case {
        std::int32_t kind;
        bool seedClassView;
        bool update;
        bool seedComposite;
    };
    const std::vector<Case> cases = {
        {0, false, false, false}, {1, false, false, false}, {5, true, true, false},
        {6, false, false, true},  {13, false, false, false},
    };
    for (const Case& test : cases) {
        // Only the kind is set, with no item selected, so the kind alone decides what is enabled.
        selection.kind = test.kind;
        EXPECT_EQ(seeder.IsEnabled(Cmd::SeedClassView), test.seedClassView) << test.kind;
        EXPECT_EQ(seeder.IsEnabled(Cmd::UpdateSeededClassViews), test.update) << test.kind;
        EXPECT_EQ(seeder.IsEnabled(Cmd::SeedNewCompositeView), test.seedComposite) << test.kind;
    }
    EXPECT_TRUE(Seeder::Handles(Cmd::SeedClassView));
    // An id that is not a seeding command is neither handled nor enabled.
    EXPECT_FALSE(Seeder::Handles(Cmd{32772}));
    EXPECT_FALSE(seeder.IsEnabled(Cmd{32772}));

    Select<CCSClassView>(6, L"Source");
    // Both commands need a composite view, and a class view is selected: no dialog opens and the
    // pane stays as it is.
    seeder.Execute(Cmd::SeedClassView);
    seeder.Execute(Cmd::UpdateSeededClassViews);
    EXPECT_TRUE(dialogs.itemRequests.empty());
    EXPECT_EQ(PaneCalls(), Calls{});
}

// The operations the commands build on place a set after a reference
// attribute and prefix its names; a view that refuses new attributes shows
// the refusal and takes none.
TEST_F(SeedTest, SeedingOperationsTakeAReferenceAndAPrefix)
{
    // No selection and no dialog here: the operations work on the views passed to them.
    Load();
    CCSCompositeView& composite = *store.FindItem<CCSCompositeView>(L"CV");
    CCSClassView& source = *store.FindItem<CCSClassView>(L"Source");
    prompt.answers = {PromptAnswer::No};
    // Source gives A, B, N_X and N_Y, which go in right after O and before E, each with "Pre_" in
    // front.
    seeder.SeedCompositeViewAttributes(composite, composite.FindAttribute(L"O"), source, L"Pre");
    CCSClassView& seeded = *store.FindItem<CCSClassView>(L"Seeded");
    // Has to run after the line above: it copies from the composite view as just extended, so its
    // Pre_A arrives as Pre_Pre_A. O is missing from the result because the answer was No.
    seeder.SeedClassViewAttributes(seeded, seeded.FindAttribute(L"Mine"), composite, L"Pre", store.GetRootLibrary());

    EXPECT_EQ(errors.shown, Names{});
    const CVXClassStore& files = Saved();
    EXPECT_EQ(AttributeNames(*files.FindItem<CCSCompositeView>(L"CV")),
              (Names{L"A", L"O", L"Pre_A", L"Pre_B", L"Pre_N_X", L"Pre_N_Y", L"E"}));
    EXPECT_EQ(AttributeNames(*files.FindItem<CCSClassView>(L"Seeded")),
              (Names{L"Mine", L"Pre_A", L"Pre_Pre_A", L"Pre_Pre_B", L"Pre_Pre_N_X", L"Pre_Pre_N_Y", L"Pre_E"}));
}

TEST_F(SeedTest, ViewsThatRefuseNewAttributesShowTheRefusal)
{
    MakeReadOnly("Base.vxci");
    Load();
    CCSCompositeView& locked = *store.FindItem<CCSCompositeView>(L"BaseCV");
    // A null reference and an empty prefix: no place is named and the names would stay as they
    // are.
    seeder.SeedCompositeViewAttributes(locked, nullptr, *store.FindItem<CCSClassView>(L"Source"), {});
    CCSClassView& frozen = *store.FindItem<CCSClassView>(L"Frozen");
    prompt.answers = {PromptAnswer::No};
    seeder.SeedClassViewAttributes(frozen, nullptr, *store.FindItem<CCSCompositeView>(L"CV"), {},
                                   store.GetRootLibrary());

    // One error for each refused call, in the order of the calls. Only the view's name is looked
    // for, so the wording may change.
    ASSERT_EQ(errors.shown.size(), 2u);
    EXPECT_NE(errors.shown[0].find(L"BaseCV"), std::wstring::npos) << Narrow(errors.shown[0]);
    EXPECT_NE(errors.shown[1].find(L"Frozen"), std::wstring::npos) << Narrow(errors.shown[1]);
    // Read from the live store, so attributes added in memory only would show too.
    EXPECT_EQ(AttributeNames(locked), Names{L"Own"});
    EXPECT_EQ(AttributeNames(frozen), Names{});
}

} // namespace
