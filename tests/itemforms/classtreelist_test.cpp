/*
 * Fills class lists with a class's rows and checks what rows, cells, models and selection show,
 * and what the class, the hints, the clipboard and the saved library hold afterwards. The first
 * tests call the methods of a list that is not shown; the fixture further down shows the list and
 * drives it mostly with mouse clicks and key presses. Rows are found by name paths, and a lookup
 * expands the rows on its way, so it is a step of the test and not a mere reading. Each test has a
 * harness of its own.
 */
#include "itemforms/classtreelist_harness.h"

#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include "forms/treelistmodel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Column = CCSClassAttribute::FormColumn;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each expansion builds one level, so a class that refers to itself goes as
// deep as the user does; a collapse leaves one placeholder naming the class.
TEST(ClassTreeList, ExpandsOneLevelAtATime)
{
    vxtest::ClassListHarness harness(L"Node");
    // A path of one name expands nothing, so Parent still holds its placeholder here.
    CTreeItem* parent = harness.Row(L"Parent");
    ASSERT_EQ(parent->children.size(), 1u) << "a placeholder";
    // The placeholder carries the handle of the class to be expanded, not of an attribute;
    // std::get throws if the data holds anything else, which fails the test too.
    EXPECT_EQ(std::get<ItemHandle>(parent->children.front()->data),
              harness.fixture.Handle(*harness.fixture.Class(L"Node")));
    // The lookup expands three rows named Parent, each inside the one before, and leaves the row
    // it finds last as it is.
    ASSERT_NE(harness.Row(L"Parent.Parent.Parent.Tag"), nullptr);
    EXPECT_THAT(harness.Names(harness.Row(L"Parent.Parent")), ElementsAre(L"Parent", L"Tag"));
    EXPECT_EQ(harness.Row(L"Parent.Parent.Parent")->children.size(), 2u);

    // Collapsing the top row takes the deeper levels with it. The checks read the children
    // directly, because a lookup below Parent would expand it again; the two visible rows are the
    // top level's Parent and Tag.
    harness.list->Collapse(parent);
    ASSERT_EQ(parent->children.size(), 1u);
    EXPECT_EQ(harness.list->Rows().Attribute(parent->children.front().get()), nullptr);
    EXPECT_THAT(harness.list->VisibleRows().size(), 2u);
}

// The model stays sound while rows are expanded, collapsed, rebuilt and
// removed.
TEST(ClassTreeList, ModelStaysSoundThroughRowChanges)
{
    vxtest::ClassListHarness harness(L"Node");
    CClassTreeList& list = *harness.list;
    // The testers are attached before the first change, since they check the model as its signals
    // arrive. One watches the source model, the other the model the view itself reads; Fatal ends
    // the run at the first inconsistency.
    QAbstractItemModelTester sourceTester(&list.SourceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester viewTester(list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_NE(harness.Row(L"Parent.Parent.Tag"), nullptr);
    list.SortByColumn(Column::ColumnName, false);
    // A String has nothing below it, so the children go; setting the type back to Node makes the
    // row expandable again. The row is looked up anew at each step instead of being kept as a
    // pointer, since a step may rebuild rows.
    list.Rows().SetCellText(*harness.Row(L"Parent"), Column::ColumnType, L"String");
    EXPECT_TRUE(harness.Row(L"Parent")->children.empty());
    list.Rows().SetCellText(*harness.Row(L"Parent"), Column::ColumnType, L"Node");
    ASSERT_NE(harness.Row(L"Parent.Parent.Tag"), nullptr);
    // Node refers to itself, so its rows have no natural end and the call has to stop at some
    // depth by its own rule.
    list.ExpandAll();
    list.CollapseAll();
    // Below Parent the list now shows the attributes of Flange, Rating and Paint, in place of
    // Node's Parent and Tag. The lookup of a top-level row does not expand it, hence the separate
    // call to Expand.
    list.ShowSubclassAttributes(harness.Row(L"Parent"), harness.fixture.Class(L"Flange"));
    list.Expand(harness.Row(L"Parent"), false);
    EXPECT_THAT(harness.Names(harness.Row(L"Parent")), ElementsAre(L"Rating", L"Paint"));
    list.RemoveRowsShowing(harness.fixture.Handle(*harness.fixture.Attribute(L"Node", L"Parent")));
    EXPECT_THAT(harness.Names(), ElementsAre(L"Tag"));
}

// An attribute shown at several depths loses every row when its removal is
// announced, in every list.
TEST(ClassTreeList, RemovalDropsEveryRowShowingTheAttribute)
{
    vxtest::ClassListHarness harness(L"Node");
    CClassTreeList* other = harness.Open(L"Node");
    // The two lists are opened to different depths, so the removal has to find a different number
    // of rows in each.
    ASSERT_NE(harness.Row(L"Parent.Parent.Tag"), nullptr);
    ASSERT_NE(harness.Row(L"Parent.Tag", other), nullptr);
    CCSClassAttribute* tag = harness.fixture.Attribute(L"Node", L"Tag");
    const ItemHandle handle = harness.fixture.Handle(*tag);
    // The three are the Tag at the top level, the one below Parent and the one below
    // Parent.Parent. The third Parent is not expanded, and its placeholder does not count.
    EXPECT_EQ(harness.list->ItemsShowing(handle).size(), 3u);

    // The announcement has to come before the deletion: the harness answers it by turning the
    // attribute into a handle, which needs the attribute to be there still. The test takes its own
    // handle earlier for the same reason.
    harness.fixture.Document().UpdateViewsItemsAddedRemoved(ItemAttribute, tag, nullptr);
    ASSERT_TRUE(harness.fixture.Class(L"Node")->DeleteAttribute(tag));

    EXPECT_THAT(harness.list->ItemsShowing(handle), IsEmpty());
    EXPECT_THAT(other->ItemsShowing(handle), IsEmpty());
    EXPECT_THAT(harness.Names(), ElementsAre(L"Parent"));
    // The lookup returns the second Parent, and its parent is the top-level row, whose children
    // are listed here: Tag is gone from below it as well.
    EXPECT_THAT(harness.Names(harness.Row(L"Parent.Parent")->parent), ElementsAre(L"Parent"));
}

// A row whose item went paints blank until the next fill.
TEST(ClassTreeList, RowsOfDeletedAttributesAreNotLive)
{
    vxtest::ClassListHarness harness(L"Pump");
    CTreeItem* size = harness.Row(L"Size");
    // The attribute is deleted without an announcement, so the harness drops no row, and the
    // pointer to the Size row stays good while the attribute behind it is gone.
    ASSERT_TRUE(harness.fixture.Class(L"Pump")->DeleteAttribute(harness.fixture.Attribute(L"Pump", L"Size")));
    EXPECT_FALSE(harness.list->Rows().IsLive(*size));
    EXPECT_EQ(harness.list->Rows().CellText(*size, Column::ColumnName), L"");
    EXPECT_FALSE(harness.list->Rows().IsCellEditable(*size, Column::ColumnName));
    EXPECT_TRUE(harness.list->Rows().IsLive(*harness.Row(L"Tag")));
}

// Inserted without the dialog, the new attribute's row goes where the class
// lists it; a row of another class passes no neighbour.
TEST(ClassTreeList, InsertedRowsTakeTheirPlaceInTheClassOrder)
{
    vxtest::ClassListHarness harness(L"Pump");
    ClassRows& rows = harness.list->Rows();
    // True inserts after the given row, false before it. The new attribute has no name yet, so its
    // row shows as an empty text.
    ASSERT_NE(rows.InsertAttributeRow(harness.Row(L"Tag"), true), nullptr);
    EXPECT_THAT(harness.Names(), ElementsAre(L"Tag", L"", L"Size", L"Nozzle", L"Weight"));
    // Weight is inherited, so Pump's own order holds no place before it; the new attribute becomes
    // the first of the class rather than landing next to Weight.
    ASSERT_NE(rows.InsertAttributeRow(harness.Row(L"Weight"), false), nullptr);
    EXPECT_THAT(harness.Names(), ElementsAre(L"", L"Tag", L"", L"Size", L"Nozzle", L"Weight"));
    // Tag, Size and Nozzle are Pump's own and two were inserted, which makes five; the inherited
    // Weight does not count.
    EXPECT_EQ(harness.fixture.Class(L"Pump")->GetOwnAttributes().size(), 5u);
    EXPECT_EQ(rows.InsertAttributeRow(harness.Row(L"Weight"), true), nullptr) << "after an inherited row: none";
}

// One cell to ask about and the colours expected for it. A colour equal to the base one means that
// the list leaves it as it was handed in.
struct ClassListColourCase {
    const wchar_t* path;
    int column;
    bool current;
    QColor background;
    QColor text;
};

// Grey text for other classes' rows (silver under the current cell), the
// read-only fill on cells that open no editor, the base colours elsewhere.
TEST(ClassTreeList, CellColours)
{
    // The base colours differ from those the list sets itself, so an untouched colour can be told
    // from one that was set.
    const QColor base(1, 2, 3);
    const QColor baseText(4, 5, 6);
    // Weight comes from another class: its text is grey, and as the current cell it turns black on
    // silver. Impeller's Source and Driver's Case Fixed open no editor: they carry the read-only
    // fill, but go back to the base colour while they are current.
    const ClassListColourCase cases[] = {
        {L"Weight", Column::ColumnName, false, base, QColor(128, 128, 128)},
        {L"Weight", Column::ColumnName, true, QColor(192, 192, 192), QColor(0, 0, 0)},
        {L"Impeller", Column::ColumnSource, false, QColor(234, 234, 234), baseText},
        {L"Impeller", Column::ColumnSource, true, base, baseText},
        {L"Impeller", Column::ColumnName, false, base, baseText},
        {L"Driver", Column::ColumnCaseFixed, false, QColor(234, 234, 234), baseText},
        {L"Driver", Column::ColumnCaseFixed, true, base, baseText},
    };
    vxtest::ClassListHarness harness(L"Centrifugal Pump");
    for (const ClassListColourCase& cell : cases) {
        // The colours are passed in and changed in place, so each case starts again from the base
        // pair.
        QColor background = base;
        QColor text = baseText;
        QColor line;
        harness.list->GetCellColors(*harness.Row(cell.path), cell.column, cell.current, true, background, text, line);
        EXPECT_EQ(background, cell.background) << vx::WideToUtf8(cell.path) << " column " << cell.column;
        EXPECT_EQ(text, cell.text) << vx::WideToUtf8(cell.path) << " column " << cell.column;
    }
}

// The list paints the pictures of checks, multiplicity and the role marker
// itself; other cells are left to the tree list.
TEST(ClassTreeList, DrawsPicturesWhereTheyBelong)
{
    vxtest::ClassListHarness harness(L"Centrifugal Pump");
    QImage image(200, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRect cell(0, 0, 200, 20);
    // True means that the list painted the cell itself, false that the tree list is to draw it.
    // The Name column gives both answers: Driver has the role marker and Tag has not.
    EXPECT_TRUE(harness.list->DrawCell(painter, Column::ColumnCaseFixed, cell, *harness.Row(L"Tag")));
    EXPECT_TRUE(harness.list->DrawCell(painter, Column::ColumnMultiplicity, cell, *harness.Row(L"Nozzle")));
    EXPECT_TRUE(harness.list->DrawCell(painter, Column::ColumnName, cell, *harness.Row(L"Driver")));
    EXPECT_FALSE(harness.list->DrawCell(painter, Column::ColumnName, cell, *harness.Row(L"Tag")));
    EXPECT_FALSE(harness.list->DrawCell(painter, Column::ColumnDescription, cell, *harness.Row(L"Tag")));
    // Painting has to be ended before the image is read. The image began white, so another colour
    // at x 190 of 200 shows that something was painted near the right edge.
    painter.end();
    EXPECT_NE(image.pixel(190, 10), QColor(Qt::white).rgb()) << "the role marker at the right";
    // The loop counts through the enumerators, so it needs their values to be consecutive and the
    // role marker to be the last; a picture placed after it would not be checked.
    for (int picture = kImageUnchecked; picture <= kImageRoleMarker; ++picture) {
        EXPECT_FALSE(harness.list->Image(static_cast<ClassListImage>(picture)).isNull());
    }
}

// The shown list, as the user meets it.
class ClassTreeListShown : public ::testing::Test {
protected:
    // Clicks need laid-out rows and key presses need the focus, so the list is sized, shown, made
    // active and waited for before it takes the focus. The wait uses EXPECT because the ASSERT
    // macros cannot be used in a constructor.
    ClassTreeListShown()
    {
        harness.list->resize(900, 300);
        harness.list->show();
        QApplication::setActiveWindow(harness.list);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(harness.list));
        harness.list->setFocus();
    }
    // The middle of the cell, used as a position in the viewport, where the clicks are sent. As
    // the row is looked up by path, the rows above it are expanded on the way.
    QPoint CellPoint(const wchar_t* path, int column)
    {
        return harness.list->CellRect(harness.Row(path), column).center();
    }
    // Finds the open editor by its object name, and gives null when there is none. An editor that
    // has been closed but not yet deleted would still be found.
    QWidget* Editor() const
    {
        return harness.list->viewport()->findChild<QWidget*>(QStringLiteral("inplaceEditor"));
    }
    // Plain event processing can leave deferred deletions waiting, so they are sent explicitly;
    // the second pass runs whatever the deletions queued in turn.
    static void Settle()
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // As a member with an initializer it is built before the constructor's body runs, which
    // already uses the list.
    vxtest::ClassListHarness harness{L"Pump"};
};

// F2, typing and Enter reach the getters, the hint and the saved library.
TEST_F(ClassTreeListShown, AnEditReachesTheSavedLibrary)
{
    QTest::mouseClick(harness.list->viewport(), Qt::LeftButton, {}, CellPoint(L"Size", Column::ColumnName));
    QTest::keyClick(harness.list, Qt::Key_F2);
    QWidget* box = Editor();
    ASSERT_NE(box, nullptr);
    // End puts the cursor behind the present text, so the typing adds to the name and Size becomes
    // Size Flow instead of being replaced.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, " Flow");
    QTest::keyClick(box, Qt::Key_Return);
    Settle();

    EXPECT_NE(harness.fixture.Attribute(L"Pump", L"Size Flow"), nullptr);
    EXPECT_EQ(harness.fixture.Attribute(L"Pump", L"Size"), nullptr);
    ASSERT_FALSE(harness.fixture.hints.empty());
    EXPECT_EQ(harness.fixture.hints.back().kind, ItemAttribute);
    // The list passes itself as the sender of its own change, by the sink the harness gave it.
    EXPECT_EQ(harness.fixture.hints.back().sender, harness.list);
    const std::string saved = harness.fixture.SavedLibrary("Forms.vxcl");
    // Name and GUID are searched for as one piece of text, so the new name has to stand on the
    // element with this GUID.
    EXPECT_NE(saved.find("<Attribute Name=\"Size Flow\" PrimaryGUID=\"{F0000000-0000-4000-8000-000000000022}\""),
              std::string::npos);
}

// F2 on a check cell toggles it without an editor; Clone Fixed set warns.
TEST_F(ClassTreeListShown, CheckCellsToggle)
{
    const CCSClassAttribute& tag = *harness.fixture.Attribute(L"Pump", L"Tag");
    // The click only makes the cell current; if it toggled the box as well, the F2 after it would
    // clear the box again.
    QTest::mouseClick(harness.list->viewport(), Qt::LeftButton, {}, CellPoint(L"Tag", Column::ColumnCloneFixed));
    QTest::keyClick(harness.list, Qt::Key_F2);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(tag.IsCloneFixed());
    EXPECT_EQ(harness.fixture.prompt.Texts().size(), 1u);
    QTest::keyClick(harness.list, Qt::Key_F2);
    EXPECT_FALSE(tag.IsCloneFixed());
    QTest::mouseClick(harness.list->viewport(), Qt::LeftButton, {}, CellPoint(L"Tag", Column::ColumnDefaultFixed));
    QTest::keyClick(harness.list, Qt::Key_F2);
    EXPECT_TRUE(tag.IsDefaultFixed());
    // The count is still one, so neither clearing Clone Fixed nor setting Default Fixed has
    // warned.
    EXPECT_EQ(harness.fixture.prompt.Texts().size(), 1u);
}

// Copy gives the cell text ("1" for a ticked box); Cut of a Description
// takes it out of the attribute.
TEST_F(ClassTreeListShown, CopyAndCutUseTheCellText)
{
    QTest::mouseClick(harness.list->viewport(), Qt::LeftButton, {}, CellPoint(L"Tag", Column::ColumnCaseFixed));
    ASSERT_EQ(harness.list->GetCurrentColumnId(), Column::ColumnCaseFixed);
    harness.list->Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1"));

    QTest::mouseClick(harness.list->viewport(), Qt::LeftButton, {}, CellPoint(L"Tag", Column::ColumnDescription));
    ASSERT_TRUE(harness.list->Rows().CanCutCell(harness.list->CurrentItem(), harness.list->GetCurrentColumnId()));
    harness.list->Cut();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("The plant tag."));
    // An attribute without a description may give null or an empty text, and both count as cut.
    const wchar_t* description = harness.fixture.Attribute(L"Pump", L"Tag")->GetDescription();
    EXPECT_TRUE(description == nullptr || *description == L'\0');
}

// Cells of other classes' rows, and Source, open no editor.
TEST_F(ClassTreeListShown, ShutCellsOpenNoEditor)
{
    // The two cells are shut for different reasons: Weight's row is inherited, though its column
    // can be edited in Pump's own rows, while Source is shut even in the own row Tag.
    for (const auto& [path, column] : {std::pair{L"Weight", Column::ColumnDescription},
                                       std::pair{L"Tag", Column::ColumnSource}}) {
        QTest::mouseClick(harness.list->viewport(), Qt::LeftButton, {}, CellPoint(path, column));
        QTest::keyClick(harness.list, Qt::Key_F2);
        EXPECT_EQ(Editor(), nullptr) << vx::WideToUtf8(path);
    }
}

// A paste whose new attribute has no name opens its Name editor.
TEST_F(ClassTreeListShown, AnUnnamedPasteStartsEditingItsName)
{
    std::vector<CCSCompositeViewAttribute*> attributes;
    harness.fixture.CompositeView(L"PumpCV")->GetAttributes(attributes);
    const TransferPayload tag = FormRowTransfer(ItemCompositeViewAttribute, harness.fixture.Handle(*attributes[0]));
    // Pump already has a Tag, so the copy cannot keep its name: one error is shown, and the
    // attribute goes in without a name right after the target row Size, as the third row.
    harness.list->Rows().PasteRows(harness.Row(L"Size"), tag, RowTransferEffect::Copy);
    EXPECT_EQ(harness.fixture.errors.shown.size(), 1u) << "Pump has a Tag of its own";
    EXPECT_THAT(harness.Names(), ElementsAre(L"Tag", L"Size", L"", L"Nozzle", L"Weight"));
    EXPECT_NE(Editor(), nullptr);
    EXPECT_EQ(harness.list->GetCurrentColumnId(), Column::ColumnName);
}

// Ctrl+click adds rows to the selection and takes them out again; a plain
// click selects one row.
TEST_F(ClassTreeListShown, CtrlClickSelectsSeveralRows)
{
    // Gives the names in the order SelectedRows returns them. The clicks below go down the list,
    // so click order and row order agree here.
    auto selectedNames = [this] {
        std::vector<std::wstring> names;
        for (CTreeItem* row : harness.list->SelectedRows()) {
            names.push_back(harness.list->Rows().CellText(*row, Column::ColumnName));
        }
        return names;
    };
    QWidget* viewport = harness.list->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CellPoint(L"Tag", Column::ColumnType));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, CellPoint(L"Size", Column::ColumnType));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, CellPoint(L"Weight", Column::ColumnType));
    EXPECT_THAT(selectedNames(), ElementsAre(L"Tag", L"Size", L"Weight"));
    EXPECT_EQ(harness.list->CurrentItem(), harness.Row(L"Weight"));
    // A Ctrl+click on a selected row takes out that row alone; Tag and Weight stay selected.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, CellPoint(L"Size", Column::ColumnType));
    EXPECT_THAT(selectedNames(), ElementsAre(L"Tag", L"Weight"));
    // Asks for the colours of a cell that is not current, so that a changed background can only
    // come from the selection.
    auto backgroundOf = [this](const wchar_t* path) {
        QColor background(1, 2, 3);
        QColor text;
        QColor line;
        harness.list->GetCellColors(*harness.Row(path), Column::ColumnType, false, true, background, text, line);
        return background;
    };
    EXPECT_NE(backgroundOf(L"Tag"), QColor(1, 2, 3)) << "a selected row shows it";
    EXPECT_EQ(backgroundOf(L"Size"), QColor(1, 2, 3));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CellPoint(L"Nozzle", Column::ColumnType));
    EXPECT_THAT(selectedNames(), ElementsAre(L"Nozzle"));
}

} // namespace
