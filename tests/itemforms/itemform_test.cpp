/*
 * Takes a form from its first fill through a change of item, hints in and out, activation and
 * closing, either inside an MDI frame or as a window of its own. Handing the form an item handle
 * makes it set the title, build the columns and insert the rows; the tests then read the counters
 * and records kept by the test form and the fixture. Closing is queued, so the tests that close a
 * form run the event loop before they look at the result. Expected column counts include one
 * filler column while fixed column scrolling is on.
 */
#include "itemforms/itemformtestform.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <optional>

namespace {

using vxtest::ItemFormTestForm;
using vxtest::ItemFormTestRows;

// Adds the framed case to the shared fixture; tests of a form without a frame build it on the
// stack instead.
class ItemForm : public vxtest::ItemFormTest {
protected:
    // A new form in a frame of the area, handed Pump as the window hands a form its item.
    ItemFormTestForm* OpenInFrame(QMdiArea& area, bool fixedColumn = true)
    {
        auto* form = new ItemFormTestForm(Context(fixedColumn));
        // The area wraps the form in a subwindow and makes that its parent, so parentWidget() is
        // the frame in the tests below. The frame owns the form from here on, and the area owns
        // the frame.
        QMdiSubWindow* frame = area.addSubWindow(form);
        // Closing a subwindow would otherwise just hide it; with this attribute the close deletes
        // the frame and the form in it.
        frame->setAttribute(Qt::WA_DeleteOnClose);
        form->SetItem(PumpHandle());
        frame->show();
        return form;
    }
};

TEST_F(ItemForm, TheInitialUpdateTitlesTheFrameMakesTheColumnsFillsAndSetsTheFont)
{
    for (const bool fixedColumn : {true, false}) {
        QMdiArea area;
        ItemFormTestForm* form = OpenInFrame(area, fixedColumn);

        EXPECT_EQ(form->parentWidget()->windowTitle(), QStringLiteral("Pump"));
        EXPECT_EQ(form->ShownHandle(), PumpHandle());
        EXPECT_EQ(form->fills, 1);
        EXPECT_EQ(form->list->Roots().size(), 2u);
        EXPECT_EQ(form->list->FixedColumnScrolling(), fixedColumn);
        // The class kind has 13 columns, so the count is 13 + 1 filler = 14 with fixed scrolling
        // and 13 without.
        EXPECT_EQ(form->list->ListColumnCount(), fixedColumn ? 14 : 13) << "the filler comes with fixed scrolling";
        EXPECT_EQ(form->list->ColumnIdOfListColumn(1), 1);
        EXPECT_EQ(form->list->font().family(), QStringLiteral("Tahoma"));
        EXPECT_DOUBLE_EQ(form->list->font().pointSizeF(), 8.5);
    }
}

TEST_F(ItemForm, TheColumnsFollowTheApplicationsSetOfTheKind)
{
    ItemFormTestForm before(Context());
    before.SetItem(PumpHandle());
    // The toggle commands run parallel to the column ids from 33130 for id 0, so 33133 toggles id
    // 3.
    before.Execute(static_cast<Cmd>(33133));  // Description hidden
    before.Execute(Cmd::SaveColumns);

    ItemFormTestForm after(Context());
    after.SetItem(PumpHandle());
    EXPECT_EQ(after.list->ListColumnOfColumnId(3), -1) << "a form opened later shows the saved layout";
    // 13 columns less the hidden one, plus the filler: 13 - 1 + 1 = 13.
    EXPECT_EQ(after.list->ListColumnCount(), 13);
}

// A form handed another item shows it in the columns it has.
TEST_F(ItemForm, AnotherItemIsTitledAndFilledAgain)
{
    QMdiArea area;
    ItemFormTestForm* form = OpenInFrame(area);
    // Hidden without saving, so the check at the end shows that the second item leaves this form's
    // own columns alone rather than reading a stored layout.
    form->Execute(static_cast<Cmd>(33133));
    CCSClass* equipment = fixture.Class(L"Equipment");
    ASSERT_NE(equipment, nullptr);

    form->SetItem(fixture.Handle(*equipment));

    EXPECT_EQ(form->parentWidget()->windowTitle(), QStringLiteral("Equipment"));
    EXPECT_EQ(form->fills, 2);
    // Both fills insert the same two texts, so rows left over from the first would make this 4.
    EXPECT_EQ(form->list->Roots().size(), 2u) << "the rows of the first fill are gone";
    EXPECT_EQ(form->list->ListColumnOfColumnId(3), -1) << "the columns stay as the user left them";
}

TEST_F(ItemForm, WithoutAFrameTheFormTitlesItselfAndACaptionIsShownAsItIs)
{
    ItemFormTestForm form(Context());
    form.SetItem(PumpHandle());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Pump"));

    QMdiArea area;
    ItemFormTestForm* framed = OpenInFrame(area);
    framed->Retitle(L"A[*]");
    // Qt reads a single [*] in a window title as the place of the modified mark and a doubled one
    // as the literal text. windowTitle() returns the string as it was set, so the doubling is
    // visible here.
    EXPECT_EQ(framed->parentWidget()->windowTitle(), QStringLiteral("A[*][*]")) << "escaped: no modified mark";
}

TEST_F(ItemForm, TheListFillsTheForm)
{
    ItemFormTestForm form(Context());
    form.SetItem(PumpHandle());
    form.resize(320, 180);
    form.show();
    // Lets the pending show and resize events arrive before the geometries are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.list->geometry(), form.rect());
    form.resize(500, 260);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.list->geometry(), form.rect());
}

TEST_F(ItemForm, AnItemGoneSinceResolvesToNothing)
{
    ItemFormTestForm form(Context());
    form.SetItem(PumpHandle());
    EXPECT_EQ(form.ShownItem<CCSClass>(), Pump());
    // The form was given a handle, not a pointer, so ShownItem has to look the class up again and
    // must come back with null once it is deleted.
    ASSERT_TRUE(Pump()->Delete(nullptr));
    EXPECT_EQ(form.ShownItem<CCSClass>(), nullptr);
}

TEST_F(ItemForm, RefillDeletesTheRowsAndFillsAgainUnderTheModelTester)
{
    ItemFormTestForm form(Context());
    // The testers are attached before the first SetItem, so they watch the columns and rows being
    // made as well as the refill. One checks the source model and the other the model the view
    // shows; in Fatal mode a broken model rule aborts the run.
    QAbstractItemModelTester sourceTester(&form.list->SourceModel(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester viewTester(form.list->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    form.SetItem(PumpHandle());
    // One text instead of two: a single root afterwards proves that the old rows went and the new
    // text was read.
    form.rowTexts = {L"Seal"};
    form.Refill();
    EXPECT_EQ(form.fills, 2);
    ASSERT_EQ(form.list->Roots().size(), 1u);
    EXPECT_EQ(form.list->GetDisplayText(*form.list->Roots()[0], 0), L"Seal");
}

// A hint of a kind without its item (associations changed) still reaches
// the form: only the plain update carries nothing a form acts on.
TEST_F(ItemForm, APlainUpdateDoesNothingAndAnyOtherHintReachesTheForm)
{
    ItemFormTestForm form(Context());
    form.SetItem(PumpHandle());
    // The cases cover an empty item, a typed null pointer and a real class. Of these hints just
    // the default-constructed one is held back, so a missing item alone must not stop a hint.
    const struct {
        UpdateHint hint;
        bool heard;
    } cases[] = {
        {UpdateHint{}, false},
        {UpdateHint{UpdateHint::ItemChanged, ItemClass, {}, std::nullopt}, true},
        {UpdateHint{UpdateHint::ItemChanged, ItemAssociation, {}, std::nullopt}, true},
        {UpdateHint{UpdateHint::ItemChanged, ItemClass, ItemPtr{static_cast<CCSClass*>(nullptr)}, std::nullopt},
         true},
        {UpdateHint{UpdateHint::ItemChanged, ItemClass, Pump(), std::nullopt}, true},
        {UpdateHint{UpdateHint::LocateItem, ItemAttribute, {}, CLocationObject{}}, true},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the count afterwards is 1 or 0 for this hint alone.
        form.hints.clear();
        form.OnUpdate(c.hint);
        EXPECT_EQ(form.hints.size(), c.heard ? 1u : 0u) << c.hint.number;
    }
}

TEST_F(ItemForm, AFormSendsItsHintsAsTheirSenderOrWithoutOne)
{
    ItemFormTestForm form(Context());
    form.SetItem(PumpHandle());
    std::vector<std::pair<UpdateHint, QObject*>> sent;
    QObject::connect(&document, &LibraryDocument::updateHint,
                     [&sent](const UpdateHint& hint, QObject* sender) { sent.emplace_back(hint, sender); });

    form.SendItemChanged(ItemClass, Pump());
    form.SendAddedRemoved(ItemClass, Pump());
    form.SendAddedRemovedToAll(ItemClass, Pump());

    // Stops here on a wrong count, because the loop below indexes two arrays of three by the
    // position in sent.
    ASSERT_EQ(sent.size(), 3u);
    const UpdateHint::Number numbers[] = {UpdateHint::ItemChanged, UpdateHint::ItemsAddedRemoved,
                                          UpdateHint::ItemsAddedRemoved};
    // Both added/removed calls send the same hint number; what sets the one to all apart is its
    // null sender.
    QObject* const senders[] = {&form, &form, nullptr};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].first.number, numbers[i]);
        EXPECT_EQ(sent[i].first.kind, ItemClass);
        EXPECT_EQ(sent[i].first.item, ItemPtr{Pump()});
        EXPECT_EQ(sent[i].second, senders[i]);
    }
}

TEST_F(ItemForm, AFormClosesItsFrameOnceTheEventLoopIsBackAndHearsNothingMeanwhile)
{
    QMdiArea area;
    area.show();
    ItemFormTestForm* form = OpenInFrame(area);
    form->closeOnRemoval = true;
    // A QPointer turns null when its widget is destroyed, so the deletion can be checked without
    // touching a dead frame.
    QPointer<QWidget> frame = form->parentWidget();
    const UpdateHint removed{UpdateHint::ItemsAddedRemoved, ItemClass, Pump(), std::nullopt};

    // The first hint makes the test form call CloseForm from inside OnHint. The second arrives
    // while that close is still pending and must not be recorded.
    form->OnUpdate(removed);
    form->OnUpdate(removed);

    ASSERT_FALSE(frame.isNull()) << "never during the hint";
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(form->hints.size(), 1u) << "a closing form hears no more hints";
    QCoreApplication::processEvents();
    // processEvents() runs the queued close, but outside a running event loop it leaves deferred
    // deletes waiting. They have to be sent explicitly before the frame is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
}

TEST_F(ItemForm, AFormWithoutFrameClosesItself)
{
    ItemFormTestForm form(Context());
    form.SetItem(PumpHandle());
    form.show();
    form.CloseForm();
    // CloseForm has merely queued the close. The form lives on the stack and is not deleted by it,
    // so it can still be asked whether it is visible.
    EXPECT_TRUE(form.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ItemForm, TheListIsActiveExactlyWhileItsFrameIsTheActiveSubwindow)
{
    QMdiArea area;
    area.resize(600, 400);
    area.show();
    ItemFormTestForm* first = OpenInFrame(area);
    ItemFormTestForm* second = OpenInFrame(area);

    // Going back to the first form checks that a list which lost its active state regains it.
    for (ItemFormTestForm* active : {first, second, first}) {
        area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(active->parentWidget()));
        EXPECT_EQ(first->list->IsActive(), active == first);
        EXPECT_EQ(second->list->IsActive(), active == second);
    }
}

TEST_F(ItemForm, StatusTextGoesToPane123)
{
    ItemFormTestForm form(Context());
    // No item has been set: the status text does not depend on one.
    form.SetStatusText(L"Pump::Seal");
    ASSERT_EQ(services.statusTexts.size(), 1u);
    EXPECT_EQ(services.statusTexts[0].first, 123);
    EXPECT_EQ(services.statusTexts[0].second, L"Pump::Seal");
}

// An edit still open when the form goes stores nothing, whether the form is
// deleted or its frame closed; Enter stores it, which shows the record works.
TEST_F(ItemForm, AnOpenEditEndsStoringNothingWhenTheFormGoes)
{
    enum class Ending { Enter, CloseFrame, DeleteForm };
    const struct {
        // What SetCellText should have received, as column id and text. The typed X lands in front
        // of Seal, hence XSeal for column 0.
        Ending ending;
        ItemFormTestRows::Record stored;
    } cases[] = {
        {Ending::Enter, {{0, L"XSeal"}}},
        {Ending::CloseFrame, {}},
        {Ending::DeleteForm, {}},
    };
    for (const auto& c : cases) {
        // Declared before the area, so it is destroyed after the area and the forms in it; a store
        // made while a form is torn down would still find a live vector.
        ItemFormTestRows::Record stored;
        QMdiArea area;
        area.resize(600, 400);
        area.show();
        QApplication::setActiveWindow(&area);
        // Key input needs an active window, so the round does not go on until the area has become
        // one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        ItemFormTestForm* form = OpenInFrame(area);
        form->rows.record = &stored;
        CTreeItem* seal = form->list->Roots()[0].get();
        form->list->SelectTreeItem(seal);
        // Opens the editor directly instead of through a click; it is then found by its object
        // name among the children of the viewport.
        form->list->ShowInPlaceEdit(form->list->CellRect(seal, 0), L"Seal");
        auto* editor = form->list->viewport()->findChild<QLineEdit*>(QStringLiteral("inplaceEditor"));
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("X"));

        switch (c.ending) {
        case Ending::Enter: QTest::keyClick(editor, Qt::Key_Return); break;
        case Ending::CloseFrame: form->parentWidget()->close(); break;
        // Deletes the form from within its frame, while the area and the frame are still there.
        case Ending::DeleteForm: delete form; break;
        }
        // Finishes the queued close and deletion first, so that a store made late, during
        // teardown, would also show up in the record.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(stored, c.stored) << static_cast<int>(c.ending);
    }
}

} // namespace
