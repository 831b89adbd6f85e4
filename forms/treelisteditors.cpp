#include "forms/treelist.h"

#include "forms/treelistcomboctrl.h"
#include "forms/treelisteditctrl.h"

#include <QPersistentModelIndex>
#include <QPointer>

#include <optional>
#include <string>
#include <utility>

namespace {

// The end of an edit of the list's current cell. The row is looked up again
// when the edit ends: a row deleted or moved meanwhile is never touched, and
// a list gone meanwhile is not called.
InPlaceEditEnd EndOfCurrentCellEdit(CTreeList& list)
{
    const QPersistentModelIndex row(list.IndexOf(list.CurrentItem()));
    const int listColumn = list.GetCurrentColumn();
    return [list = QPointer<CTreeList>(&list), row, listColumn](std::optional<std::wstring> text) {
        if (list.isNull() || !row.isValid()) return;
        if (CTreeItem* item = list->ItemAt(row)) list->EndLabelEdit(item, listColumn, text);
    };
}

} // namespace

void CTreeList::ShowInPlaceEdit(const QRect& cellRect, const std::wstring& initialText)
{
    if (CurrentItem() == nullptr) return;
    new CTreeListEditCtrl(*this, *viewport(), cellRect, initialText, EndOfCurrentCellEdit(*this));
}

void CTreeList::ShowInPlaceCombo(const QRect& cellRect, const std::vector<std::wstring>& choices, bool editable,
                                 const std::wstring& initialText)
{
    if (CurrentItem() == nullptr) return;
    new CTreeListComboCtrl(*this, *viewport(), cellRect, choices, editable, initialText,
                           EndOfCurrentCellEdit(*this));
}
