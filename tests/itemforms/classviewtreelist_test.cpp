/*
 * Drives a class view tree list through drops, pastes, sorting, expansion and insertion, and
 * checks each result both in the list's rows and in the attributes stored in the class view. A
 * drop test selects a row, wraps an attribute handle in a payload and passes it to DropRows
 * together with the target row. Payloads of class view rows copy or move an attribute directly,
 * while payloads of composite rows open the drop menu, whose answer DropMenuPick supplies. The
 * fixture records hints, prompts and dialogs, so answers have to be queued before the call that
 * asks for them. No form reacts to the recorded hints here, so after a move the tests call
 * DeleteRowsShowing themselves.
 */
#include "itemforms/classviewtreelisttesting.h"

#include "viewsunits/csclassviewbinding.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vxtest {
namespace {

using ClassViewTreeListTest = ClassViewListTest;

// Row kind 16 marks an attribute dragged from a class view list; the hint raised by a move carries
// the same number as its kind.
TransferPayload ClassViewRowPayload(const ItemHandle& attribute)
{
    return FormRowTransfer{16, attribute, 0};
}
// Row kind 15 carries a composite view's attribute. Dropping one goes through the drop menu
// instead of copying or moving straight away.
TransferPayload CompositeRowPayload(const ItemHandle& attribute)
{
    return FormRowTransfer{15, attribute, 0};
}

// Drop menu 234 picks the command and keeps what it offered.
struct DropMenuPick {
    // Read each time the menu runs, so a test can change it between two drops without calling
    // Install again.
    std::optional<Cmd> pick;
    std::vector<ClassViewDropMenuEntry> offered;
    // The runner captures this, so the object has to stay at its address for as long as the list
    // may open the menu.
    void Install(CClassViewTreeList& list)
    {
        list.SetDropMenuRunner([this](QPoint, std::span<const ClassViewDropMenuEntry> entries) {
            // The span only views the caller's entries, so they are copied for checks made after
            // the drop has returned.
            offered.assign(entries.begin(), entries.end());
            return pick;
        });
    }
    // Gives false both for a disabled command and for one that was not offered, so only a true
    // result proves that the entry was there.
    bool Enabled(Cmd id) const
    {
        for (const ClassViewDropMenuEntry& entry : offered) {
            if (entry.id == id) return entry.enabled;
        }
        return false;
    }
};

// Each ">" in a name stands for one level of depth. Expanding Nozzle, Seal and Nozzle.Flange adds
// Flange, Rating, Seal Type and Flush Plan, which takes the list from six rows to ten.
TEST_F(ClassViewTreeListTest, NodesAndReferencesExpandIntoTheirViewsRows)
{
    CClassViewTreeList& list = Open(L"PumpView");
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"Tag", L"Size", L"Weight", L"Nozzle", L"Seal", L"Colour"}));
    list.Expand(Row(list, L"Nozzle"), true);
    list.Expand(Row(list, L"Seal"), true);
    list.Expand(Row(list, L"Nozzle.Flange"), true);
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"Tag", L"Size", L"Weight", L"Nozzle", L">Flange", L">>Rating",
                                                      L"Seal", L">Seal Type", L">Flush Plan", L"Colour"}));
    // Collapsing must not make the row look like a leaf, or the user could not open it again.
    // Size, which refers to no view, is the counterexample.
    list.Collapse(Row(list, L"Nozzle"));
    EXPECT_TRUE(Row(list, L"Nozzle")->HasChildren()) << "a collapsed reference stays expandable";
    EXPECT_FALSE(Row(list, L"Size")->HasChildren());
}

// Each level is sorted by itself. Descending by name gives Weight, Tag, Size, Seal at the top, and
// below Seal its own rows as Seal Type, Flush Plan; ascending reverses both levels.
TEST_F(ClassViewTreeListTest, SortingKeepsChildrenBelowTheirParents)
{
    CClassViewTreeList& list = Open(L"PumpView");
    list.Expand(Row(list, L"Seal"), true);
    list.SortByColumn(kCvName, false);
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"Weight", L"Tag", L"Size", L"Seal", L">Seal Type",
                                                      L">Flush Plan", L"Nozzle", L"Colour"}));
    list.SortByColumn(kCvName, true);
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"Colour", L"Nozzle", L"Seal", L">Flush Plan", L">Seal Type",
                                                      L"Size", L"Tag", L"Weight"}));
    // Column -1 means no sort column: the rows return to the order stored in the view, and Seal
    // stays expanded.
    list.SortByColumn(-1, true);
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"Tag", L"Size", L"Weight", L"Nozzle", L"Seal", L">Seal Type",
                                                      L">Flush Plan", L"Colour"}));
}

// The view starts with six attributes. Copying Tag onto Size makes seven and copying Size below
// the rows makes eight; the attempts after that must leave it at eight.
TEST_F(ClassViewTreeListTest, CopyInsideTheViewNamesTheCopyAfterTheTarget)
{
    CClassViewTreeList& list = Open(L"PumpView");
    CTreeItem* size = Row(list, L"Size");
    list.SelectTreeItem(size);
    list.Rows().DropRows(size, ClassViewRowPayload(fixture.Handle(*Attribute(L"PumpView", L"Tag"))),
                         RowTransferEffect::Copy);
    EXPECT_EQ(AttributeNames(*View(L"PumpView")),
              (std::vector<std::wstring>{L"Tag", L"Size", L"Copy Of Tag", L"Weight", L"Nozzle", L"Seal", L"Colour"}));
    // The new row becomes the current item. Only the name is changed by the copy; the display name
    // is still that of Tag.
    EXPECT_EQ(list.Rows().CellText(*list.CurrentItem(), kCvName), L"Copy Of Tag");
    EXPECT_EQ(list.Rows().CellText(*list.CurrentItem(), kCvDisplayName), L"Tag number");
    // A copy takes nothing away, so no hint about removed items is raised, but the owner is still
    // told to refresh once.
    EXPECT_TRUE(fixture.hints.empty());
    EXPECT_EQ(owners.back()->refreshes, 1) << "the form works the link class out again";
    // Below the rows, after a drag that last passed Colour: after Colour.
    list.SelectTreeItem(Row(list, L"Colour"));
    list.Rows().DropRows(nullptr, ClassViewRowPayload(fixture.Handle(*Attribute(L"PumpView", L"Size"))),
                         RowTransferEffect::Copy);
    EXPECT_EQ(AttributeNames(*View(L"PumpView")).back(), L"Copy Of Size");
    // On itself, or a stale payload: nothing.
    list.SelectTreeItem(size);
    list.Rows().DropRows(size, ClassViewRowPayload(fixture.Handle(*Attribute(L"PumpView", L"Size"))),
                         RowTransferEffect::Copy);
    // An empty handle names no attribute, so the drop is already refused at the query.
    EXPECT_FALSE(list.Rows().MayDropRows(size, ClassViewRowPayload(ItemHandle{})));
    EXPECT_EQ(AttributeNames(*View(L"PumpView")).size(), 8u);
}

// A move inside one view keeps the attribute's name and its mappings.
TEST_F(ClassViewTreeListTest, MoveInsideTheViewKeepsItsLink)
{
    CClassViewTreeList& list = Open(L"PumpView");
    CCSClassViewAttribute* tag = Attribute(L"PumpView", L"Tag");
    // Taken before the drop because the move replaces the attribute: at the end this handle
    // resolves to null, and the tag pointer must not be used after the drop.
    const ItemHandle moved = fixture.Handle(*tag);
    CTreeItem* colour = Row(list, L"Colour");
    list.SelectTreeItem(colour);
    list.Rows().DropRows(colour, ClassViewRowPayload(moved), RowTransferEffect::Move);
    // The form drops the moved attribute's rows on the hint.
    list.DeleteRowsShowing(moved);
    EXPECT_EQ(AttributeNames(*View(L"PumpView")),
              (std::vector<std::wstring>{L"Size", L"Weight", L"Nozzle", L"Seal", L"Colour", L"Tag"}));
    EXPECT_EQ(list.Rows().CellText(*Row(list, L"Tag"), kCvLink), L"PumpCV.Tag");
    // The mapping is stored in the binding under the attribute's name, so it has to survive the
    // removal of the old attribute.
    EXPECT_EQ(std::wstring(fixture.Binding(L"B1")->GetMappedCompositeAttribute(L"Tag")), L"Tag");
    // The link cell is worked out from the owner's link when it is read. Changing Pump to Valve
    // turns PumpCV.Tag into ValveCV.Tag without refilling the rows.
    owners.back()->link = L"Valve";
    EXPECT_EQ(list.Rows().CellText(*Row(list, L"Tag"), kCvLink), L"ValveCV.Tag");
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"Size", L"Weight", L"Nozzle", L"Seal", L"Colour", L"Tag"}));
    // One hint covers the whole move. It has no sender, so no receiver is singled out as the
    // source of the change.
    ASSERT_EQ(fixture.hints.size(), 1u);
    EXPECT_EQ(fixture.hints[0].number, UpdateHint::ItemsAddedRemoved);
    EXPECT_EQ(fixture.hints[0].kind, 16);
    EXPECT_EQ(fixture.hints[0].sender, nullptr);
    EXPECT_EQ(fixture.Store().Resolve(moved).item, nullptr);
}

// A node moved inside its view takes its hidden view's rows along; the other
// rows stay live.
TEST_F(ClassViewTreeListTest, MovedNodeKeepsItsHiddenViewsAttributes)
{
    CClassViewTreeList& list = Open(L"PumpView");
    const ItemHandle seal = fixture.Handle(*Attribute(L"PumpView", L"Seal"));
    CTreeItem* tag = Row(list, L"Tag");
    list.SelectTreeItem(tag);
    list.Rows().DropRows(tag, ClassViewRowPayload(seal), RowTransferEffect::Move);
    list.DeleteRowsShowing(seal);
    EXPECT_EQ(AttributeNames(*View(L"PumpView")),
              (std::vector<std::wstring>{L"Tag", L"Seal", L"Size", L"Weight", L"Nozzle", L"Colour"}));
    // Removing the rows of the old Seal must not take along or invalidate rows of other
    // attributes, nor the row made for the moved one.
    for (const CTreeItem* row : list.VisibleRows()) EXPECT_TRUE(list.Rows().IsLive(*row));
    // Looked up again by name, since the moved attribute is reached through a new item and not
    // through the handle taken earlier.
    CCSClassViewAttribute* moved = Attribute(L"PumpView", L"Seal");
    ASSERT_TRUE(ClassViewRows::IsNode(*moved));
    EXPECT_EQ(AttributeNames(*ClassViewRows::ExpandableView(*moved)),
              (std::vector<std::wstring>{L"Seal Type", L"Flush Plan"}));
    list.Expand(Row(list, L"Seal"), true);
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"Tag", L"Seal", L">Seal Type", L">Flush Plan", L"Size",
                                                      L"Weight", L"Nozzle", L"Colour"}));
}

// Payloads that name nothing droppable change nothing: an attribute deleted
// since the copy, an item of another kind, another kind of row.
TEST_F(ClassViewTreeListTest, StaleOrForeignPayloadsChangeNothing)
{
    CClassViewTreeList& list = Open(L"PumpView");
    CCSClassView& view = *View(L"PumpView");
    const ItemHandle size = fixture.Handle(*Attribute(L"PumpView", L"Size"));
    // The attribute is deleted directly in the view, so the list is told separately to drop its
    // row. The handle is kept on purpose and now names nothing.
    ASSERT_TRUE(view.DeleteAttribute(view.FindAttribute(L"Size")));
    list.DeleteRowsShowing(size);
    // The second payload has the right row kind, 16, but its handle leads to a composite
    // attribute. The last is a tree node transfer and not a form row at all.
    const TransferPayload payloads[] = {
        ClassViewRowPayload(size),
        ClassViewRowPayload(fixture.Handle(*Composite(L"PumpCV", L"Tag"))),
        FormRowTransfer{2, fixture.Handle(*fixture.Attribute(L"Pump", L"Tag")), 1},
        TreeNodeTransfer{1, fixture.Handle(view), 7},
    };
    CTreeItem* tag = Row(list, L"Tag");
    list.SelectTreeItem(tag);
    // DropRows and PasteRows are called although MayDropRows has refused, so they have to check
    // the payload themselves and not rely on the caller having asked.
    for (const TransferPayload& payload : payloads) {
        EXPECT_FALSE(list.Rows().MayDropRows(tag, payload));
        list.Rows().DropRows(tag, payload, RowTransferEffect::Move);
        list.Rows().PasteRows(tag, payload, RowTransferEffect::Copy);
    }
    EXPECT_EQ(AttributeNames(view), (std::vector<std::wstring>{L"Tag", L"Weight", L"Nozzle", L"Seal", L"Colour"}));
    EXPECT_TRUE(fixture.hints.empty());
}

// V already holds a Tag, so the attribute moved from PumpView arrives as Copy Of Tag, directly
// after the selected Remarks, and disappears from PumpView.
TEST_F(ClassViewTreeListTest, MoveToAnotherViewHoldingTheNameGivesCopyOf)
{
    CClassViewTreeList& source = Open(L"PumpView");
    CClassViewTreeList& target = Open(L"V", L"");
    source.Expand(Row(source, L"Nozzle"), true);
    CCSClassViewAttribute* tag = Attribute(L"PumpView", L"Tag");
    const ItemHandle moved = fixture.Handle(*tag);
    CTreeItem* remarks = Row(target, L"Remarks");
    target.SelectTreeItem(remarks);
    target.Rows().DropRows(remarks, ClassViewRowPayload(moved), RowTransferEffect::Move);
    EXPECT_NE(Attribute(L"V", L"Copy Of Tag"), nullptr);
    EXPECT_EQ(Attribute(L"PumpView", L"Tag"), nullptr);
    // The hint reaches the forms; here the lists drop the rows as they would.
    ASSERT_EQ(fixture.hints.size(), 1u);
    source.DeleteRowsShowing(moved);
    EXPECT_EQ(Row(source, L"Tag"), nullptr);
    // The target list shows the new row without being refilled; only the source list needed
    // DeleteRowsShowing.
    EXPECT_EQ(Names(target), (std::vector<std::wstring>{L"Remarks", L"Copy Of Tag", L"Tag", L"Notes"}));

    // Next to Notes, whose view definition lies in the read-only include,
    // nothing can go.
    target.SelectTreeItem(Row(target, L"Notes"));
    target.Rows().DropRows(nullptr, ClassViewRowPayload(fixture.Handle(*Attribute(L"PumpView", L"Size"))),
                           RowTransferEffect::Copy);
    EXPECT_EQ(AttributeNames(*View(L"V")), (std::vector<std::wstring>{L"Remarks", L"Copy Of Tag", L"Tag", L"Notes"}));
}

// One attribute can have several rows when two attributes refer to the same view.
// DeleteRowsShowing has to find them all and leaves the attribute itself in its view.
TEST_F(ClassViewTreeListTest, DeletingRowsRemovesEveryRowShowingTheAttribute)
{
    CClassViewTreeList& list = Open(L"PumpView");
    list.Rows().SetCellText(*Row(list, L"Tag"), kCvType, L"String");
    // Size now refers to the same view as Nozzle, so Flange appears below both.
    ASSERT_NE(Attribute(L"PumpView", L"Size")->SetClassViewName(L"NozzleView"), EditResult::Refused);
    // The existing rows were built before Size referred to a view, so the list is emptied and
    // filled again.
    list.DeleteAllItems();
    list.FillRows();
    list.Expand(Row(list, L"Size"), true);
    list.Expand(Row(list, L"Nozzle"), true);
    const ItemHandle flange = fixture.Handle(*Attribute(L"NozzleView", L"Flange"));
    // The two rows are Size.Flange and Nozzle.Flange. Once they are gone both parents have no rows
    // left, and the six top rows remain.
    EXPECT_EQ(list.RowsShowing(flange).size(), 2u);
    list.DeleteRowsShowing(flange);
    EXPECT_TRUE(list.RowsShowing(flange).empty());
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"Tag", L"Size", L"Weight", L"Nozzle", L"Seal", L"Colour"}));
}

// Rating lies inside the node Flange, so linking it takes two bindings to PumpCV: one on
// NozzleView and one on the node's hidden view. Neither view has another binding in the way, so no
// prompt appears.
TEST_F(ClassViewTreeListTest, SynchronizeLinkBindsTheNodeViewsWithoutAsking)
{
    CClassViewTreeList& list = Open(L"NozzleView", L"");
    DropMenuPick menu{Cmd::DropSynchronizeLink, {}};
    menu.Install(list);
    CTreeItem* rating = Row(list, L"Flange.Rating");
    ASSERT_NE(rating, nullptr);
    const TransferPayload payload = CompositeRowPayload(fixture.Handle(*Composite(L"PumpCV", L"Rating")));
    ASSERT_TRUE(list.Rows().MayDropRows(rating, payload));
    list.SelectTreeItem(rating);
    list.Rows().DropRows(rating, payload, RowTransferEffect::Copy);
    // The offered entries are only known after the drop, because the menu runs inside DropRows.
    EXPECT_TRUE(menu.Enabled(Cmd::DropSynchronizeTypeClassView));
    EXPECT_TRUE(menu.Enabled(Cmd::DropCancel));
    EXPECT_TRUE(fixture.prompt.asked.empty());
    CCSCompositeView& pumpCV = *fixture.CompositeView(L"PumpCV");
    EXPECT_NE(View(L"NozzleView")->FindBinding(pumpCV), nullptr);
    // A node's hidden view is found under the name of the outer view followed by the node's name,
    // here NozzleView and Flange. The mapping for Rating belongs to this inner binding.
    const CCSClassViewBinding* node = View(L"NozzleView Flange")->FindBinding(pumpCV);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(std::wstring(node->GetMappedCompositeAttribute(L"Rating")), L"Rating");
    // Synchronizing also sets the owner's link to Pump, which is why the link cell can then read
    // PumpCV.Rating.
    EXPECT_EQ(owners.back()->link, L"Pump");
    EXPECT_EQ(list.Rows().CellText(*Row(list, L"Flange.Rating"), kCvLink), L"PumpCV.Rating");
}

// V is bound to a different composite view already, so a drop from ValveCV has to ask first.
// Cancel must stop before anything is written.
TEST_F(ClassViewTreeListTest, AnotherBindingIsAskedForAndCancelChangesNothing)
{
    CClassViewTreeList& list = Open(L"V");
    DropMenuPick menu{Cmd::DropSynchronizeLink, {}};
    menu.Install(list);
    // Queued before the drop, since the prompt is answered while DropRows is still running.
    fixture.prompt.answers.push_back(PromptAnswer::Cancel);
    CTreeItem* remarks = Row(list, L"Remarks");
    list.SelectTreeItem(remarks);
    list.Rows().DropRows(remarks, CompositeRowPayload(fixture.Handle(*Composite(L"ValveCV", L"Tag"))),
                         RowTransferEffect::Copy);
    ASSERT_EQ(fixture.prompt.asked.size(), 1u);
    EXPECT_EQ(fixture.prompt.asked[0].text,
              L"This Class View is already bound to a different Composite View.\nAre you sure that you wish to "
              L"create an additional binding to this Composite View?");
    EXPECT_EQ(fixture.prompt.asked[0].caption, L"New Composite View Binding");
    EXPECT_EQ(View(L"V")->FindBinding(*fixture.CompositeView(L"ValveCV")), nullptr);
    // A missing binding alone would not show that nothing was touched; the library must not be
    // marked as modified either.
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
}

// Inserting creates a Rating attribute right after Tag, takes its type from the composite
// attribute and links it, all in one command.
TEST_F(ClassViewTreeListTest, InsertAfterFromTheDropMenuSynchronizesAll)
{
    CClassViewTreeList& list = Open(L"PumpView");
    DropMenuPick menu{Cmd::DropInsertItemAfter, {}};
    menu.Install(list);
    CTreeItem* tag = Row(list, L"Tag");
    list.SelectTreeItem(tag);
    list.Rows().DropRows(tag, CompositeRowPayload(fixture.Handle(*Composite(L"PumpCV", L"Rating"))),
                         RowTransferEffect::Copy);
    EXPECT_TRUE(menu.Enabled(Cmd::DropInsertItemBefore));
    EXPECT_EQ(AttributeNames(*View(L"PumpView")),
              (std::vector<std::wstring>{L"Tag", L"Rating", L"Size", L"Weight", L"Nozzle", L"Seal", L"Colour"}));
    const CCSClassViewAttribute* rating = Attribute(L"PumpView", L"Rating");
    EXPECT_EQ(rating->GetDataType(), AttributeTypeString);
    EXPECT_EQ(list.Rows().CellText(*list.CurrentItem(), kCvLink), L"PumpCV.Rating");
    // Weight's type and quantity type onto Size.
    menu.pick = Cmd::DropSynchronizeTypeClassView;
    CTreeItem* size = Row(list, L"Size");
    list.SelectTreeItem(size);
    list.Rows().DropRows(size, CompositeRowPayload(fixture.Handle(*Composite(L"PumpCV", L"Weight"))),
                         RowTransferEffect::Copy);
    EXPECT_EQ(Attribute(L"PumpView", L"Size")->GetDataType(), AttributeTypeReal);
    EXPECT_EQ(std::wstring(Attribute(L"PumpView", L"Size")->GetQuantityType()), L"Mass");
}

// The attribute is added to the view before the dialog opens. Cancelling therefore has to delete
// it again, which is checked by the count being back at six.
TEST_F(ClassViewTreeListTest, InsertAttributeRunsTheDialogAndCancelDeletesIt)
{
    CClassViewTreeList& list = Open(L"PumpView");
    // A default result counts as cancelled, so InsertAttribute returns null.
    fixture.dialogs.itemAnswers.push_back([](const ItemDialogRequest&) { return ItemDialogResult{}; });
    EXPECT_EQ(list.InsertAttribute(Row(list, L"Tag"), true, true), nullptr);
    EXPECT_EQ(AttributeNames(*View(L"PumpView")).size(), 6u);
    CCSClassView& view = *View(L"PumpView");
    fixture.dialogs.itemAnswers.push_back([&view](const ItemDialogRequest& request) {
        EXPECT_TRUE(request.newAttribute);
        std::vector<CCSClassViewAttribute*> attributes;
        view.GetAttributes(attributes);
        // The new attribute already stands at index 1, right after Tag, while the dialog is open.
        // Renaming it here plays the user's typing, and the row made afterwards must show Flow.
        AllowRefusal(attributes[1]->SetName(L"Flow"));
        return ItemDialogResult{true, {}};
    });
    CTreeItem* row = list.InsertAttribute(Row(list, L"Tag"), true, true);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Names(list)[1], L"Flow");
    EXPECT_EQ(AttributeNames(view)[1], L"Flow");
}

} // namespace
} // namespace vxtest
