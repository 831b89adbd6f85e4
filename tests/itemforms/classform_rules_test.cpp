/*
 * Checks the rules that decide which commands a class form offers and what they act on, using
 * cells made by hand instead of a visible form. A ClassFormCell says which class is shown, whether
 * there is a current row, which attribute and column it is on and whether the list is sorted. The
 * May functions and the open target are worked out from that cell. Further tests cover writing
 * disciplines, reading custom properties and the status text, and these change the fixture's store
 * directly. Each test loads its own fixture where it needs one, so deletions and edits do not
 * carry over.
 */
#include "itemforms/formfixture.h"

#include "classstore/csclassattribute.h"
#include "forms/classform/classformrules.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// The current cell on the attribute of the class; no row for a null name.
ClassFormCell ClassFormRulesCell(vxtest::FormFixture& fixture, const wchar_t* className, const wchar_t* attribute,
                                 int columnId = 0)
{
    // The lookup passes false so that inherited attributes are found too, as Weight is on Pump. A
    // name that is not found leaves a cell with a row but a null attribute, which the callers must
    // rule out.
    ClassFormCell cell;
    cell.shown = fixture.Class(className);
    cell.row = attribute != nullptr;
    cell.attribute = attribute != nullptr ? cell.shown->FindAttribute(attribute, false) : nullptr;
    cell.columnId = columnId;
    return cell;
}

std::vector<std::wstring> ClassFormRulesDisciplines(const CCSClassAttribute& attribute)
{
    return DisciplinesOf(attribute);
}

TEST(ClassFormRules, CommandsFollowTheRowAndItsLibraries)
{
    vxtest::FormFixture fixture;
    ASSERT_TRUE(fixture.LoadedWhole());
    struct Case {
        const wchar_t* className;
        const wchar_t* attribute;
        // The expected answers, in the order in which the loop below asks for them.
        bool before, after, up, down, remove, properties, check;
    };
    // Pump's own attributes are Tag, Size and Nozzle, followed by the inherited Weight. Tag
    // therefore cannot move up, and Nozzle cannot move down even though a row follows it, because
    // moves stay among the class's own attributes.
    const Case cases[] = {
        {L"Pump", L"Tag", true, true, false, true, true, true, true},
        {L"Pump", L"Nozzle", true, true, true, false, true, true, true},
        // Inherited, not first: nothing but Open Class.
        {L"Pump", L"Weight", false, false, false, false, false, false, false},
        // A role attribute is own but never anchors, moves or goes.
        {L"Centrifugal Pump", L"Driver", false, false, false, false, false, false, true},
        // No row: an insertion at the top only.
        {L"Pump", nullptr, true, false, false, false, false, false, true},
        // Defined in the compiled include: a root attribute may still go before it.
        {L"Casing", L"Material", true, false, false, false, false, true, true},
        // A class of the read-only library.
        {L"Seal", L"Seal Type", false, false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        const ClassFormCell cell = ClassFormRulesCell(fixture, c.className, c.attribute);
        const std::string what = vx::WideToUtf8(c.className) + "." + (c.attribute ? vx::WideToUtf8(c.attribute) : "-");
        // Stops on a name the library does not hold, before a null attribute could pass for a row
        // where nothing is allowed.
        ASSERT_TRUE(c.attribute == nullptr || cell.attribute != nullptr) << what;
        EXPECT_EQ(MayInsertBefore(cell), c.before) << what;
        EXPECT_EQ(MayInsertAfter(cell), c.after) << what;
        EXPECT_EQ(MayMoveUp(cell), c.up) << what;
        EXPECT_EQ(MayMoveDown(cell), c.down) << what;
        EXPECT_EQ(MayDeleteAttribute(cell), c.remove) << what;
        EXPECT_EQ(MayEditAttributeProperties(cell), c.properties) << what;
        EXPECT_EQ(MayCheckAttribute(cell), c.check) << what;
    }
}

TEST(ClassFormRules, SortingStopsMoves)
{
    vxtest::FormFixture fixture;
    // Size lies between Tag and Nozzle, so both moves are open to it and the sorted flag alone
    // accounts for the change below.
    ClassFormCell cell = ClassFormRulesCell(fixture, L"Pump", L"Size");
    EXPECT_TRUE(MayMoveUp(cell));
    EXPECT_TRUE(MayMoveDown(cell));
    cell.sorted = true;
    EXPECT_FALSE(MayMoveUp(cell));
    EXPECT_FALSE(MayMoveDown(cell));
}

TEST(ClassFormRules, InsertBeforeAnInheritedFirstRowGoesToTheTop)
{
    vxtest::FormFixture fixture;
    EXPECT_TRUE(InsertBeforeTakesRow(ClassFormRulesCell(fixture, L"Pump", L"Size")));
    CCSClass* pump = fixture.Class(L"Pump");
    // With its three own attributes gone, Pump shows only the inherited Weight, which thereby
    // becomes the first row.
    for (const wchar_t* name : {L"Tag", L"Size", L"Nozzle"}) {
        ASSERT_TRUE(pump->DeleteAttribute(pump->FindAttribute(name, true)));
    }
    const ClassFormCell first = ClassFormRulesCell(fixture, L"Pump", L"Weight");
    EXPECT_TRUE(MayInsertBefore(first));
    // Insertion is allowed, but the inherited row is no anchor for it: the new attribute goes to
    // the top of the class. Inserting after it stays barred.
    EXPECT_FALSE(InsertBeforeTakesRow(first));
    EXPECT_FALSE(MayInsertAfter(first));
}

TEST(ClassFormRules, OpenClassNamesWhatTheRowLeadsTo)
{
    vxtest::FormFixture fixture;
    struct Case {
        const wchar_t* className;
        const wchar_t* attribute;
        int columnId;
        std::wstring text;
        std::int32_t kind;
        ItemPtr item;
    };
    // The leading column of an inherited row leads to the class that owns it, so Weight gives
    // Equipment. An own row leads to its type, which may be a class or an enumeration, and a role
    // leads to its association. With no target the kind is 0, the item is empty and the text stops
    // after the word Open and its space.
    const Case cases[] = {
        {L"Pump", L"Weight", 0, L"Open Equipment", kClassFormShowsClass, fixture.Class(L"Equipment")},
        {L"Pump", L"Nozzle", 0, L"Open Nozzle", kClassFormShowsClass, fixture.Class(L"Nozzle")},
        {L"Centrifugal Pump", L"Driver", 3, L"Open PumpMotor", kClassFormShowsAssociation,
         fixture.Association(L"PumpMotor")},
        {L"Flange", L"Paint", 0, L"Open Colour", kClassFormShowsEnumeration, fixture.Enumeration(L"Colour")},
        // The Type column of an inherited row names its type: Real has none.
        {L"Pump", L"Weight", CCSClassAttribute::ColumnType, L"Open ", 0, {}},
        {L"Pump", L"Tag", 0, L"Open ", 0, {}},
        {L"Pump", nullptr, 0, L"Open ", 0, {}},
    };
    for (const Case& c : cases) {
        const ClassFormOpenTarget target =
            FindClassFormOpenTarget(ClassFormRulesCell(fixture, c.className, c.attribute, c.columnId), fixture.Store());
        EXPECT_EQ(ClassFormOpenText(target), c.text);
        EXPECT_EQ(target.kind, c.kind) << vx::WideToUtf8(c.text);
        EXPECT_EQ(target.item, c.item) << vx::WideToUtf8(c.text);
    }
}

TEST(ClassFormRules, OpenClassOnAnExpandedRowsTypeColumnNamesItsClass)
{
    vxtest::FormFixture fixture;
    // Nozzle.Flange shown below Pump's Nozzle row: another owner class.
    ClassFormCell cell = ClassFormRulesCell(fixture, L"Pump", nullptr);
    // Filled in by hand because the helper looks names up on the shown class, and Flange belongs
    // to Nozzle, not to Pump.
    cell.row = true;
    cell.attribute = fixture.Attribute(L"Nozzle", L"Flange");
    EXPECT_EQ(ClassFormOpenText(FindClassFormOpenTarget(cell, fixture.Store())), L"Open Nozzle");
    cell.columnId = CCSClassAttribute::ColumnType;
    EXPECT_EQ(ClassFormOpenText(FindClassFormOpenTarget(cell, fixture.Store())), L"Open Flange");
}

TEST(ClassFormRules, AssignDisciplinesWritesOnlyWhatDiffers)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* tag = fixture.Attribute(L"Pump", L"Tag");
    CCSClassAttribute* size = fixture.Attribute(L"Pump", L"Size");
    CCSClassAttribute* driver = fixture.Attribute(L"Centrifugal Pump", L"Driver");
    // The list holds Mech twice, differing only in case. The first spelling is kept and the result
    // comes back sorted, as Elec and Mech. The role attribute and the null pointer are passed over
    // without stopping the rest.
    AssignDisciplinesToAttributes({tag, size, driver, nullptr}, {L"Mech", L"Elec", L"mech"});
    EXPECT_THAT(ClassFormRulesDisciplines(*tag), ElementsAre(L"Elec", L"Mech"));
    EXPECT_THAT(ClassFormRulesDisciplines(*size), ElementsAre(L"Elec", L"Mech"));
    EXPECT_TRUE(ClassFormRulesDisciplines(*driver).empty());

    // Clears the mark left by the first assignment, so that a set mark afterwards could only come
    // from the second one.
    fixture.Library("Forms.vxcl")->SetModified(false);
    // The same two disciplines in another case and order count as no difference: nothing is
    // written and the old spelling stays.
    AssignDisciplinesToAttributes({tag, size}, {L"MECH", L"elec"});
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
    EXPECT_THAT(ClassFormRulesDisciplines(*tag), ElementsAre(L"Elec", L"Mech"));
}

TEST(ClassFormRules, AssignDisciplinesInAReadOnlyFileWarns)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* sealType = fixture.Attribute(L"Seal", L"Seal Type");
    // The write itself goes through in a read-only library, marks it modified and logs one
    // warning. MayAssignDisciplines is the stricter gate and answers false for this same
    // attribute.
    AssignDisciplinesToAttributes({sealType}, {L"Mech"});
    EXPECT_THAT(ClassFormRulesDisciplines(*sealType), ElementsAre(L"Mech"));
    const COMVXClassLibrary& locked = *fixture.Library("FormsLocked.vxci");
    EXPECT_TRUE(locked.IsModified());
    EXPECT_THAT(fixture.log->Warnings(), ElementsAre(vxtest::FormLog::ReadOnlyWarning(locked)));
}

TEST(ClassFormRules, AssignDisciplinesWithNothingEditableWritesNothing)
{
    vxtest::FormFixture fixture("FormsClosed.vxcl");
    ASSERT_TRUE(fixture.LoadedWhole());
    CCSClass* gasket = fixture.Class(L"Gasket");
    CCSClassAttribute* material = fixture.Attribute(L"Gasket", L"Material");
    ASSERT_NE(material, nullptr);
    EXPECT_FALSE(MayAssignDisciplines(gasket, material));
    // Unlike the read-only case above, this call leaves the attribute's list empty and the
    // document unmodified.
    AssignDisciplinesToAttributes({material}, {L"Mech"});
    EXPECT_TRUE(ClassFormRulesDisciplines(*material).empty());
    EXPECT_FALSE(fixture.Document().IsModified());
}

TEST(ClassFormRules, AssignDisciplineIsDecidedByTheLastSelectedRow)
{
    vxtest::FormFixture fixture;
    CCSClass* pump = fixture.Class(L"Pump");
    // An own attribute is accepted, while an inherited one, a role, no attribute at all and one in
    // the read-only library are each turned down.
    EXPECT_TRUE(MayAssignDisciplines(pump, fixture.Attribute(L"Pump", L"Size")));
    EXPECT_FALSE(MayAssignDisciplines(pump, fixture.Attribute(L"Pump", L"Weight")));
    EXPECT_FALSE(
        MayAssignDisciplines(fixture.Class(L"Centrifugal Pump"), fixture.Attribute(L"Centrifugal Pump", L"Driver")));
    EXPECT_FALSE(MayAssignDisciplines(pump, nullptr));
    EXPECT_FALSE(MayAssignDisciplines(fixture.Class(L"Seal"), fixture.Attribute(L"Seal", L"Seal Type")));
}

TEST(ClassFormRules, CustomPropertiesOfARoleComeFromItsAssociation)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* driver = fixture.Attribute(L"Centrifugal Pump", L"Driver");
    StringPairMap wanted;
    wanted.SetAt(L"Rating", L"High");
    ASSERT_EQ(driver->SetCustomProperties(wanted), EditResult::Written);
    // The pair was written through the role attribute, and the starting map must give that one
    // pair back.
    const StringPairMap start = StartingCustomProperties(*driver);
    ASSERT_EQ(start.size(), 1u);
    // A role may have its custom properties edited although its disciplines may not be assigned.
    // Only the attribute of the read-only library is locked here.
    EXPECT_FALSE(CustomPropertiesReadOnly(*driver));
    EXPECT_FALSE(CustomPropertiesReadOnly(*fixture.Attribute(L"Pump", L"Tag")));
    EXPECT_TRUE(CustomPropertiesReadOnly(*fixture.Attribute(L"Seal", L"Seal Type")));
}

TEST(ClassFormRules, StatusTextJoinsClassAndPath)
{
    EXPECT_EQ(ClassFormStatusText(L"Pump", L"Nozzle.Flange"), L"Pump::Nozzle.Flange");
    // An empty path still leaves the separator after the class name.
    EXPECT_EQ(ClassFormStatusText(L"Pump", L""), L"Pump::");
}

} // namespace
