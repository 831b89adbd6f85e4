/*
 * Drives the composite view form from outside, by commands, keys, mouse, drops and document hints,
 * and checks the result in three places: the rows shown, the attributes in the store and the hints
 * recorded by the fixture. Most tests start from PumpCV, whose six attributes begin with Tag and
 * Weight and have Rating at index 3. Dialog answers are queued in the fixture before the command
 * that asks for them, and the requests are read afterwards. A second form is opened where a change
 * has to reach, or must not reach, other views.
 */
#include "itemforms/compositeviewtestsupport.h"

#include "forms/itemform/formfactory.h"
#include "forms/mimepayload.h"
#include "forms/treelistmodel.h"
#include "objectmodel/omclassviewmapping.h"
#include "shell/ownercontextmenu.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::CompositeFormTest;

// Adds command states, row selection, dialog answers and a look at the bindings' mappings to the
// shared form fixture. The helpers work on the fixture's own form; a test that opens another form
// has to call Update on that one itself.
class CompositeViewFormTest : public CompositeFormTest {
protected:
    CommandState StateOf(Cmd id)
    {
        CommandState state;
        // The state starts fresh for each query, so a text the form does not set reads back empty,
        // which the tests take as the entry's own text.
        form->Update(id, state);
        return state;
    }
    // A failing ASSERT returns from this helper only, and the calling test runs on with the old
    // selection.
    void Select(const wchar_t* row) { ASSERT_GE(List().SelectTreeItem(Row(row)), 0) << testing::PrintToString(row); }
    // The dialog of a new attribute names it, or is cancelled.
    void AnswerAttributeDialog(const wchar_t* name)
    {
        // The new attribute is already in the store when the dialog is asked, so the answer
        // resolves it by its handle and names it there. A null name returns the default result,
        // which counts as cancelled. The pointer is captured as it is, so the text must live until
        // the dialog is asked; the literals used here do.
        fixture.dialogs.itemAnswers.push_back([this, name](const ItemDialogRequest& request) {
            if (name == nullptr) return ItemDialogResult{};
            auto* created = static_cast<CCSCompositeViewAttribute*>(fixture.Store().Resolve(request.item).item);
            EXPECT_EQ(created->SetName(name), EditResult::Written);
            return ItemDialogResult{true, {}};
        });
    }
    // A mapping that cancels what another definition would map; an empty
    // target names no attribute.
    COMClassViewBinding& B1() { return *fixture.Binding(L"B1")->GetPrimaryDefinition(); }
    std::vector<std::wstring> MappingsOf(const wchar_t* binding, const wchar_t* to)
    {
        std::vector<std::wstring> sources;
        fixture.Binding(binding)->GetAttributesMappedTo(to, sources);
        return sources;
    }
    std::size_t CancelledMappings()
    {
        std::size_t count = 0;
        for (const auto& mapping : B1().Mappings) count += mapping->To.IsEmpty() ? 1 : 0;
        return count;
    }
};

TEST_F(CompositeViewFormTest, OpensTitledWithTheViewsRowsInAFlatList)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("PumpCV"));
    EXPECT_EQ(RowNames(List()), AttributeNames());
    EXPECT_FALSE(List().TreeMode());
    for (const auto& root : List().Roots()) EXPECT_FALSE(root->HasChildren());
    QAbstractItemModelTester tester(List().model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester sourceTester(&List().SourceModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // An attribute added through the form itself gives the testers a row insertion to watch as
    // well as the finished rows.
    Select(L"Tag");
    AnswerAttributeDialog(L"Flow");
    form->Execute(Cmd::InsertAfter);
    // Sorted by name downwards, Flow stands at index 5 of 7, while its stored index is 1. Removing
    // the row now shows that the shown position and the source position are kept apart.
    List().SortByColumn(kCompositeName, false);
    // The hint alone takes the row away: Flow is still in the store. That is why the hint for the
    // changed view, which fills the list again, brings the row back.
    fixture.Document().UpdateViewsItemsAddedRemoved(ItemCompositeViewAttribute, Attribute(L"Flow"), nullptr);
    EXPECT_EQ(Row(L"Flow"), nullptr);
    fixture.Document().UpdateViewsItemChanged(ItemCompositeView, &View(), nullptr);
    EXPECT_NE(Row(L"Flow"), nullptr);
}

TEST_F(CompositeViewFormTest, TheWindowsFactoryMakesTheForm)
{
    // The factory gets its context through a callback that returns an optional, here always filled
    // from the fixture.
    CFormFactory factory([this] { return std::optional<FormContext>(fixture.Context()); });
    RegisterItemForms(factory);
    IItemView* view = factory.CreateView(FormView::CompositeViewForm);
    ASSERT_NE(view, nullptr);
    // The test takes the widget over and deletes it at its end, so nothing may use view after
    // that.
    const std::unique_ptr<QWidget> widget(&view->GetWidget());
    EXPECT_NE(qobject_cast<CCompositeViewForm*>(widget.get()), nullptr);
}

TEST_F(CompositeViewFormTest, InsertAfterNamesTheNewAttributeByItsDialogOrTakesItBackOnCancel)
{
    // An empty target would match an attribute whose name is empty. A rename or a delete that
    // followed mappings by name alone could then catch this one, so the count has to stay 1 after
    // both the named and the cancelled insert.
    B1().Mappings.push_back(std::make_unique<COMClassViewMapping>(L"Size", L""));
    Select(L"Tag");
    AnswerAttributeDialog(L"Flow");
    form->Execute(Cmd::InsertAfter);
    ASSERT_EQ(fixture.dialogs.itemRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.itemRequests[0].kind, ItemCompositeViewAttribute);
    EXPECT_TRUE(fixture.dialogs.itemRequests[0].newAttribute);
    EXPECT_EQ(fixture.dialogs.itemRequests[0].owner, fixture.Handle(View()));
    // Tag is at index 0, so the new attribute lands at index 1, in the store and in the list
    // alike, and becomes the current row.
    EXPECT_EQ(AttributeNames()[1], L"Flow");
    EXPECT_EQ(RowNames(List())[1], L"Flow");
    EXPECT_EQ(List().CurrentItem(), Row(L"Flow"));
    // Naming the new attribute leaves the cancelled mapping alone.
    EXPECT_EQ(CancelledMappings(), 1u);

    // The second insert goes after Flow, the current row now. Its attribute exists while the
    // dialog is open, so a cancel has to take it out of both the store and the list to get back to
    // the same count.
    const std::size_t count = AttributeNames().size();
    AnswerAttributeDialog(nullptr);
    form->Execute(Cmd::InsertAfter);
    EXPECT_EQ(AttributeNames().size(), count);
    EXPECT_EQ(RowNames(List()).size(), count);
    EXPECT_EQ(CancelledMappings(), 1u);
}

TEST_F(CompositeViewFormTest, InsertBeforeReadsInsertTopWithoutARowAndIsOffInALockedView)
{
    // Nothing is selected yet, so the command has no row to go before and offers the top of the
    // view instead.
    CommandState top = StateOf(Cmd::InsertBefore);
    EXPECT_TRUE(top.enabled);
    EXPECT_EQ(top.text, L"Insert &Top");
    AnswerAttributeDialog(L"First");
    form->Execute(Cmd::InsertBefore);
    EXPECT_EQ(AttributeNames().front(), L"First");
    EXPECT_EQ(RowNames(List()).front(), L"First");

    Select(L"Tag");
    const CommandState before = StateOf(Cmd::InsertBefore);
    EXPECT_TRUE(before.enabled);
    EXPECT_TRUE(before.text.empty());

    // SealCV lies in the read-only include alone.
    CCompositeViewForm* locked = Open(L"SealCV");
    CommandState lockedTop;
    locked->Update(Cmd::InsertBefore, lockedTop);
    EXPECT_FALSE(lockedTop.enabled);
    EXPECT_TRUE(lockedTop.text.empty());
    // With a row selected, the commands below cannot be off merely because there is no current
    // row; the locked view is what turns them off.
    ASSERT_GE(locked->CompositeList().SelectTreeItem(RowIn(locked->CompositeList(), L"Seal Type")), 0);
    for (Cmd id : {Cmd::InsertBefore, Cmd::InsertAfter, Cmd::Delete, Cmd::MoveDown, Cmd::Cut}) {
        CommandState state;
        locked->Update(id, state);
        EXPECT_FALSE(state.enabled) << static_cast<int>(id);
    }
}

TEST_F(CompositeViewFormTest, DeleteRemovesTheRowAndTheAttributeWithoutAHint)
{
    Select(L"Rating");
    ASSERT_TRUE(StateOf(Cmd::Delete).enabled);
    form->Execute(Cmd::Delete);
    EXPECT_EQ(Row(L"Rating"), nullptr);
    EXPECT_EQ(Attribute(L"Rating"), nullptr);
    // The list takes out its own row directly, so the delete sends nothing through the document.
    EXPECT_TRUE(fixture.hints.empty());
    // The class views' mappings to a deleted attribute go with it.
    Select(L"Weight");
    form->Execute(Cmd::Delete);
    EXPECT_TRUE(MappingsOf(L"B1", L"Weight").empty());
}

TEST_F(CompositeViewFormTest, MovesSwapRowsAndTellTheOtherForms)
{
    // The second form on the same view has to be open before the move, because it learns of the
    // new order only through the hint.
    CCompositeViewForm* other = Open(L"PumpCV");
    Select(L"Tag");
    EXPECT_FALSE(StateOf(Cmd::MoveUp).enabled);
    ASSERT_TRUE(StateOf(Cmd::MoveDown).enabled);
    form->Execute(Cmd::MoveDown);
    EXPECT_EQ(AttributeNames()[0], L"Weight");
    EXPECT_EQ(AttributeNames()[1], L"Tag");
    EXPECT_EQ(RowNames(List()), AttributeNames());
    EXPECT_EQ(RowNames(other->CompositeList()), AttributeNames());
    // One swap sends one hint, for the view and not for its two attributes. It names this form as
    // the sender.
    ASSERT_EQ(HintsOf(ItemCompositeView).size(), 1u);
    EXPECT_EQ(HintsOf(ItemCompositeView)[0].number, UpdateHint::ItemChanged);
    EXPECT_EQ(HintsOf(ItemCompositeView)[0].sender, form);
    EXPECT_EQ(List().CurrentItem(), Row(L"Tag"));

    // Sorted by name, Tag is fifth of six rows and so has a row below it. Move Down is off because
    // of the sort, since a move changes the stored order, which the list does not show now.
    List().SortByColumn(kCompositeName, true);
    EXPECT_FALSE(StateOf(Cmd::MoveDown).enabled);
    EXPECT_TRUE(StateOf(Cmd::StopSorting).enabled);
    form->Execute(Cmd::StopSorting);
    EXPECT_EQ(RowNames(List()), AttributeNames());
}

TEST_F(CompositeViewFormTest, OpenClassOpensTheViewsClassAtTheRouteOrOnlyTheEnumeration)
{
    Select(L"Tag");
    EXPECT_EQ(StateOf(Cmd::OpenClass).text, L"Open Pump");
    form->Execute(Cmd::OpenClass);
    // Two calls are needed: the first shows the class, the second goes to the attribute in it that
    // Tag's route reaches.
    ASSERT_EQ(fixture.services.calls.size(), 2u);
    EXPECT_EQ(fixture.services.calls[0].service, "ShowItemProperties");
    EXPECT_EQ(fixture.services.calls[0].kind, ItemAttribute);
    EXPECT_EQ(fixture.services.calls[0].item, ItemPtr(fixture.Class(L"Pump")));
    EXPECT_EQ(fixture.services.calls[1].service, "LocateItem");
    EXPECT_EQ(fixture.services.calls[1].location, (CLocationObject{ItemAttribute, L"Pump", L"Tag", 0}));

    // The recorded calls are cleared so that the next count starts at zero.
    fixture.services.calls.clear();
    Select(L"Paint");
    // The command depends on the current column. Two steps to the right lead from the name to the
    // type, and there the enumeration is opened alone, without a call to locate an item.
    QTest::keyClick(&List(), Qt::Key_Right);
    QTest::keyClick(&List(), Qt::Key_Right);
    ASSERT_EQ(List().GetCurrentColumnId(), kCompositeType);
    EXPECT_EQ(StateOf(Cmd::OpenClass).text, L"Open Colour");
    form->Execute(Cmd::OpenClass);
    ASSERT_EQ(fixture.services.calls.size(), 1u);
    EXPECT_EQ(fixture.services.calls[0].kind, ItemEnumerationOption);
    EXPECT_EQ(fixture.services.calls[0].item, ItemPtr(fixture.Enumeration(L"Colour")));

    // A newly opened form has no current row, so there is no attribute whose class could be
    // opened.
    CCompositeViewForm* fresh = Open(L"PumpCV");
    CommandState none;
    fresh->Update(Cmd::OpenClass, none);
    EXPECT_FALSE(none.enabled);
}

TEST_F(CompositeViewFormTest, HintsRedrawRemoveLocateAndClose)
{
    CTreeItem* tag = Row(L"Tag");
    Select(L"Tag");
    // A name the view does not have leaves the current row as it was.
    fixture.Document().UpdateViewsLocateItem(ItemCompositeViewAttribute,
                                             CLocationObject{ItemCompositeViewAttribute, L"PumpCV", L"Nothing", 0});
    EXPECT_EQ(List().CurrentItem(), tag);
    // The name is given in lower case and still finds Rating, so the lookup ignores case. The row
    // found is read from HighlightedItem.
    fixture.Document().UpdateViewsLocateItem(ItemCompositeViewAttribute,
                                             CLocationObject{ItemCompositeViewAttribute, L"PumpCV", L"rating", 0});
    EXPECT_EQ(List().HighlightedItem(), Row(L"Rating"));

    // Paint stays in the store and only its row goes. The later hint for the renamed view reads
    // title and rows again, so Paint returns.
    fixture.Document().UpdateViewsItemsAddedRemoved(ItemCompositeViewAttribute, Attribute(L"Paint"), nullptr);
    EXPECT_EQ(Row(L"Paint"), nullptr);
    ASSERT_EQ(View().SetName(L"Pump Lines"), EditResult::Written);
    fixture.Document().UpdateViewsItemChanged(ItemCompositeView, &View(), nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pump Lines"));
    EXPECT_NE(Row(L"Paint"), nullptr);

    CCompositeViewForm* valves = Open(L"ValveCV");
    // Both forms are shown first, because a close can be seen only on a visible form.
    form->show();
    valves->show();
    fixture.Document().UpdateViewsItemsAddedRemoved(ItemCompositeView, fixture.CompositeView(L"ValveCV"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(valves->isVisible());
    // Taking away a library closes the form too, although edits to PumpCV are saved in Forms.vxcl
    // and not in the library named here.
    fixture.Document().UpdateViewsItemsAddedRemoved(ItemLibrary, fixture.Library("FormsLocked.vxci"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(CompositeViewFormTest, CompositeRowsCopyAndMoveKeepingTheirMappings)
{
    CCompositeViewForm* other = Open(L"PumpCV");
    // A drop goes after the target row: Rating is at index 3, so the copy arrives at index 4. The
    // name Tag is taken in this view, hence the new name.
    Rows().DropRows(Row(L"Rating"), RowOf(ItemCompositeViewAttribute, *Attribute(L"Tag")), RowTransferEffect::Copy);
    EXPECT_EQ(AttributeNames()[4], L"Copy Of Tag");
    EXPECT_EQ(List().CurrentItem(), Row(L"Copy Of Tag"));

    // Within one view a move keeps the name. Tag leaves index 0, Rating slides from 3 to 2, and
    // Tag lands behind it at 3. The mappings of both bindings must still lead to Tag, so the move
    // may not end up as a delete that drops them.
    Rows().DropRows(Row(L"Rating"), RowOf(ItemCompositeViewAttribute, *Attribute(L"Tag")), RowTransferEffect::Move);
    const std::vector<std::wstring> names = AttributeNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), L"Tag"), 1);
    EXPECT_EQ(names[2], L"Rating");
    EXPECT_EQ(names[3], L"Tag");
    EXPECT_EQ(MappingsOf(L"B1", L"Tag"), std::vector<std::wstring>{L"Tag"});
    EXPECT_EQ(MappingsOf(L"V Pump", L"Tag"), std::vector<std::wstring>{L"Tag"});
    EXPECT_EQ(RowNames(List()), names);
    // There are now seven attributes: the six at the start and the copy. The other form was not
    // told of the copy and lost its row for Tag through the removal hint, so it shows five, which
    // is 7 - 2.
    EXPECT_EQ(RowNames(other->CompositeList()).size(), names.size() - 2);
    const std::vector<vxtest::FormHint> removed = HintsOf(ItemCompositeViewAttribute);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].number, UpdateHint::ItemsAddedRemoved);
    EXPECT_EQ(removed[0].sender, nullptr);

    // From another view: the name is taken here, and the row leaves its form.
    CCompositeViewForm* valves = Open(L"ValveCV");
    CCSCompositeViewAttribute* valveTag = fixture.CompositeView(L"ValveCV")->FindAttribute(L"Tag");
    Rows().DropRows(Row(L"Weight"), RowOf(ItemCompositeViewAttribute, *valveTag), RowTransferEffect::Move);
    EXPECT_NE(Attribute(L"Copy Of Tag"), nullptr);
    EXPECT_EQ(fixture.CompositeView(L"ValveCV")->FindAttribute(L"Tag"), nullptr);
    EXPECT_TRUE(RowNames(valves->CompositeList()).empty());

    // A payload whose attribute is gone changes nothing.
    const TransferPayload stale = RowOf(ItemCompositeViewAttribute, *Attribute(L"Rating"));
    Select(L"Rating");
    form->Execute(Cmd::Delete);
    const std::vector<std::wstring> before = AttributeNames();
    EXPECT_FALSE(Rows().MayDropRows(Row(L"Tag"), stale));
    Rows().DropRows(Row(L"Tag"), stale, RowTransferEffect::Copy);
    EXPECT_EQ(AttributeNames(), before);
}

TEST_F(CompositeViewFormTest, ClassViewRowsBecomeAttributesMappedWhenTheViewsAreBound)
{
    CCSClassViewAttribute* size = fixture.ClassView(L"PumpView")->FindAttribute(L"Size");
    ASSERT_NE(size, nullptr);
    // Move is asked for, yet the class view keeps its attribute, as the last check of this block
    // shows. The composite view only gains a new one, placed after Tag.
    Rows().DropRows(Row(L"Tag"), RowOf(ItemClassViewAttribute, *size), RowTransferEffect::Move);
    CCSCompositeViewAttribute* created = Attribute(L"Size");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(AttributeNames()[1], L"Size");
    EXPECT_EQ(created->GetDataType(), AttributeTypeInteger);
    EXPECT_EQ(MappingsOf(L"B1", L"Size"), std::vector<std::wstring>{L"Size"});
    // The class view attribute is reported as changed because it now has a mapping to the new
    // attribute.
    ASSERT_EQ(HintsOf(ItemClassViewAttribute).size(), 1u);
    EXPECT_EQ(HintsOf(ItemClassViewAttribute)[0].number, UpdateHint::ItemChanged);
    EXPECT_EQ(HintsOf(ItemClassViewAttribute)[0].sender, form);
    EXPECT_EQ(fixture.ClassView(L"PumpView")->FindAttribute(L"Size"), size);

    CCSClassViewAttribute* flange = fixture.ClassView(L"NozzleView")->FindAttribute(L"Flange");
    ASSERT_NE(flange, nullptr);
    // NozzleView is not bound to this view, so the attribute is created without a mapping and no
    // further hint is sent; the count stays at 1 from the drop before.
    Rows().DropRows(Row(L"Tag"), RowOf(ItemClassViewAttribute, *flange), RowTransferEffect::Copy);
    ASSERT_NE(Attribute(L"Flange"), nullptr);
    EXPECT_EQ(Attribute(L"Flange")->GetDataType(), AttributeTypeNotSet);
    EXPECT_EQ(HintsOf(ItemClassViewAttribute).size(), 1u);
}

TEST_F(CompositeViewFormTest, ClassRowsOfTheViewsClassOrItsSubclassesMayDrop)
{
    CCSClassAttribute* speed = fixture.Attribute(L"Motor", L"Speed");
    CCSClassAttribute* tag = fixture.Attribute(L"Pump", L"Tag");
    CCSClassAttribute* impeller = fixture.Attribute(L"Centrifugal Pump", L"Impeller");
    // The view stands on Pump. Motor is neither Pump nor a subclass of it, while Centrifugal Pump
    // is a subclass and may even bring an attribute of its own.
    EXPECT_FALSE(Rows().MayDropRows(Row(L"Tag"), ClassRow(L"Motor", {speed})));
    EXPECT_TRUE(Rows().MayDropRows(Row(L"Tag"), ClassRow(L"Pump", {tag})));
    EXPECT_TRUE(Rows().MayDropRows(Row(L"Tag"), ClassRow(L"Centrifugal Pump", {impeller})));
    // The same payload was accepted over Tag, so it is the missing target row that refuses it.
    EXPECT_FALSE(Rows().MayDropRows(nullptr, ClassRow(L"Pump", {tag})));
    // The view's class name is matched without regard to case.
    View().GetPrimaryDefinition()->ClassName.Assign(L"PUMP");
    EXPECT_TRUE(Rows().MayDropRows(Row(L"Tag"), ClassRow(L"Pump", {tag})));
    // A row below one whose attribute went since the drag began names a route that is gone.
    CCSClassAttribute* nozzle = fixture.Attribute(L"Pump", L"Nozzle");
    // The payload has to be built before the delete, since it is made from the attribute pointers.
    // Afterwards its first step, Nozzle, no longer exists in Pump, so Flange cannot be reached
    // through it.
    const TransferPayload throughNozzle = ClassRow(L"Pump", {nozzle, fixture.Attribute(L"Nozzle", L"Flange")});
    ASSERT_TRUE(fixture.Class(L"Pump")->DeleteAttribute(nozzle));
    EXPECT_FALSE(Rows().MayDropRows(Row(L"Tag"), throughNozzle));
}

TEST_F(CompositeViewFormTest, DropMenuSynchronisesTheDropRowWithTheClassRow)
{
    CCSClassAttribute* nozzle = fixture.Attribute(L"Pump", L"Nozzle");
    CCSClassAttribute* flange = fixture.Attribute(L"Nozzle", L"Flange");
    bool shown = false;
    // The menu runs its own event loop inside DropRows, which returns only once the menu is
    // closed. The timer therefore has to be set beforehand; it fires inside that loop and closes
    // the menu. The flag proves that the checks ran.
    QTimer::singleShot(0, [&shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        shown = true;
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << action->text();
            if (action->menu() == nullptr && !action->isSeparator()) {
                EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
            }
        }
        EXPECT_EQ(texts, (QStringList{"&Synchronize Type", "Synchronize &Route", "Synchronize &All",
                                      "&Insert Attribute", "", "Cance&l"}));
        menu->close();
    });
    Select(L"Rating");
    Rows().DropRows(Row(L"Rating"), ClassRow(L"Pump", {nozzle, flange}), RowTransferEffect::Copy);
    EXPECT_TRUE(shown);

    // The menu was closed without a choice, yet the list still knows the drop row and the class
    // row, so the commands can be run directly. Nozzle is only a step on the way and gets (1);
    // Flange is the end of the route and gets no index.
    List().ExecuteDropCommand(Cmd::DropSynchronizeRoute);
    EXPECT_STREQ(Attribute(L"Rating")->GetRoute(), L"Nozzle(1).Flange");
    List().ExecuteDropCommand(Cmd::DropSynchronizeTypeComposite);
    EXPECT_EQ(Cell(L"Rating", kCompositeType), L"Flange");
    CommandState before;
    List().UpdateDropCommand(Cmd::DropInsertAttributeBefore, before);
    EXPECT_EQ(before.text, L"Insert &Before");
}

TEST_F(CompositeViewFormTest, ADroppedPumpRowInsertedAfterGetsItsNameTypeRouteAndMultiplicity)
{
    form->resize(900, 300);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    CCSClassAttribute* nozzle = fixture.Attribute(L"Pump", L"Nozzle");
    const std::unique_ptr<QMimeData> data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kTransferMimeType), EncodeForMime(ClassRow(L"Pump", {nozzle})));
    // The menu opens at the drop; Insert Attribute, then After.
    QTimer::singleShot(0, [] {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_I);
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A); });
    });
    const QPoint point = List().CellRect(Row(L"Tag"), kCompositeName).center();
    // The events follow the order of a real drag: enter, move, drop. The move has to be accepted
    // first, and sendEvent returns from the drop only after the menu has been answered.
    QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(List().viewport(), &enter);
    QDragMoveEvent move(point, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(List().viewport(), &move);
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(point), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(List().viewport(), &drop);

    ASSERT_EQ(AttributeNames()[1], L"Nozzle");
    CCSCompositeViewAttribute* created = Attribute(L"Nozzle");
    // Nozzle can occur many times and ends the route, so it gets (*), and the multiplicity follows
    // from that as n.
    EXPECT_STREQ(created->GetRoute(), L"Nozzle(*)");
    EXPECT_EQ(created->GetDataType(), AttributeTypeObject);
    EXPECT_EQ(Cell(L"Nozzle", kCompositeType), L"Nozzle");
    EXPECT_STREQ(created->GetMultiplicity(), L"n");
    EXPECT_EQ(List().CurrentItem(), Row(L"Nozzle"));
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("<Route>Nozzle(*)</Route>"), std::string::npos);
}

TEST_F(CompositeViewFormTest, AnEditInPlaceReachesTheStoreWithoutAHint)
{
    form->resize(900, 300);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    const QPoint route = List().CellRect(Row(L"Tag"), kCompositeRoute).center();
    // The click makes the route cell current, and F2 then edits that cell.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, route);
    ASSERT_EQ(List().GetCurrentColumnId(), kCompositeRoute);
    QTest::keyClick(&List(), Qt::Key_F2);
    auto* box = List().viewport()->findChild<QWidget*>(QStringLiteral("inplaceEditor"));
    ASSERT_NE(box, nullptr);
    // The box opens with the route and its cursor at the start.
    QTest::keyClicks(box, "Nozzle(1).Flange.");
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    // processEvents does not deliver deferred deletes when it is called outside an event loop, so
    // they are sent here by hand to get rid of the closed editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_STREQ(Attribute(L"Tag")->GetRoute(), L"Nozzle(1).Flange.Tag");
    // The edit marks the library as modified but tells no other form.
    EXPECT_TRUE(fixture.hints.empty());
    EXPECT_TRUE(fixture.Library("Forms.vxcl")->IsModified());
}

TEST_F(CompositeViewFormTest, CopyAttributeThenPasteAddsACopyAfterTheCurrentRow)
{
    form->show();
    Select(L"Tag");
    ASSERT_TRUE(StateOf(Cmd::CopyAttribute).enabled);
    form->Execute(Cmd::CopyAttribute);
    // Paste goes by the row that is current at that moment, not by the one copied. Rating is at
    // index 3, so the copy lands at index 4.
    Select(L"Rating");
    ASSERT_TRUE(StateOf(Cmd::Paste).enabled);
    form->Execute(Cmd::Paste);
    EXPECT_EQ(AttributeNames()[4], L"Copy Of Tag");
    EXPECT_EQ(List().CurrentItem(), Row(L"Copy Of Tag"));
    EXPECT_NE(Attribute(L"Tag"), nullptr);
    // The clipboard is shared by the whole process; left filled, it could turn Paste on in a later
    // test.
    QGuiApplication::clipboard()->clear();
}

// The row menu offers Find Attribute and the view's own properties, enabled,
// and each opens its dialog for the shown view.
TEST_F(CompositeViewFormTest, RowMenuFindsAttributesAndOpensTheViewsProperties)
{
    Select(L"Weight");
    // The menu is built but never opened, so no popup loop runs and the actions can be triggered
    // directly.
    const std::unique_ptr<QMenu> menu = form->MakeRowMenu();
    QAction* find = OwnerMenuAction(*menu, Cmd::FindAttribute);
    QAction* properties = OwnerMenuAction(*menu, Cmd::ItemFormProperties);
    ASSERT_NE(find, nullptr);
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(find->text(), QStringLiteral("&Find Attribute..."));
    EXPECT_EQ(properties->text(), QStringLiteral("Composite Properties..."));
    EXPECT_TRUE(find->isEnabled());
    EXPECT_TRUE(properties->isEnabled());

    find->trigger();
    ASSERT_EQ(fixture.dialogs.findAttributeRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.findAttributeRequests[0].kind, ItemCompositeView);
    EXPECT_EQ(fixture.dialogs.findAttributeRequests[0].item, fixture.Handle(View()));
    properties->trigger();
    ASSERT_EQ(fixture.dialogs.itemRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.itemRequests[0].kind, ItemCompositeView);
    EXPECT_EQ(fixture.dialogs.itemRequests[0].item, fixture.Handle(View()));
}

TEST_F(CompositeViewFormTest, ItemCommandsReachTheWindowsServicesAndDialogs)
{
    // Without a current row these commands act on the view itself; once Weight is selected, the
    // same two act on the attribute. The four calls are recorded in that order.
    form->Execute(Cmd::ShowUsage);
    form->Execute(Cmd::CheckConstruct);
    Select(L"Weight");
    form->Execute(Cmd::ShowUsage);
    form->Execute(Cmd::CheckConstruct);
    ASSERT_EQ(fixture.services.calls.size(), 4u);
    EXPECT_EQ(fixture.services.calls[0].kind, ItemCompositeView);
    EXPECT_EQ(fixture.services.calls[1].kind, ItemCompositeView);
    EXPECT_EQ(fixture.services.calls[2].kind, ItemCompositeViewAttribute);
    EXPECT_EQ(fixture.services.calls[3].item, ItemPtr(Attribute(L"Weight")));

    form->Execute(Cmd::FindAttribute);
    ASSERT_EQ(fixture.dialogs.findAttributeRequests.size(), 1u);
    // Two property commands differ here: this one keeps naming the composite view even with a row
    // selected, while Properties opens the selected attribute.
    EXPECT_EQ(StateOf(Cmd::ItemFormProperties).text, L"Composite Properties...");
    form->Execute(Cmd::Properties);
    ASSERT_EQ(fixture.dialogs.itemRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.itemRequests[0].kind, ItemCompositeViewAttribute);
    EXPECT_EQ(fixture.dialogs.itemRequests[0].item, fixture.Handle(*Attribute(L"Weight")));

    StringPairMap edited;
    edited.SetAt(L"Source", L"Datasheet");
    // The edited map is queued as the dialog's answer before the command runs, and is then read
    // back from the attribute itself.
    fixture.dialogs.customProperties.push_back(edited);
    form->Execute(Cmd::CustomProperties);
    StringPairMap stored;
    Attribute(L"Weight")->GetCustomProperties(stored);
    const SearchResult source = stored.Find(L"Source");
    ASSERT_TRUE(source.found);
    EXPECT_EQ(stored[source.index].value.view(), L"Datasheet");
}

} // namespace
