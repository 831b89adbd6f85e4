#include "forms/enumform/enumerationform.h"

#include "shell/imainframeservices.h"
#include "shell/iuidialogs.h"
#include "viewsunits/csenumeration.h"

void CEnumerationForm::AddEnumerationCommands()
{
    const auto insertRule = [this](bool after) {
        return [this, after](CommandState& state) { state.enabled = rows_.CanInsert(list_->CurrentItem(), after); };
    };
    // Rows move only in the stored order.
    const auto moveRule = [this](int step) {
        return [this, step](CommandState& state) {
            state.enabled = list_->SortColumn() < 0 && rows_.CanMove(list_->CurrentItem(), step);
        };
    };
    AddCommand(Cmd::InsertBefore, insertRule(false), [this] { InsertOption(false); });
    AddCommand(Cmd::InsertAfter, insertRule(true), [this] { InsertOption(true); });
    AddCommand(Cmd::MoveUp, moveRule(-1), [this] { MoveOption(-1); });
    AddCommand(Cmd::MoveDown, moveRule(1), [this] { MoveOption(1); });
    AddCommand(
        Cmd::StopSorting, [this](CommandState& state) { state.enabled = list_->SortColumn() >= 0; },
        [this] { StopSorting(); });
    AddCommand(Cmd::ItemFormProperties, {}, [this] { ShowEnumerationProperties(); });
    // Only text is pasted here: the list takes no rows from the clipboard.
    AddClipboardCommands(
        {[this] { return list_->CurrentItem() != nullptr; },
         [this](CommandState& state) { state.enabled = rows_.AreAllDefinitionsWritable(); }, [this] { CutCell(); }},
        {[this] { return list_->CurrentItem() != nullptr && list_->GetCurrentColumn() >= 0; }, nullptr,
         [this] { list_->Copy(); }},
        {[this] { return list_->ClipboardHasText() && list_->CanPaste(); },
         [this](CommandState& state) {
             const CTreeItem* current = list_->CurrentItem();
             state.enabled = current != nullptr && rows_.IsCellEditable(*current, list_->GetCurrentColumnId());
         },
         [this] { list_->Paste(); }});
    AddCommand(
        Cmd::Delete, [this](CommandState& state) { state.enabled = rows_.CanDelete(list_->CurrentItem()); },
        [this] { DeleteOption(); });
    // The row menu's "Show Usage of Enumeration" means the enumeration shown.
    AddCommand(Cmd::ShowUsage, {}, [this] {
        if (CCSEnumeration* enumeration = ShownItem<CCSEnumeration>()) {
            Context().services.ShowUsage(ItemEnumeration, enumeration);
        }
    });
    AddListCommands();
}

// The new option's row goes where the current row is (before) or below it
// (after), first without one, and its name is edited at once.
void CEnumerationForm::InsertOption(bool after)
{
    CTreeItem* current = list_->CurrentItem();
    const int index = current != nullptr ? list_->RootIndexOf(*current) + (after ? 1 : 0) : 0;
    const std::int64_t key = rows_.Insert(current, after);
    if (key == 0) return;
    CTreeItem* row = list_->InsertRootAt({}, 0, key, index);
    list_->SelectTreeItem(row);
    list_->EditCurrentCell();
}

void CEnumerationForm::MoveOption(int step)
{
    CTreeItem* current = list_->CurrentItem();
    if (current == nullptr || !rows_.Move(current, step)) return;
    const int neighbourIndex = list_->RootIndexOf(*current) + step;
    const auto& roots = list_->Roots();
    if (neighbourIndex >= 0 && neighbourIndex < static_cast<int>(roots.size())) {
        list_->SwapItems(current, roots[static_cast<std::size_t>(neighbourIndex)].get());
    }
    // A row moved first by a status change leaves the rows out of the store's
    // order, which only a fresh fill shows again.
    if (!rows_.RowsFollowOptions(list_->Roots())) {
        const COMOption* moved = rows_.OptionOf(*current);
        Refill();
        for (const auto& root : list_->Roots()) {
            if (rows_.OptionOf(*root) == moved) current = root.get();
        }
    }
    list_->SelectTreeItem(current);
}

void CEnumerationForm::StopSorting()
{
    list_->SortByColumn(-1, true);
    Refill();
}

void CEnumerationForm::ShowEnumerationProperties()
{
    ItemDialogRequest request;
    request.kind = ItemEnumeration;
    request.item = ShownHandle();
    request.parent = this;
    if (!Context().dialogs.RunItemDialog(request).accepted) return;
    Retitle();
    if (CCSEnumeration* enumeration = ShownItem<CCSEnumeration>()) {
        Context().services.OnItemChanged(ItemEnumeration, enumeration);
    }
}

// With a definition of the enumeration locked the cell is copied only.
void CEnumerationForm::CutCell()
{
    if (rows_.AreAllDefinitionsWritable()) {
        list_->Cut();
    } else {
        list_->Copy();
    }
}

void CEnumerationForm::DeleteOption()
{
    CTreeItem* current = list_->CurrentItem();
    if (current != nullptr && rows_.Delete(current)) list_->DeleteTreeItem(current);
}
