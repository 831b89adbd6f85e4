#pragma once

#include "forms/enumform/enumerationrows.h"
#include "forms/treelist.h"

#include <functional>

// The enumeration form's list: a flat list of options over EnumerationRows,
// an edit box for the texts and a list-only combo for the status, cells that
// may not be edited on grey, and no header menu. What an edit leaves to do,
// moving a redefined option's row first and the messages, runs once the
// editor has closed.
class CEnumerationViewTreeList final : public CTreeList, private IEnumerationRowsListener {
    Q_OBJECT

public:
    // The rows outlive the list or are unset from it first (SetRowSource).
    explicit CEnumerationViewTreeList(EnumerationRows& rows, QWidget* parent = nullptr);

    // The row context menu.
    void SetRowMenu(std::function<void()> showMenu) { showRowMenu_ = std::move(showMenu); }
    // The top-level row showing the key's option; null for none.
    CTreeItem* RowOfKey(std::int64_t key) const;
    // The row's place among the rows in stored order; -1 for none.
    int RootIndexOf(const CTreeItem& row) const;

    void OnItemContextMenu(CTreeItem* item) override;
    void BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect) override;
    int GetColumnCount(const CTreeItem&) override { return kEnumerationColumnCount; }
    int GetCellColors(const CTreeItem& item, int columnId, bool isCurrent, bool active, QColor& background,
                      QColor& text, QColor& line) override;

private:
    // IEnumerationRowsListener
    void RowReplaced(std::int64_t key) override;
    void OptionNamesTooLong(std::size_t length) override;
    void EditRefused(const std::wstring& reason) override;

    void MoveRowFirst(std::int64_t key);

    EnumerationRows& rows_;
    std::function<void()> showRowMenu_;
};
