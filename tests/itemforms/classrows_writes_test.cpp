/*
 * Checks what happens when text is written into a cell of a class list. Most tests pass text to
 * SetCellText for one row and column, then read the result back through the attribute's getters or
 * CellText. Hints, prompts, errors and the libraries' modified flags tell a real write from a
 * refused one. Choices that need a dialog are queued: the test stores the dialog's answer first,
 * makes the edit, and nothing is asked until RunQueued.
 */
#include "itemforms/classtreelist_harness.h"

#include "objectmodel/omattribute.h"
#include "viewsunits/csenumeration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Column = CCSClassAttribute::FormColumn;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Turns null into a visible marker, so that an expectation can tell a name that was never set from
// an empty one.
std::wstring ClassListWrittenText(const wchar_t* text) { return text != nullptr ? text : L"(null)"; }

// Looks at every library in the store's precedence list, not just the one that holds the class. A
// refused edit that touched some other library would be noticed too.
bool ClassListAnyLibraryModified(vxtest::FormFixture& fixture)
{
    for (const COMVXClassLibrary* library : fixture.Store().GetPrecedenceList()) {
        if (library->IsModified()) return true;
    }
    return false;
}

// The texts are copied into strings of their own, because the array that holds the names ends with
// this function. Their order is kept.
std::vector<std::wstring> ClassListWrittenDisciplines(const CCSClassAttribute& attribute)
{
    OwnedStringArray names;
    attribute.GetDisciplines(names);
    std::vector<std::wstring> texts;
    for (const OwnedString& name : names) texts.emplace_back(name.view());
    return texts;
}

// One text typed into the Type cell and the state it should leave. L"(null)" in the last two
// fields expects a null name, as ClassListWrittenText gives it.
struct ClassListTypeCase {
    const wchar_t* text;
    AttributeType type;
    const wchar_t* enumName;
    const wchar_t* className;
};

// A type word sets the type; another word names an enumeration, then a
// class; any other word leaves type none; an empty text changes nothing.
TEST(ClassRowsWrites, TypeTextSetsTypeEnumerationOrClass)
{
    // "colour" finds the enumeration Colour whatever its case, but the attribute keeps the name as
    // typed. "xyz" matches nothing and clears the type, while the empty text leaves Tag's String
    // in place.
    const ClassListTypeCase cases[] = {
        {L"Real", AttributeTypeReal, L"(null)", L"(null)"},
        {L"Bool", AttributeTypeBoolean, L"(null)", L"(null)"},
        {L"colour", AttributeTypeEnumeration, L"colour", L"(null)"},
        {L"Pump", AttributeTypeObject, L"(null)", L"Pump"},
        {L"xyz", AttributeTypeNotSet, L"(null)", L"(null)"},
        {L"", AttributeTypeString, L"(null)", L"(null)"},
    };
    for (const ClassListTypeCase& edit : cases) {
        // Each case starts from an untouched Tag, so no type or name is left over from the case
        // before.
        vxtest::ClassListHarness harness(L"Pump");
        harness.list->Rows().SetCellText(*harness.Row(L"Tag"), Column::ColumnType, edit.text);
        const CCSClassAttribute& tag = *harness.fixture.Attribute(L"Pump", L"Tag");
        const std::string what = vx::WideToUtf8(edit.text);
        EXPECT_EQ(tag.GetDataType(), edit.type) << what;
        EXPECT_EQ(ClassListWrittenText(tag.GetEnumName()), edit.enumName) << what;
        EXPECT_EQ(ClassListWrittenText(tag.GetClassName()), edit.className) << what;
        EXPECT_EQ(harness.Row(L"Tag")->children.size(), edit.type == AttributeTypeObject ? 1u : 0u)
            << what << ": an Object row gets its expand box";
    }
}

// Text pasted into a cell the rule keeps shut changes nothing, even where the
// setter itself would write: a Type of an attribute defined in the
// compiled include, an inherited row, a role row.
TEST(ClassRowsWrites, CellsTheRuleKeepsShutTakeNothing)
{
    struct ClassListShut {
        const wchar_t* shownClass;
        const wchar_t* path;
        int column;
        const wchar_t* text;
    };
    // Each case is shut for its own reason: Material is defined in the compiled include, Weight is
    // inherited on Pump, and Driver is a role. Tag is an own row of a writable class, yet its
    // Source cell takes no text either.
    const ClassListShut cases[] = {
        {L"Casing", L"Material", Column::ColumnType, L"Real"},
        {L"Casing", L"Material", Column::ColumnMultiplicity, L"n"},
        {L"Casing", L"Material", Column::ColumnName, L"Fabric"},
        {L"Pump", L"Weight", Column::ColumnDescription, L"inherited"},
        {L"Centrifugal Pump", L"Driver", Column::ColumnDescription, L"role"},
        {L"Pump", L"Tag", Column::ColumnSource, L"Valve"},
    };
    for (const ClassListShut& shut : cases) {
        vxtest::ClassListHarness harness(shut.shownClass);
        CTreeItem* row = harness.Row(shut.path);
        // The text is compared with what the cell showed before, so the cases need no expected
        // value.
        const std::wstring before = harness.list->Rows().CellText(*row, shut.column);
        harness.list->Rows().SetCellText(*row, shut.column, shut.text);
        EXPECT_EQ(harness.list->Rows().CellText(*row, shut.column), before) << vx::WideToUtf8(shut.path);
        // Unchanged text alone would not reveal a write of the same value. An unmodified store and
        // the absence of hints show that no write took place.
        EXPECT_FALSE(ClassListAnyLibraryModified(harness.fixture)) << vx::WideToUtf8(shut.path);
        EXPECT_THAT(harness.fixture.hints, IsEmpty()) << vx::WideToUtf8(shut.path);
    }
}

// Every write ends with hint 1 kind 2 for the attribute, the list as sender.
TEST(ClassRowsWrites, WritesReachGettersAndSendTheirHint)
{
    struct ClassListWrite {
        int column;
        const wchar_t* text;
        const wchar_t* shown;
    };
    // The shown text differs from the typed one where the write tidies it: outer spaces are cut,
    // and "a, b ,a" reads back as "a, b". Case Fixed is written as "0" because Tag starts with it
    // set.
    const ClassListWrite cases[] = {
        {Column::ColumnDisplayName, L"Plant tag ", L"Plant tag"},
        {Column::ColumnDescription, L"  Pump tag ", L"Pump tag"},
        {Column::ColumnCategory, L"Identity", L"Identity"},
        {Column::ColumnMultiplicity, L"n", L"n"},
        {Column::ColumnDefaultValue, L"P-1 ", L"P-1"},
        {Column::ColumnDefaultFixed, L"1", L"1"},
        {Column::ColumnCaseFixed, L"0", L"0"},
        {Column::ColumnCloneFixed, L"1", L"1"},
        {Column::ColumnDisciplines, L"a, b ,a", L"a, b"},
        {Column::ColumnName, L"Plant Tag", L"Plant Tag"},
    };
    for (const ClassListWrite& write : cases) {
        vxtest::ClassListHarness harness(L"Pump");
        // Row and attribute are fetched before the edit, since the last case renames Tag and a
        // lookup by the old name would then fail.
        CTreeItem* row = harness.Row(L"Tag");
        CCSClassAttribute* tag = harness.fixture.Attribute(L"Pump", L"Tag");
        harness.list->Rows().SetCellText(*row, write.column, write.text);
        EXPECT_EQ(harness.list->Rows().CellText(*row, write.column), write.shown) << "column " << write.column;
        // Exactly one hint for each write. The assertion also guards front(), which must not be
        // called on an empty list.
        ASSERT_EQ(harness.fixture.hints.size(), 1u) << "column " << write.column;
        const vxtest::FormHint& hint = harness.fixture.hints.front();
        EXPECT_EQ(hint.number, UpdateHint::ItemChanged);
        EXPECT_EQ(hint.kind, ItemAttribute);
        EXPECT_EQ(hint.item, ItemPtr(tag));
        EXPECT_EQ(hint.sender, harness.list);
        EXPECT_TRUE(ClassListAnyLibraryModified(harness.fixture)) << "column " << write.column;
    }
}

// The text splits at its commas into a, b, a, a blank and B. Trimming leaves the blank piece
// empty, so it is dropped; the second a and the B repeat earlier names, case ignored. What remains
// is a, b in the order typed, in the attribute as well as in the saved library.
TEST(ClassRowsWrites, DisciplinesAreSplitTrimmedAndKeptOnce)
{
    vxtest::ClassListHarness harness(L"Pump");
    harness.list->Rows().SetCellText(*harness.Row(L"Tag"), Column::ColumnDisciplines, L"a, b ,a, ,B");
    EXPECT_THAT(ClassListWrittenDisciplines(*harness.fixture.Attribute(L"Pump", L"Tag")), ElementsAre(L"a", L"b"));
    EXPECT_THAT(harness.fixture.SavedLibrary("Forms.vxcl"), HasSubstr("<DisciplineName>b</DisciplineName>"));
}

// Clone Fixed set shows its warning, also where the Object type keeps the
// flags as they are; cleared it shows nothing.
TEST(ClassRowsWrites, CloneFixedWarnsWhenSet)
{
    vxtest::ClassListHarness harness(L"Pump");
    ClassRows& rows = harness.list->Rows();
    rows.SetCellText(*harness.Row(L"Tag"), Column::ColumnCloneFixed, L"1");
    EXPECT_TRUE(harness.fixture.Attribute(L"Pump", L"Tag")->IsCloneFixed());
    EXPECT_THAT(harness.fixture.prompt.Texts(),
                ElementsAre(L"Warning:Changing to Clone fixed will not affect existing values in any workspace"));
    rows.SetCellText(*harness.Row(L"Tag"), Column::ColumnCloneFixed, L"0");
    EXPECT_EQ(harness.fixture.prompt.Texts().size(), 1u) << "clearing it says nothing";

    const CCSClassAttribute& nozzle = *harness.fixture.Attribute(L"Pump", L"Nozzle");
    // Nozzle is an Object, so the flag stays clear, but the warning still appears and brings the
    // count to 2. Writing Case Fixed on the next line changes no flag and adds no prompt.
    rows.SetCellText(*harness.Row(L"Nozzle"), Column::ColumnCloneFixed, L"1");
    rows.SetCellText(*harness.Row(L"Nozzle"), Column::ColumnCaseFixed, L"0");
    EXPECT_FALSE(nozzle.IsCloneFixed()) << "an Object keeps its flags";
    EXPECT_TRUE(nozzle.IsCaseFixed());
    EXPECT_EQ(harness.fixture.prompt.Texts().size(), 2u);
}

// A name that another own or role attribute of the class holds, in any case,
// is refused with an error and the old name stays.
TEST(ClassRowsWrites, RenameOntoATakenNameIsRefused)
{
    // One name matches exactly and the other differs in case, so both kinds of clash are covered.
    // Each gets its own harness, which keeps the error count at one.
    for (const wchar_t* taken : {L"Size", L"NOZZLE"}) {
        vxtest::ClassListHarness harness(L"Pump");
        harness.list->Rows().SetCellText(*harness.Row(L"Tag"), Column::ColumnName, taken);
        // Tag can still be found under its old name, so the refused rename was not carried out in
        // part.
        EXPECT_NE(harness.fixture.Attribute(L"Pump", L"Tag"), nullptr) << vx::WideToUtf8(taken);
        ASSERT_EQ(harness.fixture.errors.shown.size(), 1u) << vx::WideToUtf8(taken);
        EXPECT_THAT(harness.fixture.errors.shown.front(), HasSubstr(L"already exists"));
        EXPECT_FALSE(ClassListAnyLibraryModified(harness.fixture));
    }
    vxtest::ClassListHarness derived(L"Centrifugal Pump");
    derived.list->Rows().SetCellText(*derived.Row(L"Impeller"), Column::ColumnName, L"driver");
    EXPECT_NE(derived.fixture.Attribute(L"Centrifugal Pump", L"Impeller"), nullptr) << "a role's name is taken too";
    EXPECT_EQ(derived.fixture.errors.shown.size(), 1u);

    vxtest::ClassListHarness harness(L"Pump");
    // An attribute's own name does not count as taken. Otherwise the check that ignores case would
    // refuse to turn Tag into TAG.
    harness.list->Rows().SetCellText(*harness.Row(L"Tag"), Column::ColumnName, L"TAG");
    EXPECT_EQ(harness.Cell(L"TAG", Column::ColumnName), L"TAG") << "a change of case is a rename";
    EXPECT_THAT(harness.fixture.errors.shown, IsEmpty());
}

// The name of an inherited attribute, in any case, makes the own attribute
// its override: renamed, saved, and shown above the inherited row.
TEST(ClassRowsWrites, RenameOntoAnInheritedNameOverridesIt)
{
    vxtest::ClassListHarness harness(L"Pump");
    harness.list->Rows().SetCellText(*harness.Row(L"Size"), Column::ColumnName, L"WEIGHT");
    EXPECT_THAT(harness.fixture.errors.shown, IsEmpty());
    const CCSClass& pump = *harness.fixture.Class(L"Pump");
    // Lookup ignores case, so "Weight" finds the attribute stored as "WEIGHT". The name itself
    // keeps the case that was typed, in memory and in the saved file.
    const CCSClassAttribute* renamed = pump.FindAttribute(L"Weight", true);
    ASSERT_NE(renamed, nullptr);
    EXPECT_STREQ(renamed->GetName(), L"WEIGHT");
    // A lookup with false must no longer end at Equipment's attribute, as the override now hides
    // it.
    EXPECT_NE(pump.FindAttribute(L"Weight", false), harness.fixture.Attribute(L"Equipment", L"Weight"));
    EXPECT_THAT(harness.Names(), ElementsAre(L"Tag", L"WEIGHT", L"Nozzle", L"Weight"));
    EXPECT_THAT(harness.fixture.SavedLibrary("Forms.vxcl"), HasSubstr("<Attribute Name=\"WEIGHT\""));
}

// A class of the read-only include opens no cell and takes no text: nothing
// is written, nothing logged.
TEST(ClassRowsWrites, ReadOnlyIncludeTakesNothing)
{
    vxtest::ClassListHarness harness(L"Seal");
    CTreeItem* row = harness.Row(L"Seal Type");
    ASSERT_NE(row, nullptr);
    ClassRows& rows = harness.list->Rows();
    // Goes through every column, so a column added later is covered too as long as
    // kClassColumnCount counts it.
    for (int column = 0; column < kClassColumnCount; ++column) {
        EXPECT_FALSE(rows.IsCellEditable(*row, column)) << "column " << column;
        EXPECT_EQ(rows.CellLook(*row, column, false), ClassCellLook::Shaded) << "column " << column;
        const std::wstring before = rows.CellText(*row, column);
        // The Name column gets a word that would make an ordinary name, so that the lock and not
        // the text is what stops the write.
        rows.SetCellText(*row, column, column == Column::ColumnName ? L"Kind" : L"1");
        EXPECT_EQ(rows.CellText(*row, column), before) << "column " << column;
    }
    EXPECT_FALSE(ClassListAnyLibraryModified(harness.fixture));
    // The refusal is silent: a shut cell leaves no warning in the log and sends no hint to other
    // forms.
    EXPECT_THAT(harness.fixture.log->Warnings(), IsEmpty());
    EXPECT_THAT(harness.fixture.hints, IsEmpty());
}

// "Object..." and "Enumeration..." ask the chooser once the editor has
// closed; its choice sets the type, a placeholder shows for a class.
TEST(ClassRowsWrites, TypeChoosersRunQueued)
{
    vxtest::ClassListHarness harness(L"Pump");
    ClassRows& rows = harness.list->Rows();
    // The answer must be stored before RunQueued, since the chooser takes it from there when the
    // queued step runs.
    harness.fixture.dialogs.chosenItems.push_back(harness.fixture.Handle(*harness.fixture.Class(L"Flange")));
    rows.SetCellText(*harness.Row(L"Size"), Column::ColumnType, L"Object...");
    EXPECT_THAT(harness.fixture.dialogs.chooseItemRequests, IsEmpty()) << "not inside the edit";
    harness.RunQueued();
    ASSERT_EQ(harness.fixture.dialogs.chooseItemRequests.size(), 1u);
    EXPECT_EQ(harness.fixture.dialogs.chooseItemRequests.front().kind, ChooseItemKind::Class);
    // The reference serves for the rest of the test, because changing the type alters this
    // attribute in place and does not replace it.
    const CCSClassAttribute& size = *harness.fixture.Attribute(L"Pump", L"Size");
    EXPECT_EQ(size.GetDataType(), AttributeTypeObject);
    EXPECT_EQ(ClassListWrittenText(size.GetClassName()), L"Flange");
    EXPECT_EQ(harness.Row(L"Size")->children.size(), 1u);
    // Reaching Size.Rating opens the Size row, and the placeholder gives way to the attributes of
    // Flange. The row is then open when the next edit takes its Object type away.
    EXPECT_THAT(harness.Names(harness.Row(L"Size.Rating")->parent), ElementsAre(L"Rating", L"Paint"));

    harness.fixture.dialogs.chosenItems.push_back(harness.fixture.Handle(*harness.fixture.Enumeration(L"Colour")));
    rows.SetCellText(*harness.Row(L"Size"), Column::ColumnType, L"Enumeration...");
    harness.RunQueued();
    EXPECT_EQ(size.GetDataType(), AttributeTypeEnumeration);
    EXPECT_EQ(ClassListWrittenText(size.GetEnumName()), L"Colour");
    EXPECT_TRUE(harness.Row(L"Size")->children.empty()) << "the expanded row was collapsed and emptied";

    // No answer is stored this time, so the chooser ends as if cancelled, and the type stays
    // Enumeration.
    rows.SetCellText(*harness.Row(L"Size"), Column::ColumnType, L"Object...");
    harness.RunQueued();
    EXPECT_EQ(size.GetDataType(), AttributeTypeEnumeration) << "a cancelled chooser changes nothing";
}

// The remembered names are held by CVXClassStore and not by the harness, so they outlive a test.
// They are cleared at the start, to make the list of choices predictable, and at the end, so that
// later tests don't see them.
TEST(ClassRowsWrites, QuantityTypeMoreAsksTheChooserAndRemembersTheName)
{
    vxtest::ClassListHarness harness(L"Equipment");
    CVXClassStore::ClearRecentTypeNames();
    harness.fixture.dialogs.quantityTypes.push_back(L"Length");
    // The entry is recognised in lower case too, although the list offers it as "More...".
    harness.list->Rows().SetCellText(*harness.Row(L"Weight"), Column::ColumnQuantityType, L"more...");
    harness.RunQueued();
    const CCSClassAttribute& weight = *harness.fixture.Attribute(L"Equipment", L"Weight");
    EXPECT_EQ(ClassListWrittenText(weight.GetQuantityTypeName()), L"Length");
    EXPECT_THAT(harness.list->Rows().ComboChoices(Column::ColumnQuantityType), ElementsAre(L"Length", L"More..."));

    // A name typed directly is remembered like a chosen one and goes to the front: Mass, then
    // Length, with "More..." kept last.
    harness.list->Rows().SetCellText(*harness.Row(L"Weight"), Column::ColumnQuantityType, L"Mass");
    EXPECT_THAT(harness.list->Rows().ComboChoices(Column::ColumnQuantityType),
                ElementsAre(L"Mass", L"Length", L"More..."));
    CVXClassStore::ClearRecentTypeNames();
}

// One answer is stored for two runs of the dialog. The first run writes Mech and Elec; the second
// finds no answer, counts as Cancel and leaves them in place. The order of the names is left open
// here.
TEST(ClassRowsWrites, DisciplinesDialogRunsQueuedAndWritesItsChoice)
{
    vxtest::ClassListHarness harness(L"Pump");
    harness.fixture.dialogs.disciplines.push_back(std::vector<std::wstring>{L"Mech", L"Elec"});
    harness.list->Rows().EditDisciplinesLater(*harness.Row(L"Size"));
    harness.RunQueued();
    EXPECT_THAT(ClassListWrittenDisciplines(*harness.fixture.Attribute(L"Pump", L"Size")),
                UnorderedElementsAre(L"Mech", L"Elec"));
    // The dialog is handed the attribute's current disciplines to start from. Size had none before
    // the first run, so that request is empty.
    EXPECT_THAT(harness.fixture.dialogs.disciplineRequests, ElementsAre(IsEmpty()));
    harness.list->Rows().EditDisciplinesLater(*harness.Row(L"Size"));
    harness.RunQueued();
    EXPECT_THAT(ClassListWrittenDisciplines(*harness.fixture.Attribute(L"Pump", L"Size")),
                UnorderedElementsAre(L"Mech", L"Elec"))
        << "Cancel keeps the list";
    // The second dialog really was opened, so the unchanged list comes from its being cancelled
    // and not from a step that never ran.
    EXPECT_EQ(harness.fixture.dialogs.disciplineRequests.size(), 2u);
}

} // namespace
