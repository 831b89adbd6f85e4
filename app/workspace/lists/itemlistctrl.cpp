/*
 * Shows one kind's items as a flat list: the source model holds the rows, the sort proxy over it
 * gives the order shown, and a delegate paints the cells and takes the edits. Row numbers from the
 * view are therefore proxy rows and must be mapped to source rows before the model is asked for a
 * handle. The handle is resolved in the store at each use, so no item pointer is kept between
 * events. Renames and double clicks leave through the handlers, menu commands through the owner.
 */
#include "app/workspace/lists/itemlistctrl.h"

#include "shell/itemoperations.h"
#include "app/workspace/lists/itemlistcolumns.h"
#include "app/workspace/lists/itemlistmodel.h"
#include "app/workspace/lists/itemlistsortproxy.h"
#include "app/workspace/workspacemenus.h"
#include "classstore/csbase.h"
#include "classstore/vxclassstore.h"
#include "shell/fontscaledpixels.h"
#include "shell/ownercontextmenu.h"
#include "shell/qstringwide.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>

namespace itemlistctrl {

const QColor kGridLineColour(192, 192, 192);

// Hands the edited name to the list instead of writing it into the model:
// the rename decides what the row shows.
class NameEditDelegate final : public QStyledItemDelegate {
public:
    explicit NameEditDelegate(ItemListCtrl& list) : QStyledItemDelegate(&list), list_(list) {}

    // The lists draw grid lines: each cell is closed on its right and below.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QRect cell = option.rect;
        painter->save();
        painter->setPen(kGridLineColour);
        painter->drawLine(cell.topRight(), cell.bottomRight());
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        painter->restore();
    }

    // The view's row is a proxy row: in a sorted list, shown row 0 may be source row 7, and the
    // handle must be that of row 7.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& shown) const override
    {
        const auto* edit = qobject_cast<QLineEdit*>(editor);
        if (edit == nullptr) return;
        list_.EndLabelEdit(list_.Model().HandleAt(list_.SortProxy().SourceRow(shown.row())), ToWide(edit->text()));
    }

private:
    ItemListCtrl& list_;
};

} // namespace itemlistctrl

// The proxy is built on *model_, so model_ must stay declared before proxy_: members are
// initialised in the order of their declaration.
ItemListCtrl::ItemListCtrl(std::int32_t kind, ICommandTarget& owner, QWidget* parent)
    : QTreeView(parent),
      kind_(kind),
      owner_(owner),
      model_(std::make_unique<ItemListModel>(kind)),
      proxy_(new ItemListSortProxy(*model_, this))
{
    setModel(proxy_);
    setItemDelegate(new itemlistctrl::NameEditDelegate(*this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Enabling sorting sorts at once by the indicator's column: with none,
    // the rows keep the index order until a header click.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    header()->setStretchLastSection(false);
    // Not null here: the model's constructor has already thrown for a kind without a list.
    const auto columns = FindItemListKind(kind_)->columns;
    for (std::size_t i = 0; i < columns.size(); ++i) SetFontScaledColumnWidth(*this, static_cast<int>(i), columns[i].width);
    // The signal's index is dropped, as OnDblClk goes by the current row, which the mouse press
    // has set.
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { OnDblClk(); });
}

ItemListCtrl::~ItemListCtrl()
{
    // The view lets go of the proxy before the source model under it goes.
    setModel(nullptr);
}

// Sorting is dropped before the rows arrive, so that a refill shows the store's index order even
// after a header click. Column -1 means no sorting, for the header and for the proxy alike.
void ItemListCtrl::Fill(const CVXClassStore* store)
{
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    proxy_->sort(-1);
    model_->Fill(store);
}

void ItemListCtrl::Clear() { Fill(nullptr); }

void ItemListCtrl::AddRow(std::wstring_view name, const ItemPtr& item)
{
    if (const CCSBase* base = ItemBaseOf(item)) model_->AddRow(name, *base);
}

void ItemListCtrl::UpdateRow(const ItemHandle& item) { model_->UpdateRow(item); }

void ItemListCtrl::DeleteRow(const ItemHandle& item) { model_->DeleteRow(item); }

ItemPtr ItemListCtrl::CurrentItem() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || model_->Store() == nullptr) return {};
    // From the proxy's row to the source row, then to the handle, and below to the live item of
    // the list's kind.
    const ItemHandle item = model_->HandleAt(proxy_->mapToSource(current).row());
    return ItemPtrOf(kind_, model_->Store()->Resolve(item).item);
}

void ItemListCtrl::StartRename()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    // Whichever column is current, the edit opens in column 0, the one column that the model's
    // flags make editable.
    const QModelIndex name = current.siblingAtColumn(0);
    scrollTo(name);
    edit(name);
}

// An empty or unchanged name ends here without a call to the handler. The item is resolved first,
// since it may have left the store while the editor was open.
void ItemListCtrl::EndLabelEdit(const ItemHandle& item, const std::wstring& text)
{
    if (text.empty() || model_->Store() == nullptr) return;
    CCSBase* live = model_->Store()->Resolve(item).item;
    if (live == nullptr) return;
    const wchar_t* current = live->GetName();
    // The comparison is exact, so changing "order" to "Order" still counts as a rename.
    if (current != nullptr && text == current) return;
    // The handler may change or refuse the name, so the row is read again afterwards through the
    // handle and not through the pointer taken before the call. If the item has gone by then,
    // UpdateRow removes its row.
    if (rename_) rename_(kind_, ItemPtrOf(kind_, live), text);
    model_->UpdateRow(item);
}

void ItemListCtrl::OnDblClk()
{
    const ItemPtr item = CurrentItem();
    if (std::holds_alternative<std::monostate>(item) || !open_) return;
    open_(FindItemListKind(kind_)->openKind, item);
}

std::unique_ptr<QMenu> ItemListCtrl::CreateContextMenu()
{
    return BuildOwnerContextMenu(owner_, WorkspaceMenuForKind(kind_, false), this);
}

std::vector<std::vector<std::wstring>> ItemListCtrl::ShownRows() const
{
    std::vector<std::vector<std::wstring>> rows;
    const int count = proxy_->rowCount();
    rows.reserve(static_cast<std::size_t>(count));
    // Walks the proxy's rows but reads the cells by source row, so the result follows the current
    // sort.
    for (int shown = 0; shown < count; ++shown) {
        const int row = proxy_->SourceRow(shown);
        std::vector<std::wstring>& cells = rows.emplace_back();
        for (int column = 0; column < model_->columnCount(); ++column) cells.push_back(model_->CellText(row, column));
    }
    return rows;
}

void ItemListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu = CreateContextMenu();
    menu->exec(event->globalPos());
    event->accept();
}
