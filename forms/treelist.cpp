#include "forms/treelist.h"

#include "forms/treelistdelegate.h"
#include "forms/treelistheader.h"
#include "forms/treelistmodel.h"
#include "shell/shortcutoverridefilter.h"

#include <QKeyEvent>
#include <QScrollBar>

CTreeList::CTreeList(QWidget* parent)
    : QTreeView(parent),
      model_(new TreeListModel(this)),
      delegate_(new TreeListDelegate(*this)),
      header_(new TreeListHeader(*this, *this))
{
    model_->SetGroupOrder([this](const TreeListModel::ItemList& stored, std::vector<CTreeItem*>& shown) {
        OrderSiblings(stored, shown);
    });
    setHeader(header_);
    // Which drags the header refuses is the list's own rule (MayMoveSection),
    // also for drops at the first place; the view would otherwise pin it.
    header_->setFirstSectionMovable(true);
    setModel(model_);
    setItemDelegate(delegate_);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSortingEnabled(false);
    // The list sorts on a header click itself (see OnHeaderClicked).
    header_->setSectionsClickable(true);
    setUniformRowHeights(true);
    setHorizontalScrollMode(ScrollPerPixel);
    setAutoScroll(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(true);
    // The list and its header open their own menus through the hooks; the
    // frame behind them must not open another.
    setContextMenuPolicy(Qt::PreventContextMenu);
    header_->setContextMenuPolicy(Qt::PreventContextMenu);
    dropTarget_.Register(viewport(), this);
    clipboard_.SetSource(this);
    // The filler takes whatever width FitLastColumn works out, down to a
    // few pixels; the style's minimum would leave the list scrolling short.
    header_->setMinimumSectionSize(0);
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this, &CTreeList::OnHorizontalAction);
    // F2 edits the current cell; the window's F2 renames the workspace's item,
    // which is not what a user typing in a form means.
    new ShortcutOverrideFilter(*this, [](const QKeyEvent& key) {
        return key.key() == Qt::Key_F2 && key.modifiers() == Qt::NoModifier;
    });
}

CTreeList::~CTreeList()
{
    DeleteAllItems();
}

void CTreeList::SetRowSource(ITreeListRowSource* source)
{
    source_ = source != nullptr ? source : &defaultSource_;
    Resort();
    viewport()->update();
}

const std::vector<std::unique_ptr<CTreeItem>>& CTreeList::Roots() const
{
    return model_->Roots();
}

void CTreeList::BaseCellColors(bool isCurrent, QColor& background, QColor& text) const
{
    const QPalette& colours = palette();
    if (isCurrent && active_) {
        background = colours.color(QPalette::Active, QPalette::Highlight);
        text = colours.color(QPalette::Active, QPalette::HighlightedText);
    } else if (isCurrent) {
        background = colours.color(QPalette::Active, QPalette::Button);
        text = colours.color(QPalette::Active, QPalette::Text);
    } else {
        background = colours.color(QPalette::Active, QPalette::Base);
        text = colours.color(QPalette::Active, QPalette::Text);
    }
}

void CTreeList::SetActive(bool active)
{
    active_ = active;
    RedrawItem(CurrentItem());
}

QModelIndex CTreeList::IndexOf(const CTreeItem* item, int columnId) const
{
    if (item == nullptr) return {};
    return model_->IndexOf(*item, columnId);
}

CTreeItem* CTreeList::ItemAt(const QModelIndex& viewIndex) const
{
    if (viewIndex.model() != model_) return nullptr;
    return TreeListModel::ItemOf(viewIndex);
}

QRect CTreeList::CellRect(const CTreeItem* item, int columnId) const
{
    return visualRect(IndexOf(item, columnId));
}

void CTreeList::RedrawItem(const CTreeItem* item)
{
    if (item != nullptr) model_->RowChanged(*item);
}

const CTreeItem* CTreeList::HighlightedItem() const
{
    return TreeListModel::ItemOf(highlightedRow_);
}

void CTreeList::ClearHighlight()
{
    const CTreeItem* item = HighlightedItem();
    highlightedRow_ = QPersistentModelIndex();
    RedrawItem(item);
}

void CTreeList::ScrollRowIntoView(const QModelIndex& viewIndex)
{
    const int horizontal = horizontalScrollBar()->value();
    scrollTo(viewIndex);
    horizontalScrollBar()->setValue(horizontal);
}

void CTreeList::MarkRow(const CTreeItem& item)
{
    selectionModel()->setCurrentIndex(IndexOf(&item), QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
}

void CTreeList::CurrentRowFromMark()
{
    const QModelIndex mark = selectionModel()->currentIndex();
    currentRow_ = mark.isValid() ? QPersistentModelIndex(mark.siblingAtColumn(0)) : QPersistentModelIndex();
}

void CTreeList::ForgetDropRowWithin(const CTreeItem& item)
{
    for (const CTreeItem* up = dropRowItem_; up != nullptr; up = up->parent) {
        if (up == &item) {
            dropRowItem_ = nullptr;
            return;
        }
    }
}
