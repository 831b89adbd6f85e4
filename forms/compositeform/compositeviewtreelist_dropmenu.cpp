/*
 * Runs the menu that opens when a row of a class form is dropped on the list. The drop is first
 * stored as handles, then the menu is filled and shown, and the chosen command rebuilds the drop
 * from those handles before it synchronises an attribute. The insert commands create a new
 * attribute, make it the target and go on as a full synchronisation. Enabling and executing share
 * the same stored drop, so a drop must have been stored before either is of use.
 */
#include "forms/compositeform/compositeviewtreelist.h"

#include "classstore/csbase.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "forms/compositeform/compositeviewrows_commands.h"
#include "forms/compositeform/compositeviewrows_sync.h"
#include "forms/treeitem.h"
#include "shell/menuentry.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <QCursor>
#include <QMenu>

#include <array>
#include <string>

namespace {

// The order here is the order in the menu.
constexpr std::array<Cmd, 3> kDropSynchronizeCommands{Cmd::DropSynchronizeTypeComposite, Cmd::DropSynchronizeRoute,
                                                      Cmd::DropSynchronizeAllComposite};

// A text set while the command's state was updated wins over the fixed menu text.
QString CompositeDropMenuText(Cmd id, const CommandState& state)
{
    if (!state.text.empty()) return QString::fromStdWString(state.text);
    const std::string_view text = MenuEntryText(MenuEntry{id});
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void CCompositeViewTreeList::ShowClassRowDropMenu(CTreeItem& dropRow, const ClassRowDrop& drop)
{
    const CCSCompositeViewAttribute* target = rows_.AttributeOf(dropRow);
    // Leaves the previously stored drop untouched when there is nothing to work on.
    if (target == nullptr || drop.sourceClass == nullptr) return;
    CVXClassStore& store = rows_.Store();
    // Stored before the menu opens, since exec runs an event loop in which items may be deleted,
    // and the pointers in the drop would not show that.
    dropTarget_ = rows_.HandleOf(*target);
    dropClass_ = store.HandleOf(*drop.sourceClass);
    dropChain_.clear();
    // The order of the chain is kept, because the route is built from it step by step.
    for (const CCSClassAttribute* step : drop.chain) dropChain_.push_back(store.HandleOf(*step));
    QMenu menu(this);
    FillDropMenu(menu);
    // A dismissed menu gives null and does nothing. Cancel does reach ExecuteDropCommand, but
    // matches no command there and at most redraws the row.
    if (const QAction* chosen = menu.exec(QCursor::pos())) ExecuteDropCommand(static_cast<Cmd>(chosen->data().toInt()));
}

void CCompositeViewTreeList::FillDropMenu(QMenu& menu) const
{
    const auto add = [this](QMenu& into, Cmd id) {
        CommandState state;
        UpdateDropCommand(id, state);
        QAction* action = into.addAction(CompositeDropMenuText(id, state));
        action->setData(static_cast<int>(id));
        action->setEnabled(state.enabled);
    };
    for (Cmd id : kDropSynchronizeCommands) add(menu, id);
    QMenu* insert = menu.addMenu(QStringLiteral("&Insert Attribute"));
    add(*insert, Cmd::DropInsertAttributeBefore);
    add(*insert, Cmd::DropInsertAttributeAfter);
    menu.addSeparator();
    add(menu, Cmd::DropCancel);
}

CTreeItem* CCompositeViewTreeList::DropRow() const
{
    const std::vector<CTreeItem*> rows = RowsOf(rows_.Store().Resolve(dropTarget_).item);
    return rows.empty() ? nullptr : rows.front();
}

// Gives the whole chain or nothing: if the middle one of three steps was deleted, the result is
// empty, not a route with a gap. The item types are checked before the casts, which do not check
// them.
std::optional<ClassRowDrop> CCompositeViewTreeList::LastClassRow() const
{
    const CVXClassStore& store = rows_.Store();
    ClassRowDrop drop;
    CCSBase* sourceClass = store.Resolve(dropClass_).item;
    if (sourceClass == nullptr || sourceClass->GetType() != ItemClass || dropChain_.empty()) return std::nullopt;
    drop.sourceClass = static_cast<CCSClass*>(sourceClass);
    for (const ItemHandle& handle : dropChain_) {
        CCSBase* step = store.Resolve(handle).item;
        if (step == nullptr || step->GetType() != ItemAttribute) return std::nullopt;
        drop.chain.push_back(static_cast<CCSClassAttribute*>(step));
    }
    return drop;
}

void CCompositeViewTreeList::UpdateDropCommand(Cmd id, CommandState& state) const
{
    // The insert commands go by the current row, the synchronise commands by the row dropped on;
    // the two may differ.
    const CTreeItem* current = CurrentItem();
    const CCSCompositeViewAttribute* selected = current != nullptr ? rows_.AttributeOf(*current) : nullptr;
    switch (id) {
    case Cmd::DropSynchronizeTypeComposite:
    case Cmd::DropSynchronizeRoute:
    case Cmd::DropSynchronizeAllComposite:
        state.enabled = DropRow() != nullptr;
        break;
    case Cmd::DropInsertAttributeBefore:
        UpdateInsertBefore(rows_.View(), selected, state);
        // Supplies a text only where the update left none.
        if (state.text.empty()) state.text = L"Insert &Before";
        break;
    case Cmd::DropInsertAttributeAfter:
        UpdateInsertAfter(rows_.View(), selected, state);
        break;
    default:
        break;
    }
}

void CCompositeViewTreeList::ExecuteDropCommand(Cmd id)
{
    if (id == Cmd::DropInsertAttributeBefore || id == Cmd::DropInsertAttributeAfter) {
        const bool after = id == Cmd::DropInsertAttributeAfter;
        CTreeItem* row = rows_.InsertAttribute(CurrentItem(), after);
        // An insert before the current row that fails is tried once more without a row; an insert
        // after is not.
        if (row == nullptr && !after) row = rows_.InsertAttribute(nullptr, false);
        if (row == nullptr) return;
        SelectTreeItem(row);
        // Redirects the stored target to the new row, so that DropRow below finds it and not the
        // row dropped on. The class and chain of the drop stay as they were.
        dropTarget_ = rows_.HandleOf(*rows_.AttributeOf(*row));
        id = Cmd::DropSynchronizeAllComposite;
    }
    CTreeItem* row = DropRow();
    CCSCompositeViewAttribute* target = row != nullptr ? rows_.AttributeOf(*row) : nullptr;
    const std::optional<ClassRowDrop> drop = LastClassRow();
    // The insert has already happened by now, so if the class row is gone the new attribute stays
    // in the view without being synchronised.
    if (target == nullptr || target->GetCompositeView() == nullptr || !drop.has_value()) return;
    if (id == Cmd::DropSynchronizeTypeComposite) SynchronizeType(*target, *drop->Dragged());
    if (id == Cmd::DropSynchronizeRoute) SynchronizeRoute(*target, *drop);
    if (id == Cmd::DropSynchronizeAllComposite) SynchronizeAll(*target, *drop);
    RedrawItem(row);
}
