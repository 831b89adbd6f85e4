/*
 * Checks what the rows of a class attribute list report about their cells: order, text, painted
 * form, editability, shading, and whether a cell can be cut. Each test builds a harness on a named
 * class, looks rows up by a dotted path of attribute names, and puts its questions to the list's
 * ClassRows. The expectations build on one another: painted cells are set against the plain texts,
 * and the cut rules against the editability table. They depend on the classes the harness
 * supplies, so a renamed or moved attribute there changes several tables here. No test leaves
 * state behind for the next.
 */
#include "itemforms/classtreelist_harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Column = CCSClassAttribute::FormColumn;
using ::testing::ElementsAre;

// The rows of the shown class in GetAllAttributes order: its own, its role
// attributes, then the superclasses'.
TEST(ClassRowsCells, RowsFollowTheInheritanceOrder)
{
    vxtest::ClassListHarness harness(L"Centrifugal Pump");
    // ElementsAre fixes both order and count. Impeller and the role Driver come from Centrifugal
    // Pump, Tag, Size and Nozzle from Pump, and Weight from Equipment.
    EXPECT_THAT(harness.Names(), ElementsAre(L"Impeller", L"Driver", L"Tag", L"Size", L"Nozzle", L"Weight"));
    // Tag is a String and has nothing to expand into, unlike Nozzle, whose type is a class with
    // attributes of its own such as Flange.
    EXPECT_TRUE(harness.Row(L"Tag")->children.empty()) << "no placeholder below a String";
}

struct ClassListCellCase {
    const wchar_t* path;
    int column;
    const wchar_t* text;
};

// Texts by column: a role row reads its role and association, check columns
// give "1"/"0", multiplicity "1"/"n", types their word or referenced name.
TEST(ClassRowsCells, CellTextsByColumn)
{
    vxtest::ClassListHarness harness(L"Centrifugal Pump");
    // Source names the class an attribute comes from, not the class shown: Tag reads Pump, and the
    // nested Paint reads Flange. The last case passes a bare column id and expects empty text.
    const ClassListCellCase cases[] = {
        {L"Tag", Column::ColumnName, L"Tag"},
        {L"Tag", Column::ColumnSource, L"Pump"},
        {L"Tag", Column::ColumnDescription, L"The plant tag."},
        {L"Tag", Column::ColumnType, L"String"},
        {L"Tag", Column::ColumnMultiplicity, L"1"},
        {L"Tag", Column::ColumnCaseFixed, L"1"},
        {L"Tag", Column::ColumnCloneFixed, L"0"},
        {L"Tag", Column::ColumnDefaultFixed, L"0"},
        {L"Size", Column::ColumnType, L"Integer"},
        {L"Nozzle", Column::ColumnType, L"Nozzle"},
        {L"Nozzle", Column::ColumnMultiplicity, L"n"},
        {L"Nozzle.Flange.Paint", Column::ColumnType, L"Colour"},
        {L"Nozzle.Flange.Paint", Column::ColumnSource, L"Flange"},
        {L"Weight", Column::ColumnSource, L"Equipment"},
        {L"Weight", Column::ColumnType, L"Real"},
        {L"Weight", Column::ColumnQuantityType, L"Mass"},
        {L"Driver", Column::ColumnSource, L"Centrifugal Pump"},
        {L"Driver", Column::ColumnDisplayName, L"Driving motor"},
        {L"Driver", Column::ColumnDescription, L"The motor that turns the pump."},
        {L"Driver", Column::ColumnCategory, L"Mechanical"},
        {L"Driver", Column::ColumnType, L"Motor"},
        {L"Driver", Column::ColumnMultiplicity, L"1"},
        {L"Driver", Column::ColumnDefaultFixed, L"0"},
        {L"Tag", 13, L""},
    };
    for (const ClassListCellCase& cell : cases) {
        // A failed EXPECT lets the loop go on, so one run reports each wrong cell. The path is
        // converted because a narrow message stream does not print wide text as characters.
        EXPECT_EQ(harness.Cell(cell.path, cell.column), cell.text)
            << vx::WideToUtf8(cell.path) << " column " << cell.column;
    }
}

// Painted cells show pictures and "True"/"False" while the text stays "1"/"0".
TEST(ClassRowsCells, PaintedCellsKeepTheirTextApart)
{
    vxtest::ClassListHarness harness(L"Centrifugal Pump");
    ClassRows& rows = harness.list->Rows();
    const auto nozzle = rows.PaintedCellOf(*harness.Row(L"Nozzle"), Column::ColumnMultiplicity);
    // The optional must hold a value before the lines below dereference it, hence ASSERT, which
    // leaves the test at once.
    ASSERT_TRUE(nozzle.has_value());
    EXPECT_EQ(nozzle->image, kImageMultiValued);
    EXPECT_EQ(nozzle->text, L"n");
    const auto tagCase = rows.PaintedCellOf(*harness.Row(L"Tag"), Column::ColumnCaseFixed);
    ASSERT_TRUE(tagCase.has_value());
    EXPECT_EQ(tagCase->image, kImageChecked);
    // The same cell gives "1" as its plain text in the table above; the word belongs to the
    // painted form alone.
    EXPECT_EQ(tagCase->text, L"True");
    const auto tagClone = rows.PaintedCellOf(*harness.Row(L"Tag"), Column::ColumnCloneFixed);
    ASSERT_TRUE(tagClone.has_value());
    EXPECT_EQ(tagClone->text, L"False");
    // A plain text column yields an empty optional, not a painted cell with empty text.
    EXPECT_FALSE(rows.PaintedCellOf(*harness.Row(L"Tag"), Column::ColumnDescription).has_value());
    EXPECT_TRUE(rows.IsRoleRow(harness.Row(L"Driver")));
    EXPECT_FALSE(rows.IsRoleRow(harness.Row(L"Tag")));
}

// The look is the one expected while the cell is not current; the loop works out the current look
// from it.
struct ClassListEditableCase {
    const wchar_t* shownClass;
    const wchar_t* path;
    int column;
    bool editable;
    ClassCellLook look;
};

// One rule decides the editor and the shading: own rows of an editable class
// only, Name, Type, Multiplicity, Default Fixed and Quantity Type only while
// every definition is writable, Quantity Type only for Real.
TEST(ClassRowsCells, OneRuleForEditorsAndShading)
{
    // Cases come in contrasting pairs. Quantity Type is closed for Tag, a String, but open for
    // Weight, a Real, when Equipment itself is shown. Material in Casing refuses Type yet accepts
    // Description, while Liner beside it accepts Type. A refused cell is Shaded on the class's own
    // rows and Inherited on rows from a superclass or a nested class.
    const ClassListEditableCase cases[] = {
        {L"Pump", L"Tag", Column::ColumnName, true, ClassCellLook::Normal},
        {L"Pump", L"Tag", Column::ColumnSource, false, ClassCellLook::Shaded},
        {L"Pump", L"Tag", Column::ColumnDescription, true, ClassCellLook::Normal},
        {L"Pump", L"Tag", Column::ColumnDisciplines, true, ClassCellLook::Normal},
        {L"Pump", L"Tag", Column::ColumnType, true, ClassCellLook::Normal},
        {L"Pump", L"Tag", Column::ColumnQuantityType, false, ClassCellLook::Shaded},
        {L"Pump", L"Tag", Column::ColumnCloneFixed, true, ClassCellLook::Normal},
        {L"Equipment", L"Weight", Column::ColumnQuantityType, true, ClassCellLook::Normal},
        {L"Pump", L"Weight", Column::ColumnDescription, false, ClassCellLook::Inherited},
        {L"Pump", L"Nozzle.Flange", Column::ColumnName, false, ClassCellLook::Inherited},
        {L"Centrifugal Pump", L"Driver", Column::ColumnName, false, ClassCellLook::Shaded},
        {L"Centrifugal Pump", L"Driver", Column::ColumnCaseFixed, false, ClassCellLook::Shaded},
        {L"Centrifugal Pump", L"Driver", Column::ColumnDescription, false, ClassCellLook::Shaded},
        {L"Casing", L"Material", Column::ColumnName, false, ClassCellLook::Shaded},
        {L"Casing", L"Material", Column::ColumnType, false, ClassCellLook::Shaded},
        {L"Casing", L"Material", Column::ColumnMultiplicity, false, ClassCellLook::Shaded},
        {L"Casing", L"Material", Column::ColumnDefaultFixed, false, ClassCellLook::Shaded},
        {L"Casing", L"Material", Column::ColumnDescription, true, ClassCellLook::Normal},
        {L"Casing", L"Liner", Column::ColumnType, true, ClassCellLook::Normal},
    };
    for (const ClassListEditableCase& cell : cases) {
        // The shown class decides which rows count as its own, so each case needs a fresh harness:
        // Weight's cells are closed under Pump but can open under Equipment.
        vxtest::ClassListHarness harness(cell.shownClass);
        CTreeItem* row = harness.Row(cell.path);
        // The row is dereferenced below, so a path that finds nothing has to end the test here.
        ASSERT_NE(row, nullptr) << vx::WideToUtf8(cell.path);
        ClassRows& rows = harness.list->Rows();
        const std::string where = vx::WideToUtf8(cell.shownClass) + " " + vx::WideToUtf8(cell.path) + " column " +
                                  std::to_string(cell.column);
        // Three entry points must give the same answer, or a cell could take pasted text while
        // refusing the editor.
        EXPECT_EQ(rows.IsCellEditable(*row, cell.column), cell.editable) << where;
        EXPECT_EQ(rows.IsEditable(*row, cell.column), cell.editable) << where;
        EXPECT_EQ(rows.CanPasteText(row, cell.column), cell.editable) << where;
        EXPECT_EQ(rows.CellLook(*row, cell.column, false), cell.look) << where;
        // Being current removes the shading but keeps the inherited mark: Source of Tag goes from
        // Shaded to Normal and still cannot be edited. A Normal look on a current cell therefore
        // says nothing about editability.
        const ClassCellLook current =
            cell.look == ClassCellLook::Inherited ? ClassCellLook::InheritedCurrent : ClassCellLook::Normal;
        EXPECT_EQ(rows.CellLook(*row, cell.column, true), current) << where << " (current)";
    }
}

// Cut needs a movable row and an editable cell, never the Name.
TEST(ClassRowsCells, CutNeedsAnEditableCellOtherThanName)
{
    vxtest::ClassListHarness harness(L"Pump");
    ClassRows& rows = harness.list->Rows();
    // Name of Tag is editable in the table above, so this refusal comes from the column itself.
    EXPECT_FALSE(rows.CanCutCell(harness.Row(L"Tag"), Column::ColumnName));
    EXPECT_TRUE(rows.CanCutCell(harness.Row(L"Tag"), Column::ColumnDescription));
    EXPECT_FALSE(rows.CanCutCell(harness.Row(L"Tag"), Column::ColumnSource));
    EXPECT_FALSE(rows.CanCutCell(harness.Row(L"Weight"), Column::ColumnDescription));
    // No row at all is a legal question and gets a plain refusal.
    EXPECT_FALSE(rows.CanCutCell(nullptr, Column::ColumnDescription));
    EXPECT_TRUE(rows.CanPasteRows());

    vxtest::ClassListHarness casing(L"Casing");
    // Description of Material is editable in the table above, so only the rule on movable rows can
    // refuse the cut. This keeps the two conditions apart.
    EXPECT_FALSE(casing.list->Rows().CanCutCell(casing.Row(L"Material"), Column::ColumnDescription))
        << "a row whose definitions are not all writable does not move";
}

} // namespace
