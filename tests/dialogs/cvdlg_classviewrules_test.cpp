/*
 * Drives the logic behind the class view dialog without a window: ClassViewDlgRules is opened on a
 * view or on nothing, its fields, switches and texts are changed, and Commit carries the result
 * into the class store. JudgeClassViewClash is tested first on plain strings; later tests show its
 * verdicts through Commit's outcomes. The store comes from a FormFixture, so a test can compare
 * views, definitions, modified marks and saved library text before and after. Most edits wait
 * inside the rules object until Commit, but a deleted binding is gone at once.
 */
#include "itemforms/formfixture.h"

#include "dialogs/classviewdlg/classviewclash.h"
#include "dialogs/classviewdlg/classviewdlgrules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using vxtest::FormFixture;

// The verdict depends on both marks and on whether the dialog makes a new view. For a new view the
// seed mark is looked at first: "True" adopts even beside Disable "True", and other non-empty
// texts refuse. For an existing view the seed mark refuses just at the exact spelling "False".
TEST(ClassViewClash, SeedAndDisableMarksDecideWhetherANameIsTaken)
{
    struct Case {
        std::wstring_view seeded;
        std::wstring_view disable;
        bool isNew;
        ClassViewClash expected;
    };
    // The comparison is exact in case. A new view against "true" is refused while "True" adopts,
    // and an existing view against "false" proceeds while "False" is refused. With no seed mark,
    // the Disable text need not be "True": "anything" refuses as well.
    const Case cases[] = {
        {L"", L"", true, ClassViewClash::Proceed},
        {L"", L"True", true, ClassViewClash::Refused},
        {L"", L"anything", false, ClassViewClash::Refused},
        {L"False", L"", true, ClassViewClash::Refused},
        {L"False", L"", false, ClassViewClash::Refused},
        {L"false", L"", false, ClassViewClash::Proceed},
        {L"True", L"True", true, ClassViewClash::Adopt},
        {L"True", L"", false, ClassViewClash::Proceed},
        {L"Maybe", L"", true, ClassViewClash::Refused},
        {L"true", L"", true, ClassViewClash::Refused},
        {L"Maybe", L"", false, ClassViewClash::Proceed},
    };
    for (const Case& c : cases) {
        // The wide texts are narrowed character by character for the failure message, which works
        // because the table holds plain ASCII.
        EXPECT_EQ(JudgeClassViewClash(c.seeded, c.disable, c.isNew), c.expected)
            << std::string(c.seeded.begin(), c.seeded.end()) << "/" << std::string(c.disable.begin(), c.disable.end())
            << " new " << c.isNew;
    }
}

// Starts from what the rules show and replaces just the name, so a Commit with the result carries
// no other field change unless the test adds one.
ClassViewDlgFields FieldsOf(const ClassViewDlgRules& rules, std::wstring name)
{
    ClassViewDlgFields fields = rules.Fields();
    fields.name = std::move(name);
    return fields;
}

// Counts views, not definitions. A definition added to a view that is already there leaves this
// number as it was, which the clash test relies on.
std::size_t ClassViewCount(FormFixture& fixture) { return fixture.Store().Index<CCSClassView>().size(); }

// Finds a row by its binding's composite name, exact in case, so that tests don't depend on the
// order of the rows. A miss records a failure without ending the test and returns the row count,
// which is not a valid row index.
std::size_t RowOf(const ClassViewDlgRules& rules, std::wstring_view compositeName)
{
    for (std::size_t i = 0; i < rules.Rows().size(); ++i) {
        if (rules.Rows()[i].compositeName == compositeName) return i;
    }
    ADD_FAILURE() << "no row";
    return rules.Rows().size();
}

// A null library goes with an existing view here; the name shown is that of Forms.vxcl, where the
// view is defined.
TEST(ClassViewDlgRules, OpensAnExistingViewWithItsTextsBindingsAndApplicationData)
{
    FormFixture fixture;
    ASSERT_TRUE(fixture.LoadedWhole());
    CCSClassView* view = fixture.ClassView(L"PumpView");
    ASSERT_NE(view, nullptr);
    ClassViewDlgRules rules(fixture.Store(), view, nullptr);
    EXPECT_EQ(rules.Caption(), L"ClassView Properties");
    EXPECT_TRUE(rules.Flags().editable);
    EXPECT_TRUE(rules.Flags().fullyWritable);
    EXPECT_EQ(rules.Fields().name, L"PumpView");
    EXPECT_EQ(rules.LibraryName(), std::wstring(fixture.Library("Forms.vxcl")->Name.view()));
    EXPECT_EQ(rules.AppTexts().classes, L"Pump");
    EXPECT_FALSE(rules.AppTextsReadOnly());
    // An ASSERT, because the lines after it index into the rows.
    ASSERT_EQ(rules.Rows().size(), 2u);
    const ClassViewBindingRow& pumpCV = rules.Rows()[RowOf(rules, L"PumpCV")];
    // The third cell is MultiMap: it is the one "No" here, and the switch test below toggles
    // MultiMap to "Yes".
    EXPECT_EQ(pumpCV.cells, (std::array<std::wstring, 3>{L"Yes", L"Yes", L"No"}));
    // OkEnabled is asked with the name as typed, so it can follow each keystroke before anything
    // is committed. An empty name disables OK.
    EXPECT_TRUE(rules.OkEnabled(L"PumpView"));
    EXPECT_FALSE(rules.OkEnabled(L""));
}

// With neither view nor library given, the rules start as new and View() is filled by Commit.
TEST(ClassViewDlgRules, ANewViewIsMadeInTheDialogsLibraryAndSaved)
{
    FormFixture fixture;
    ClassViewDlgRules rules(fixture.Store(), nullptr, nullptr);
    EXPECT_TRUE(rules.IsNew());
    EXPECT_TRUE(rules.Rows().empty());
    EXPECT_FALSE(rules.OkEnabled(L""));
    ClassViewDlgFields fields = FieldsOf(rules, L"CV1");
    // The blanks around the description are there to be trimmed: "  A new view " is stored as "A
    // new view".
    fields.description = L"  A new view ";
    ASSERT_EQ(rules.Commit(fields), ClassViewCommit::Accepted);
    CCSClassView* made = fixture.ClassView(L"CV1");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(rules.View(), made);
    // The null library passed to the rules ends up as Forms.vxcl.
    EXPECT_EQ(made->GetPrimaryDefinition()->Library, fixture.Library("Forms.vxcl"));
    EXPECT_EQ(std::wstring(made->GetDescription()), L"A new view");
    EXPECT_TRUE(fixture.Library("Forms.vxcl")->IsModified());
    // The saved text is searched too, so that a view held in memory but missing from the library's
    // file would fail the test.
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("<ClassView Name=\"CV1\""), std::string::npos);
    EXPECT_NE(saved.find("A new view"), std::string::npos);
}

// Both locked libraries must refuse at Commit, not when the rules are opened. The view count and
// the root's unmodified mark show that creation neither left a half-made view nor fell back to
// Forms.vxcl.
TEST(ClassViewDlgRules, ANewViewInALockedLibraryIsRefusedWithNothingMade)
{
    FormFixture fixture;
    const std::size_t before = ClassViewCount(fixture);
    for (const char* file : {"FormsCompiled.vxcs", "FormsLocked.vxci"}) {
        ClassViewDlgRules rules(fixture.Store(), nullptr, fixture.Library(file));
        EXPECT_EQ(rules.Commit(FieldsOf(rules, L"CV1")), ClassViewCommit::CreationRefused) << file;
        EXPECT_EQ(rules.View(), nullptr);
    }
    EXPECT_EQ(ClassViewCount(fixture), before);
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
}

// A view "Other" in the root with the custom properties given.
CCSClassView& OtherView(FormFixture& fixture, const std::vector<std::pair<const wchar_t*, const wchar_t*>>& marks)
{
    CCSClassView* other = fixture.Store().NewClassView(L"Other", nullptr);
    EXPECT_NE(other, nullptr);
    StringPairMap properties;
    for (const auto& [name, value] : marks) properties.SetAt(name, value);
    // The check rules out just a refusal, because one caller passes no marks at all and then there
    // may be nothing to write.
    EXPECT_NE(other->SetCustomProperties(properties), EditResult::Refused);
    return *other;
}

// Runs the clash verdicts through Commit for a new view. Refused becomes Duplicate, while Adopt
// and Proceed both come out as Accepted and are told apart by the definitions and custom
// properties left on the other view.
TEST(ClassViewDlgRules, ANewViewsNameClashIsJudgedByTheOtherViewsMarks)
{
    struct Case {
        std::vector<std::pair<const wchar_t*, const wchar_t*>> marks;
        ClassViewCommit outcome;
        bool adopts;
    };
    const Case cases[] = {
        {{{L"Disable", L"True"}}, ClassViewCommit::Duplicate, false},
        {{{L"ThisIsSeeded", L"False"}}, ClassViewCommit::Duplicate, false},
        {{{L"ThisIsSeeded", L"Maybe"}}, ClassViewCommit::Duplicate, false},
        {{{L"ThisIsSeeded", L"True"}}, ClassViewCommit::Accepted, true},
        {{}, ClassViewCommit::Accepted, false},
    };
    for (const Case& c : cases) {
        // Each case needs its own fixture, since "Other" and whatever Commit adds to it stay in
        // the store.
        FormFixture fixture;
        CCSClassView& other = OtherView(fixture, c.marks);
        // Both counts are taken after "Other" is made, so they already include it and any later
        // difference comes from Commit.
        const std::size_t definitions = other.GetDefinitions().size();
        const std::size_t views = ClassViewCount(fixture);
        ClassViewDlgRules rules(fixture.Store(), nullptr, nullptr);
        StringPairMap own;
        own.SetAt(L"Mine", L"1");
        rules.SetCustomProperties(own);
        // "OTHER" against "Other" shows that names clash without regard to case.
        EXPECT_EQ(rules.Commit(FieldsOf(rules, L"OTHER")), c.outcome);
        // Even an accepted clash makes no second view; the dialog ends up on the one already
        // there.
        EXPECT_EQ(ClassViewCount(fixture), views);
        if (c.outcome == ClassViewCommit::Duplicate) {
            EXPECT_EQ(rules.View(), nullptr);
            EXPECT_EQ(other.GetDefinitions().size(), definitions);
            continue;
        }
        EXPECT_EQ(rules.View(), &other);
        // Adopting takes the view as it is, with the number of definitions unchanged. Proceeding
        // adds one definition to it, so a view with one definition would then have two.
        EXPECT_EQ(other.GetDefinitions().size(), c.adopts ? definitions : definitions + 1);
        StringPairMap kept;
        other.GetCustomProperties(kept);
        // The property "Mine" set in the dialog shows which way was taken: it reaches the view
        // when Commit proceeds and is dropped when it adopts.
        EXPECT_EQ(kept.Find(L"Mine").found, !c.adopts) << "an adopted view keeps its own set";
    }
}

// An existing view is judged by the rules for existing views, where the seed mark "False" refuses.
// The view keeps its old name after the refusal, and a second rules object then renames it to a
// free name without any prompt.
TEST(ClassViewDlgRules, ARenameOntoAnotherViewIsJudgedTooAndTheOwnNameIsNoClash)
{
    FormFixture fixture;
    OtherView(fixture, {{L"ThisIsSeeded", L"False"}});
    CCSClassView* view = fixture.ClassView(L"NozzleView");
    ClassViewDlgRules refused(fixture.Store(), view, nullptr);
    EXPECT_EQ(refused.Commit(FieldsOf(refused, L"other")), ClassViewCommit::Duplicate);
    EXPECT_EQ(std::wstring(view->GetName()), L"NozzleView");

    ClassViewDlgRules renamed(fixture.Store(), view, nullptr);
    EXPECT_EQ(renamed.Commit(FieldsOf(renamed, L"NozzleViews")), ClassViewCommit::Accepted);
    // The same object must answer to the new name: a rename changes the view in place and does not
    // make another one.
    EXPECT_EQ(fixture.ClassView(L"NozzleViews"), view);
    EXPECT_TRUE(fixture.prompt.asked.empty());
}

// Two checks stand in the way of a rename. The seed mark "True" lets an existing view past the
// clash verdict, but the view itself then refuses the duplicate name and the user is prompted.
TEST(ClassViewDlgRules, ARenameTheViewRefusesIsShownAndTheOtherChangesStillGoOn)
{
    FormFixture fixture;
    OtherView(fixture, {{L"ThisIsSeeded", L"True"}});
    CCSClassView* view = fixture.ClassView(L"NozzleView");
    ClassViewDlgRules rules(fixture.Store(), view, nullptr);
    ClassViewDlgFields fields = FieldsOf(rules, L"Other");
    fields.displayName = L"Nozzles";
    // Accepted does not mean that the rename took effect. Commit goes on after the refused name,
    // so the new display name is stored while the view is still called NozzleView.
    EXPECT_EQ(rules.Commit(fields), ClassViewCommit::Accepted);
    EXPECT_EQ(std::wstring(view->GetName()), L"NozzleView");
    EXPECT_EQ(fixture.prompt.Texts(), std::vector<std::wstring>{L"The name given is a duplicate name"});
    EXPECT_EQ(std::wstring(view->GetDisplayName()), L"Nozzles");
}

// Switch edits stay in the rows until Commit, which writes them to each binding's primary
// definition.
TEST(ClassViewDlgRules, ChangedSwitchesGoToTheBindingsPrimaryOnlyWhereTheyChanged)
{
    FormFixture fixture;
    CCSClassView* view = fixture.ClassView(L"PumpView");
    ClassViewDlgRules rules(fixture.Store(), view, nullptr);
    const std::size_t pumpCV = RowOf(rules, L"PumpCV");
    const std::size_t valveCV = RowOf(rules, L"ValveCV");
    rules.ToggleCell(pumpCV, BindingSwitch::MultiMap);
    rules.SetCell(pumpCV, BindingSwitch::Read, false);
    // Toggled twice, so the row is back at its first value and ValveCV's Write must still be true
    // after Commit.
    rules.ToggleCell(valveCV, BindingSwitch::Write);
    rules.ToggleCell(valveCV, BindingSwitch::Write);
    // The row already shows the new value before anything has been committed.
    EXPECT_EQ(rules.Rows()[pumpCV].Cell(BindingSwitch::MultiMap), L"Yes");
    ASSERT_EQ(rules.Commit(rules.Fields()), ClassViewCommit::Accepted);
    const COMClassViewBinding* b1 = view->FindBindingByCompositeName(L"PumpCV")->GetPrimaryDefinition();
    EXPECT_TRUE(b1->MultiMap);
    EXPECT_FALSE(b1->Read);
    EXPECT_TRUE(b1->Write);
    EXPECT_TRUE(view->FindBindingByCompositeName(L"ValveCV")->GetPrimaryDefinition()->Write);
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    // All three switches are looked for side by side: MultiMap toggled to 1, Read set to 0, and
    // Write, which was not touched, still 1.
    EXPECT_NE(saved.find("CompositeName=\"PumpCV\" MultiMap=\"1\" Read=\"0\" Write=\"1\""), std::string::npos);
}

// Commits the very fields the rules opened with. Neither a library nor the document may be marked
// modified, because that mark would make a plain OK look like an edit.
TEST(ClassViewDlgRules, OkWithoutChangesWritesNothing)
{
    FormFixture fixture;
    ClassViewDlgRules rules(fixture.Store(), fixture.ClassView(L"PumpView"), nullptr);
    ASSERT_EQ(rules.Commit(rules.Fields()), ClassViewCommit::Accepted);
    for (COMVXClassLibrary* library : fixture.Store().GetPrecedenceList()) EXPECT_FALSE(library->IsModified());
    EXPECT_FALSE(fixture.Document().IsModified());
}

// DeleteBinding works on the store directly. The rules object goes out of scope without a Commit,
// as when the dialog is cancelled, and the binding is still gone.
TEST(ClassViewDlgRules, ADeletedBindingStaysDeleted)
{
    FormFixture fixture;
    CCSClassView* view = fixture.ClassView(L"PumpView");
    {
        ClassViewDlgRules rules(fixture.Store(), view, nullptr);
        ASSERT_TRUE(rules.DeleteBinding(RowOf(rules, L"PumpCV")));
        EXPECT_EQ(rules.Rows().size(), 1u);
    }
    EXPECT_EQ(view->FindBindingByCompositeName(L"PumpCV"), nullptr);
    EXPECT_EQ(fixture.ClassView(L"PumpView Seal")->FindBindingByCompositeName(L"PumpCV"), nullptr)
        << "the node view's binding goes along";
    // The other binding of the same view must survive the deletion.
    EXPECT_NE(view->FindBindingByCompositeName(L"ValveCV"), nullptr);
    EXPECT_TRUE(fixture.Library("Forms.vxcl")->IsModified());
}

// Covers how the application texts are cleaned on the way in and how they are compared with what
// is stored, using one rules object for each step.
TEST(ClassViewDlgRules, ApplicationTextsAreTrimmedComparedWithoutCaseAndClassesSorted)
{
    FormFixture fixture;
    CCSClassView* view = fixture.ClassView(L"NozzleView");
    {
        ClassViewDlgRules rules(fixture.Store(), view, nullptr);
        ClassViewAppTexts texts = rules.AppTexts();
        texts.application = L"  MyApp \t";
        texts.usage = L"Design";
        // Split at the commas and trimmed, this gives b, a and A. The last two are one name
        // without regard to case, so two classes remain, sorted as a and b.
        texts.classes = L"b, a, A";
        rules.SetAppTexts(texts);
        ASSERT_EQ(rules.Commit(rules.Fields()), ClassViewCommit::Accepted);
    }
    const COMClassView* primary = view->GetPrimaryDefinition();
    EXPECT_EQ(primary->Application.view(), L"MyApp");
    EXPECT_EQ(primary->Usage.view(), L"Design");
    ASSERT_EQ(primary->ApplicationClasses.size(), 2u);
    // Compared without case, so the test does not fix whether "a" or "A" is the spelling that
    // stays.
    EXPECT_TRUE(vx::EqualNoCase(primary->ApplicationClasses[0].view(), L"a"));
    EXPECT_EQ(primary->ApplicationClasses[1].view(), L"b");
    // The first Commit marked the library, so the mark is cleared here; otherwise the final check
    // could not tell whether the second Commit wrote anything.
    fixture.Library("Forms.vxcl")->SetModified(false);

    ClassViewDlgRules again(fixture.Store(), view, nullptr);
    EXPECT_EQ(again.AppTexts().application, L"MyApp");
    ClassViewAppTexts texts = again.AppTexts();
    // Differs from the stored "MyApp" in case alone, which counts as no change: the old spelling
    // stays and the library is not marked.
    texts.application = L"MYAPP";
    again.SetAppTexts(texts);
    ASSERT_EQ(again.Commit(again.Fields()), ClassViewCommit::Accepted);
    EXPECT_EQ(primary->Application.view(), L"MyApp") << "a change of case alone";
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
}

// The view's primary is in a locked library, yet the view can still be extended from Forms.vxcl.
// It is therefore editable without being fully writable, and its caption has no read-only note.
TEST(ClassViewDlgRules, AViewWithALockedDefinitionTakesOnlyDescriptiveChanges)
{
    FormFixture fixture;
    CCSClassView* view = fixture.ClassView(L"V");
    ClassViewDlgRules rules(fixture.Store(), view, nullptr);
    EXPECT_TRUE(rules.Flags().editable);
    EXPECT_FALSE(rules.Flags().fullyWritable);
    EXPECT_EQ(rules.Caption(), L"ClassView Properties");
    EXPECT_TRUE(rules.AppTextsReadOnly());
    EXPECT_EQ(rules.LibraryName(), std::wstring(fixture.Library("FormsLocked.vxci")->Name.view()));
    ASSERT_EQ(rules.Rows().size(), 1u);
    // A switch, an application text and the name are changed along with the description. Commit
    // accepts the lot but stores the description alone, so Accepted does not promise that each
    // edit was kept.
    rules.ToggleCell(0, BindingSwitch::Read);
    ClassViewAppTexts texts = rules.AppTexts();
    texts.application = L"Locked";
    rules.SetAppTexts(texts);
    ClassViewDlgFields fields = FieldsOf(rules, L"V2");
    fields.description = L"Extended";
    ASSERT_EQ(rules.Commit(fields), ClassViewCommit::Accepted);

    EXPECT_EQ(std::wstring(view->GetName()), L"V");
    EXPECT_TRUE(view->FindBindingByCompositeName(L"PumpCV")->GetPrimaryDefinition()->Read);
    EXPECT_TRUE(view->GetPrimaryDefinition()->Application.IsEmpty());
    // The new description shows through the view, although the locked library has not been
    // modified.
    EXPECT_EQ(std::wstring(view->GetDescription()), L"Extended");
    EXPECT_FALSE(fixture.Library("FormsLocked.vxci")->IsModified());
    EXPECT_TRUE(fixture.log->Warnings().empty());
    // The description must land in the root library's file, where the view's editable part is
    // kept.
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("Extended"), std::string::npos);
}

// Here no definition can take a change, so the view is neither editable nor fully writable.
TEST(ClassViewDlgRules, AViewWhoseDefinitionsAreAllLockedIsReadOnly)
{
    FormFixture fixture("FormsClosed.vxcl");
    ASSERT_TRUE(fixture.opened);
    ClassViewDlgRules rules(fixture.Store(), fixture.ClassView(L"V"), nullptr);
    EXPECT_FALSE(rules.Flags().editable);
    EXPECT_FALSE(rules.Flags().fullyWritable);
    EXPECT_EQ(rules.Caption(), L"ClassView Properties [Read Only]");
    // The name is a valid one, so it is the missing editable definition that keeps OK disabled,
    // not an empty name.
    EXPECT_FALSE(rules.OkEnabled(L"V"));
    EXPECT_TRUE(rules.AppTextsReadOnly());
}

} // namespace
