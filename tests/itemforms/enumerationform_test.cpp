/*
 * Drives a real enumeration form over the fixture's libraries and checks its rows, command states,
 * error and warning texts, and the library text a save would give. A test opens the form on a
 * named enumeration, then acts through mouse and keys, through the list's own edit calls or
 * through commands and update hints. Results are read back from the shown rows, the enumeration
 * itself and the fixture's records of prompts, errors, hints and service calls. Work that the form
 * posts for later is run by settling the event queue, so checks on it come after that step.
 */
#include "itemforms/formfixture.h"

#include "forms/enumform/enumerationform.h"
#include "forms/enumform/enumerationformmenus.h"
#include "forms/itemform/formfactory.h"
#include "forms/treeitem.h"
#include "forms/treelistmodel.h"
#include "objectmodel/omenumeration.h"
#include "shell/icommandtarget.h"
#include "shell/ownercontextmenu.h"
#include "shell/updatehint.h"
#include "viewsunits/csenumeration.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::vector<std::wstring>;

// The list columns of the enumeration's default set, in id order.
constexpr int kEnumNameListColumn = 0;
// These numbers serve both as the column of a display text and as the column id of a cell's
// rectangle, colours and edits.
constexpr int kEnumDescriptionListColumn = 1;
constexpr int kEnumIntegerValueListColumn = 2;
constexpr int kEnumStatusListColumn = 3;

// Runs what the form has put off, such as a prompt shown after its editor closes. Checks that come
// before this call see the state as the edit itself left it.
void SettleEnumerationForm()
{
    QApplication::processEvents();
    // With no event loop running, processEvents leaves deleteLater requests pending, so they are
    // sent here by hand; the null receiver means those of any object. The second processEvents
    // then handles whatever the deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Reads the names from the enumeration, not from the form, in the order GetOptions gives. That
// order can differ from the rows: once Blue is redefined in the root the rows start with Blue,
// while this still gives Red, Green, Blue.
Names EnumerationOptionNames(const CCSEnumeration& enumeration)
{
    std::vector<COMOption*> options;
    enumeration.GetOptions(options);
    Names names;
    for (const COMOption* option : options) names.emplace_back(option->Name.view());
    return names;
}

// The Colour form of the forms' set: Red and Green (Compulsory) in the root,
// Blue (Disabled) and Red in the compiled include, shown Red, Green, Blue.
class EnumerationFormTest : public ::testing::Test {
protected:
    // Needed before the other helpers, since they go through the form. A second call in one test
    // builds the new form first and then destroys the old one, so rows taken from the old list
    // must not be used after it.
    void Open(const wchar_t* name)
    {
        form = std::make_unique<CEnumerationForm>(fixture.Context());
        form->SetItem(fixture.Handle(*fixture.Enumeration(name)));
        // A fixed size and a shown, settled form give the cells real rectangles, which ClickCell
        // needs to hit its target.
        form->resize(640, 240);
        form->show();
        SettleEnumerationForm();
    }
    CEnumerationViewTreeList& List() { return form->OptionList(); }
    // Fatal: a fault in the rows' bookkeeping stops the test program.
    void WatchModels()
    {
        const auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
        // The source model and the model the view reads are watched separately, so a row change
        // must be announced properly by both. Call this after Open, as the models belong to the
        // form's list.
        sourceTester = std::make_unique<QAbstractItemModelTester>(&List().SourceModel(), fatal);
        viewTester = std::make_unique<QAbstractItemModelTester>(List().model(), fatal);
    }
    // Goes by the visible rows from top to bottom, so the result follows the current sorting and
    // not the stored order.
    Names Column(int listColumn)
    {
        Names texts;
        for (CTreeItem* row : List().VisibleRows()) texts.push_back(List().GetDisplayText(*row, listColumn));
        return texts;
    }
    // Compares the shown name exactly, case included, and gives the first match or null. Callers
    // that dereference the result rely on the name being shown at that moment.
    CTreeItem* RowNamed(const std::wstring& name)
    {
        for (CTreeItem* row : List().VisibleRows()) {
            if (List().GetDisplayText(*row, kEnumNameListColumn) == name) return row;
        }
        return nullptr;
    }
    // The row's cell becomes current, as a click on it makes it.
    void ClickCell(CTreeItem* row, int columnId)
    {
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, List().CellRect(row, columnId).center());
    }
    // Finds an open in-place editor by its object name among the viewport's descendants; null
    // means that no cell is being edited.
    QWidget* Editor() const
    {
        return form->OptionList().viewport()->findChild<QWidget*>(QStringLiteral("inplaceEditor"));
    }
    CommandState State(Cmd id) const
    {
        CommandState state;
        form->Update(id, state);
        return state;
    }
    // Starts from white, so a cell whose background the list leaves alone reads as white. The text
    // and line colours are needed only to make the call.
    QColor Background(CTreeItem* row, int columnId, bool isCurrent = false)
    {
        QColor background(Qt::white);
        QColor text;
        QColor line;
        List().GetCellColors(*row, columnId, isCurrent, true, background, text, line);
        return background;
    }
    // Hands the hint straight to the form, past the document, so a test decides exactly what the
    // form hears. No location is passed, so LocateItem hints are built in full by their own test.
    void Hint(UpdateHint::Number number, std::int32_t kind, ItemPtr item)
    {
        form->OnUpdate(UpdateHint{number, kind, item, std::nullopt});
    }

    // Members are destroyed in reverse order: the testers go before the form whose models they
    // watch, and the form goes before the fixture that supplies its context. Keep this order when
    // adding members.
    vxtest::FormFixture fixture;
    std::unique_ptr<CEnumerationForm> form;
    std::unique_ptr<QAbstractItemModelTester> sourceTester;
    std::unique_ptr<QAbstractItemModelTester> viewTester;
};

// Red has a definition in the root and another in the compiled include but takes one row. The
// values 2, 10, 3 show that the rows start in stored order, not sorted by number or by name.
TEST_F(EnumerationFormTest, ShowsTheOptionsOfEveryLibraryWithACompiledDuplicateOnce)
{
    Open(L"Colour");
    WatchModels();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Colour"));
    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Red", L"Green", L"Blue"));
    EXPECT_THAT(Column(2), ElementsAre(L"2", L"10", L"3"));
    EXPECT_THAT(Column(kEnumStatusListColumn), ElementsAre(L"Enabled", L"Compulsory", L"Disabled"));
    QStringList headers;
    for (int column = 0; column < 4; ++column) headers << List().model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"Name", "Description", "Integer Value", "Status"}));
    EXPECT_EQ(List().selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(List().TreeMode());
}

// F2, typing and Enter reach the option and, through Save, its library's file.
TEST_F(EnumerationFormTest, AnEditInPlaceReachesTheSavedLibrary)
{
    Open(L"Colour");
    ClickCell(RowNamed(L"Red"), kEnumDescriptionListColumn);
    // F2 works on the current cell, which the click before it has set to Red's description.
    QTest::keyClick(&List(), Qt::Key_F2);
    QWidget* box = Editor();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "warm");
    QTest::keyClick(box, Qt::Key_Return);
    SettleEnumerationForm();

    EXPECT_EQ(List().GetDisplayText(*RowNamed(L"Red"), kEnumDescriptionListColumn), L"warm");
    EXPECT_TRUE(fixture.Document().IsModified());
    // An edit in place sends no hint to the other views; the new text is in this form's row
    // without one.
    EXPECT_THAT(fixture.hints, IsEmpty());
    EXPECT_THAT(fixture.SavedLibrary("Forms.vxcl"), ::testing::HasSubstr("<Description>warm</Description>"));
}

// An in-place edit ending with a character that a library file cannot hold is
// refused with the character named; the option keeps its texts.
TEST_F(EnumerationFormTest, AnEditInPlaceWithAControlCharacterIsRefused)
{
    Open(L"Colour");
    const std::wstring description = List().GetDisplayText(*RowNamed(L"Red"), kEnumDescriptionListColumn);
    // The literal is split because a hex escape takes as many hex digits as follow: written in one
    // piece, \x01d would be the single character U+001D instead of U+0001 and a d.
    List().EndLabelEdit(RowNamed(L"Red"), kEnumNameListColumn, L"Re\x01" L"d");
    List().EndLabelEdit(RowNamed(L"Red"), kEnumDescriptionListColumn, L"warm\x1b");
    SettleEnumerationForm();

    // Two refused edits give two messages, one each, in the order of the edits.
    ASSERT_EQ(fixture.errors.shown.size(), 2u);
    EXPECT_THAT(fixture.errors.shown[0], ::testing::HasSubstr(L"U+0001"));
    EXPECT_THAT(fixture.errors.shown[1], ::testing::HasSubstr(L"U+001B"));
    EXPECT_THAT(EnumerationOptionNames(*fixture.Enumeration(L"Colour")), ElementsAre(L"Red", L"Green", L"Blue"));
    EXPECT_EQ(List().GetDisplayText(*RowNamed(L"Red"), kEnumDescriptionListColumn), description);
    EXPECT_FALSE(fixture.Document().IsModified());
}

// Blue is defined only in the compiled include, so its new status cannot be written there. The
// root gets its own definition of Blue instead, which keeps the integer value 3 and takes over the
// row.
TEST_F(EnumerationFormTest, ACompiledOptionsStatusChangeRedefinesItInTheRootAsTheFirstRow)
{
    Open(L"Colour");
    WatchModels();
    CTreeItem* blue = RowNamed(L"Blue");
    ASSERT_TRUE(List().RowSource().IsEditable(*blue, kEnumStatusListColumn));
    List().EndLabelEdit(blue, kEnumStatusListColumn, L"Enabled");
    SettleEnumerationForm();

    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Blue", L"Red", L"Green"));
    EXPECT_THAT(Column(kEnumStatusListColumn), ElementsAre(L"Enabled", L"Enabled", L"Compulsory"));
    // The redefined option's row has moved from last to first, and the list makes it the current
    // one.
    EXPECT_EQ(List().CurrentItem(), List().VisibleRows().front());
    EXPECT_TRUE(fixture.Library("Forms.vxcl")->IsModified());
    // Only the shown order changes: the enumeration still lists Blue last.
    EXPECT_THAT(EnumerationOptionNames(*fixture.Enumeration(L"Colour")), ElementsAre(L"Red", L"Green", L"Blue"));
    EXPECT_THAT(fixture.SavedLibrary("Forms.vxcl"),
                ::testing::HasSubstr("<Option Name=\"Blue\" IntegerValue=\"3\" Status=\"Enabled\">"));
}

// Compulsory in an enumeration with a compiled definition, and the options of
// Finish in the read-only include (Primed extends it in the root): grey, no
// editor, nothing pasted or cut.
TEST_F(EnumerationFormTest, CellsThatMayNotBeEditedAreGreyAndOpenNoEditor)
{
    Open(L"Colour");
    const QColor grey(234, 234, 234);
    CTreeItem* green = RowNamed(L"Green");
    EXPECT_EQ(Background(green, kEnumStatusListColumn), grey);
    // The current cell keeps its white background even where it may not be edited, so grey alone
    // does not tell whether an editor would open.
    EXPECT_EQ(Background(green, kEnumStatusListColumn, true), QColor(Qt::white));
    EXPECT_NE(Background(green, kEnumNameListColumn), grey);
    // Blue's name is locked although its status is not: a compiled option can be redefined with
    // another status but not renamed.
    EXPECT_EQ(Background(RowNamed(L"Blue"), kEnumNameListColumn), grey);
    ClickCell(green, kEnumStatusListColumn);
    QTest::keyClick(&List(), Qt::Key_F2);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_FALSE(State(Cmd::Paste).enabled);

    Open(L"Finish");
    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Primed", L"Painted", L"Galvanised", L"Bare"));
    // Per row, the columns on grey: Painted's Enabled status may still change.
    const std::vector<std::vector<bool>> shaded{{false, false, false, false},
                                                {true, true, true, false},
                                                {true, true, true, true},
                                                {true, true, true, true}};
    const std::vector<CTreeItem*> rows = List().VisibleRows();
    for (std::size_t row = 0; row < shaded.size(); ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            EXPECT_EQ(Background(rows[row], static_cast<int>(column)) == grey, shaded[row][column]) << row << column;
        }
    }
    // Painted lies in the read-only include and Primed in the root. The same three commands are
    // judged by the library of the current option, so moving the selection is enough to turn
    // Delete and Insert After on.
    List().SelectTreeItem(RowNamed(L"Painted"));
    EXPECT_FALSE(State(Cmd::Delete).enabled);
    EXPECT_FALSE(State(Cmd::InsertAfter).enabled);
    EXPECT_FALSE(State(Cmd::Cut).enabled);
    List().SelectTreeItem(RowNamed(L"Primed"));
    EXPECT_TRUE(State(Cmd::Delete).enabled);
    EXPECT_TRUE(State(Cmd::InsertAfter).enabled);
    // EndLabelEdit is called directly, without an editor, to show that the write itself is refused
    // too and not just the opening of the box.
    List().EndLabelEdit(RowNamed(L"Painted"), kEnumNameListColumn, L"Lacquered");
    List().EndLabelEdit(RowNamed(L"Bare"), kEnumStatusListColumn, L"Disabled");
    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Primed", L"Painted", L"Galvanised", L"Bare"));
    EXPECT_THAT(Column(kEnumStatusListColumn), ElementsAre(L"Enabled", L"Enabled", L"Deprecated", L"Compulsory"));
    EXPECT_FALSE(fixture.Document().IsModified());
}

// Finish may be edited (its root extension), so an Enabled option of the
// read-only file takes a new status there, with the severity-3 warning.
TEST_F(EnumerationFormTest, AStatusChangeInTheReadOnlyFileWarnsAndMarksItsLibrary)
{
    Open(L"Finish");
    COMVXClassLibrary& locked = *fixture.Library("FormsLocked.vxci");
    // The status is typed in lower case and comes back as Disabled, so it is matched without
    // regard to case and stored in its standard spelling.
    List().EndLabelEdit(RowNamed(L"Painted"), kEnumStatusListColumn, L"disabled");
    EXPECT_EQ(List().GetDisplayText(*RowNamed(L"Painted"), kEnumStatusListColumn), L"Disabled");
    // The change is made in spite of the warning: the read-only library counts as modified, and so
    // does the document.
    EXPECT_THAT(fixture.log->Warnings(), ElementsAre(vxtest::FormLog::ReadOnlyWarning(locked)));
    EXPECT_TRUE(locked.IsModified());
    EXPECT_TRUE(fixture.Document().IsModified());
    EXPECT_THAT(fixture.SavedLibrary("FormsLocked.vxci"),
                ::testing::HasSubstr("<Option Name=\"Painted\" IntegerValue=\"1\" Status=\"Disabled\">"));
}

// The total counts Red twice, once per definition, although it is shown once: 3 + 5 + 4 + 3
// letters and 3 separators make 18. With 247 letters in place of Green's 5 that is 18 - 5 + 247 =
// 260, above 255.
TEST_F(EnumerationFormTest, ANameTotalPastTheExportLimitWarnsAndTheRenameStays)
{
    Open(L"Colour");
    // Red, Green, Blue and Red with their separators take 18; Green as 247 letters makes 260.
    const std::wstring longName(247, L'g');
    List().EndLabelEdit(RowNamed(L"Green"), kEnumNameListColumn, longName);
    EXPECT_THAT(fixture.prompt.asked, IsEmpty()) << "shown once the editor has closed";
    SettleEnumerationForm();

    ASSERT_EQ(fixture.prompt.asked.size(), 1u);
    EXPECT_EQ(fixture.prompt.asked.front().text,
              L"Length of enumeration is already 260 while max. 255 allowed for Excel Sheetwright export. Consider "
              L"shorter names.");
    EXPECT_EQ(fixture.prompt.asked.front().caption, L"Compatibility warning");
    // The prompt only informs; the long name is kept.
    EXPECT_NE(RowNamed(longName), nullptr);
}

TEST_F(EnumerationFormTest, ARenameOntoAnotherOptionsNameIsRefusedWithAnError)
{
    Open(L"Colour");
    // The typed name differs from Blue in case alone, and that is enough for a clash. Blue being
    // in another library than Green makes no difference.
    List().EndLabelEdit(RowNamed(L"Green"), kEnumNameListColumn, L"blue");
    SettleEnumerationForm();
    EXPECT_THAT(fixture.errors.shown, ElementsAre(L"An enumeration option with the name blue already exists"));
    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Red", L"Green", L"Blue"));
    EXPECT_FALSE(fixture.Document().IsModified());
}

TEST_F(EnumerationFormTest, AnIntegerValueBeyond32BitsIsRefusedWithAnErrorAndNotClamped)
{
    Open(L"Colour");
    // This is one more than the largest 32-bit signed value. Clamping would store 2147483647, so
    // the check that the cell still reads 2 tells a refusal from a silent correction.
    List().EndLabelEdit(RowNamed(L"Red"), kEnumIntegerValueListColumn, L"2147483648");
    SettleEnumerationForm();
    EXPECT_THAT(fixture.errors.shown,
                ElementsAre(L"The Integer Value 2147483648 is out of range: it must lie between -2147483648 and "
                            L"2147483647"));
    EXPECT_EQ(List().GetDisplayText(*RowNamed(L"Red"), kEnumIntegerValueListColumn), L"2");
    EXPECT_FALSE(fixture.Document().IsModified());
}

TEST_F(EnumerationFormTest, SortsByNumberAndStopSortingRestoresTheStoredOrder)
{
    Open(L"Colour");
    WatchModels();
    List().SelectTreeItem(RowNamed(L"Red"));
    EXPECT_TRUE(State(Cmd::MoveDown).enabled);
    EXPECT_FALSE(State(Cmd::StopSorting).enabled);

    // The values 2, 10 and 3 tell the two ways of sorting apart: by number the order is Red, Blue,
    // Green, while by text 10 would come first and put Green on top.
    List().SortByColumn(2, true);
    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Red", L"Blue", L"Green"));
    List().SortByColumn(2, false);
    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Green", L"Blue", L"Red"));
    List().SortByColumn(kEnumNameListColumn, true);
    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Blue", L"Green", L"Red"));
    // Red can no longer be moved while a column sorts the rows, as its place on the screen then
    // says nothing about its stored place. Stop Sorting becomes available at the same time.
    EXPECT_FALSE(State(Cmd::MoveDown).enabled);
    EXPECT_TRUE(State(Cmd::StopSorting).enabled);

    form->Execute(Cmd::StopSorting);
    // A sort column of -1 means that the rows are in stored order.
    EXPECT_EQ(List().SortColumn(), -1);
    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Red", L"Green", L"Blue"));
}

// A move changes the order in the enumeration itself, not just in the list, and stays among the
// options of one library. Red can pass Green but not Blue.
TEST_F(EnumerationFormTest, MovesWithinTheRootAndKeepsTheMovedRowCurrent)
{
    Open(L"Colour");
    WatchModels();
    List().SelectTreeItem(RowNamed(L"Red"));
    EXPECT_FALSE(State(Cmd::MoveUp).enabled);
    form->Execute(Cmd::MoveDown);
    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Green", L"Red", L"Blue"));
    EXPECT_THAT(EnumerationOptionNames(*fixture.Enumeration(L"Colour")), ElementsAre(L"Green", L"Red", L"Blue"));
    EXPECT_EQ(List().CurrentItem(), RowNamed(L"Red"));
    EXPECT_FALSE(State(Cmd::MoveDown).enabled) << "Blue lies in the compiled include";
    EXPECT_TRUE(fixture.Document().IsModified());
}

// Insert After makes an unnamed option after the current one and edits its name.
TEST_F(EnumerationFormTest, InsertAfterEditsTheNewOptionsName)
{
    Open(L"Colour");
    WatchModels();
    List().SelectTreeItem(RowNamed(L"Red"));
    ASSERT_TRUE(State(Cmd::InsertAfter).enabled);
    form->Execute(Cmd::InsertAfter);
    // The editor is already open when Execute returns, so no settling is needed before typing.
    QWidget* box = Editor();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, "Amber");
    QTest::keyClick(box, Qt::Key_Return);
    SettleEnumerationForm();

    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Red", L"Amber", L"Green", L"Blue"));
    EXPECT_THAT(EnumerationOptionNames(*fixture.Enumeration(L"Colour")),
                ElementsAre(L"Red", L"Amber", L"Green", L"Blue"));

    List().SelectTreeItem(RowNamed(L"Blue"));
    // After Blue would be a place inside the compiled include, so that is off. Before Blue is also
    // the end of the root's options, so a new option can go there.
    EXPECT_FALSE(State(Cmd::InsertAfter).enabled);
    EXPECT_TRUE(State(Cmd::InsertBefore).enabled);
}

// Only an option of the root can be deleted here, so Blue's command is off. Green's row and its
// option are gone as soon as Execute returns, with no prompt and no hint to other views.
TEST_F(EnumerationFormTest, DeleteRemovesTheOptionAtOnceWithoutAskingOrTelling)
{
    Open(L"Colour");
    WatchModels();
    List().SelectTreeItem(RowNamed(L"Blue"));
    EXPECT_FALSE(State(Cmd::Delete).enabled);
    List().SelectTreeItem(RowNamed(L"Green"));
    ASSERT_TRUE(State(Cmd::Delete).enabled);
    form->Execute(Cmd::Delete);

    EXPECT_THAT(Column(kEnumNameListColumn), ElementsAre(L"Red", L"Blue"));
    EXPECT_THAT(EnumerationOptionNames(*fixture.Enumeration(L"Colour")), ElementsAre(L"Red", L"Blue"));
    EXPECT_THAT(fixture.prompt.asked, IsEmpty());
    EXPECT_THAT(fixture.hints, IsEmpty());
    EXPECT_TRUE(fixture.Library("Forms.vxcl")->IsModified());
}

TEST_F(EnumerationFormTest, LocatesEveryOptionOfTheNameWithoutRegardToCase)
{
    Open(L"Colour");
    // The hint carries no item, only the enumeration's and the option's name, and green in lower
    // case still finds Green.
    form->OnUpdate(UpdateHint{UpdateHint::LocateItem, ItemEnumerationOption, {},
                              CLocationObject{ItemEnumerationOption, L"Colour", L"green", 0}});
    EXPECT_EQ(List().CurrentItem(), RowNamed(L"Green"));
    // A name that no option has leaves the current row where it was.
    form->OnUpdate(UpdateHint{UpdateHint::LocateItem, ItemEnumerationOption, {},
                              CLocationObject{ItemEnumerationOption, L"Colour", L"Violet", 0}});
    EXPECT_EQ(List().CurrentItem(), RowNamed(L"Green"));
}

TEST_F(EnumerationFormTest, RetitlesForItsEnumerationAndClosesWhenItOrALibraryGoes)
{
    Open(L"Colour");
    CCSEnumeration* colour = fixture.Enumeration(L"Colour");
    // Renaming the enumeration directly does not touch the form. The title goes on reading Colour
    // until a change hint for this very enumeration arrives; the one for Finish is ignored.
    ASSERT_EQ(colour->SetName(L"Paint"), EditResult::Written);
    Hint(UpdateHint::ItemChanged, ItemEnumeration, fixture.Enumeration(L"Finish"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Colour"));
    Hint(UpdateHint::ItemChanged, ItemEnumeration, colour);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Paint"));
    // Another enumeration or a class coming or going does not concern the form, so it stays open.
    Hint(UpdateHint::ItemsAddedRemoved, ItemEnumeration, fixture.Enumeration(L"Finish"));
    Hint(UpdateHint::ItemsAddedRemoved, ItemClass, fixture.Class(L"Pump"));
    SettleEnumerationForm();
    EXPECT_TRUE(form->isVisible());

    // For a library the form is less choosy: this one holds the options of Finish, and the form of
    // Colour still closes. The form is owned by the test, which goes on to ask it whether it is
    // visible, so closing must hide it and not delete it.
    Hint(UpdateHint::ItemsAddedRemoved, ItemLibrary, fixture.Library("FormsLocked.vxci"));
    SettleEnumerationForm();
    EXPECT_FALSE(form->isVisible());

    Open(L"Finish");
    Hint(UpdateHint::ItemsAddedRemoved, ItemEnumeration, fixture.Enumeration(L"Finish"));
    SettleEnumerationForm();
    EXPECT_FALSE(form->isVisible());
}

// Copy, Cut and Paste are the list's while it has a cell to act on; without
// one the workspace pane's take them.
TEST_F(EnumerationFormTest, ClipboardCommandsFallBackWithoutACurrentCell)
{
    Open(L"Colour");
    // The text is a valid status, so the later paste into the Status cell has something that the
    // cell accepts.
    QApplication::clipboard()->setText(QStringLiteral("Deprecated"));
    EXPECT_FALSE(form->Handles(Cmd::Copy));
    EXPECT_FALSE(form->Handles(Cmd::Cut));
    EXPECT_FALSE(form->Handles(Cmd::Paste));

    ClickCell(RowNamed(L"Red"), kEnumStatusListColumn);
    // Its frame active, as the window makes it.
    List().SetActive(true);
    EXPECT_TRUE(form->Handles(Cmd::Copy));
    EXPECT_TRUE(form->Handles(Cmd::Paste));
    EXPECT_TRUE(State(Cmd::Paste).enabled);
    EXPECT_FALSE(State(Cmd::Cut).enabled) << "a definition of Colour is compiled";
    // Pasting writes the cell at once, without opening an editor.
    form->Execute(Cmd::Paste);
    EXPECT_EQ(List().GetDisplayText(*RowNamed(L"Red"), kEnumStatusListColumn), L"Deprecated");

    form->Execute(Cmd::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Deprecated"));
}

// Both commands act on the enumeration, not on an option, and need no current row. The dialog
// request also names the form as its parent.
TEST_F(EnumerationFormTest, PropertiesAndUsageConcernTheShownEnumeration)
{
    Open(L"Colour");
    form->Execute(Cmd::ItemFormProperties);
    ASSERT_EQ(fixture.dialogs.itemRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.itemRequests.front().kind, ItemEnumeration);
    EXPECT_EQ(fixture.dialogs.itemRequests.front().item, fixture.Handle(*fixture.Enumeration(L"Colour")));
    EXPECT_EQ(fixture.dialogs.itemRequests.front().parent, form.get());

    form->Execute(Cmd::ShowUsage);
    ASSERT_EQ(fixture.services.calls.size(), 1u);
    EXPECT_EQ(fixture.services.calls.front().service, "ShowUsage");
    EXPECT_EQ(fixture.services.calls.front().kind, ItemEnumeration);
}

TEST_F(EnumerationFormTest, TheWindowsFactoryMakesTheEnumerationForm)
{
    // The factory takes a callback that returns an optional context instead of a context of its
    // own.
    CFormFactory factory([this] { return std::optional<FormContext>(fixture.Context()); });
    RegisterItemForms(factory);
    IItemView* view = factory.CreateView(FormView::EnumerationForm);
    ASSERT_NE(view, nullptr);
    // The test takes ownership of the widget here, and the view pointer is good only as long as
    // the widget lives.
    const std::unique_ptr<QWidget> widget(&view->GetWidget());
    view->SetItem(fixture.Handle(*fixture.Enumeration(L"Colour")));
    auto* made = qobject_cast<CEnumerationForm*>(widget.get());
    ASSERT_NE(made, nullptr);
    // Three rows for four definitions, since Red's second one is left out.
    EXPECT_EQ(made->OptionList().Roots().size(), 3u);
}

TEST_F(EnumerationFormTest, TheRowMenuShowsItsOwnTextsAndTheFormsStates)
{
    Open(L"Colour");
    List().SelectTreeItem(RowNamed(L"Blue"));
    const std::unique_ptr<QMenu> menu = BuildOwnerContextMenu(*form, kEnumerationRowMenu, form.get());
    QAction* properties = OwnerMenuAction(*menu, Cmd::ItemFormProperties);
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->text(), QStringLiteral("Enumerarion Properties...\tShift+Enter"));
    EXPECT_TRUE(properties->isEnabled());
    EXPECT_EQ(OwnerMenuAction(*menu, Cmd::ShowUsage)->text(), QStringLiteral("Show &Usage of Enumeration"));
    EXPECT_TRUE(OwnerMenuAction(*menu, Cmd::ShowUsage)->isEnabled());
    // Blue is compiled and last, so the menu has Delete and Insert After off and Insert Before on,
    // the same states the form gives for these commands.
    EXPECT_FALSE(OwnerMenuAction(*menu, Cmd::Delete)->isEnabled());
    EXPECT_TRUE(OwnerMenuAction(*menu, Cmd::InsertBefore)->isEnabled());
    EXPECT_FALSE(OwnerMenuAction(*menu, Cmd::InsertAfter)->isEnabled());
}

TEST_F(EnumerationFormTest, AFormThatGoesWithAnOpenEditorStoresNothing)
{
    Open(L"Colour");
    ClickCell(RowNamed(L"Red"), kEnumNameListColumn);
    QTest::keyClick(&List(), Qt::Key_F2);
    QWidget* box = Editor();
    ASSERT_NE(box, nullptr);
    // The typed text is never confirmed with Enter. Destroying the form takes the editor with it,
    // and that must not count as finishing the edit, or the option would be renamed while its form
    // is going away.
    QTest::keyClicks(box, "dish");
    form.reset();
    SettleEnumerationForm();
    EXPECT_THAT(EnumerationOptionNames(*fixture.Enumeration(L"Colour")), ElementsAre(L"Red", L"Green", L"Blue"));
    EXPECT_FALSE(fixture.Document().IsModified());
}

} // namespace
