/*
 * Connects the generic tree list to EnumerationRows, which supplies the cell texts and edit rules
 * and reports back through the listener interface. BeginEdit and GetCellColors ask the same
 * IsCellEditable, so the shading and the refusal to open an editor agree. The three listener calls
 * do no work themselves: each queues it with a zero-delay timer, so it starts only when control is
 * back in the event loop.
 */
#include "forms/enumform/enumerationviewtreelist.h"

#include "forms/enumform/enumerationstatus.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxcomexception.h"
#include "platform/format.h"

#include <QTimer>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

// The fill of a cell that may not be edited, unless it is the current one.
const QColor kEnumerationLockedCell(234, 234, 234);

constexpr wchar_t kEnumerationNamesTooLong[] =
    L"Length of enumeration is already %d while max. 255 allowed for Excel Sheetwright export. Consider shorter "
    L"names.";
constexpr wchar_t kEnumerationCompatibilityCaption[] = L"Compatibility warning";

} // namespace

CEnumerationViewTreeList::CEnumerationViewTreeList(EnumerationRows& rows, QWidget* parent)
    : CTreeList(parent), rows_(rows)
{
    SetRowSource(&rows_);
    rows_.SetListener(this);
    SetTreeMode(false);
}

CTreeItem* CEnumerationViewTreeList::RowOfKey(std::int64_t key) const
{
    for (const auto& root : Roots()) {
        // A row whose data holds another type gives null here and is passed over.
        const auto* data = std::get_if<std::int64_t>(&root->data);
        if (data != nullptr && *data == key) return root.get();
    }
    return nullptr;
}

int CEnumerationViewTreeList::RootIndexOf(const CTreeItem& row) const
{
    const auto& roots = Roots();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (roots[i].get() == &row) return static_cast<int>(i);
    }
    return -1;
}

void CEnumerationViewTreeList::OnItemContextMenu(CTreeItem*)
{
    if (showRowMenu_) showRowMenu_();
}

void CEnumerationViewTreeList::BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect)
{
    if (item == nullptr || !rows_.IsCellEditable(*item, columnId)) return;
    const std::wstring text = rows_.CellText(*item, columnId);
    if (columnId == kEnumerationStatus) {
        ShowInPlaceCombo(cellRect, std::vector<std::wstring>(kOptionStatusWords.begin(), kOptionStatusWords.end()),
                         false, text);
    } else {
        ShowInPlaceEdit(cellRect, text);
    }
}

int CEnumerationViewTreeList::GetCellColors(const CTreeItem& item, int columnId, bool isCurrent, bool,
                                            QColor& background, QColor&, QColor&)
{
    // The column bound leaves any column beyond the enumeration's own unshaded.
    if (!isCurrent && columnId < kEnumerationColumnCount && !rows_.IsCellEditable(item, columnId)) {
        background = kEnumerationLockedCell;
    }
    return 0;
}

void CEnumerationViewTreeList::RowReplaced(std::int64_t key)
{
    // Captures the key instead of a row pointer, because the row may be gone when the timer fires;
    // MoveRowFirst then does nothing. With the list as context object, the call is dropped if the
    // list is destroyed first.
    QTimer::singleShot(0, this, [this, key] { MoveRowFirst(key); });
}

void CEnumerationViewTreeList::MoveRowFirst(std::int64_t key)
{
    CTreeItem* old = RowOfKey(key);
    if (old == nullptr) return;
    // The old row has to be found before this insertion: once a second row carries the same key,
    // RowOfKey could no longer tell them apart.
    CTreeItem* first = InsertRootAt({}, 0, key, 0);
    DeleteTreeItem(old);
    SelectTreeItem(first);
}

void CEnumerationViewTreeList::OptionNamesTooLong(std::size_t length)
{
    const std::wstring text = vx::Format(kEnumerationNamesTooLong, static_cast<std::int32_t>(length));
    QTimer::singleShot(0, this, [text] {
        UserPromptRegistry::Current().Ask({text, kEnumerationCompatibilityCaption, PromptIcon::Warning, PromptButtons::Ok});
    });
}

void CEnumerationViewTreeList::EditRefused(const std::wstring& reason)
{
    QTimer::singleShot(0, this, [this, reason] {
        VXComException record;
        record.SetErrorFormat(E_FAIL, L"%ls", reason);
        ReportError(record, window());
    });
}
