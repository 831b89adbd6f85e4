/*
 * Shows a list of rows and remembers which one the user chose. The sorted rows are fixed at
 * construction, and list items and the choice refer to them by index. OK goes through accept,
 * which works out the marked row; a double click or Enter on the list names its row directly and
 * closes the dialog without that step. Callers set a preset name before running the dialog and
 * read the choice afterwards.
 */
#include "dialogs/choosers/chooseitem.h"

#include "shell/controlid.h"
#include "shell/qstringwide.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int kChooseItemOkId = 1;
constexpr int kChooseItemCancelId = 2;
constexpr int kChooseItemListId = 1049;
constexpr int kChooseItemWidth = 330;
constexpr int kChooseItemHeight = 300;
constexpr int kChooseItemMargin = 10;
constexpr int kChooseItemButtonWidth = 80;
constexpr int kChooseItemLineHeight = 24;
constexpr int kChooseItemRowRole = Qt::UserRole;

} // namespace

CChooseItem::CChooseItem(const std::vector<std::wstring>& texts, QWidget* parent)
    : QDialog(parent), rows_(TextRows(texts))
{
    // The rows must be in place by now, because building the controls also fills the list.
    BuildControls();
}

CChooseItem::CChooseItem(const CVXClassStore& store, ChooseItemKind kind, QWidget* parent)
    : QDialog(parent), rows_(ItemRowsOfKind(store, kind))
{
    BuildControls();
}

void CChooseItem::BuildControls()
{
    setWindowTitle(QStringLiteral("Choose Item"));
    const int buttonLeft = kChooseItemWidth - kChooseItemMargin - kChooseItemButtonWidth;
    list_ = new QTreeWidget(this);
    SetControlId(*list_, kChooseItemListId);
    // The buttons start at 330 - 10 - 80 = 240, so the list is 220 wide and ends at 230, one
    // margin before them.
    list_->setGeometry(kChooseItemMargin, kChooseItemMargin, buttonLeft - 2 * kChooseItemMargin,
                       kChooseItemHeight - 2 * kChooseItemMargin);
    list_->setColumnCount(1);
    list_->setHeaderLabels({QStringLiteral("Name")});
    list_->header()->setStretchLastSection(true);
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    // Several rows can be marked at once, though only one is returned; MarkedRow settles which.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the dialog see Enter before the list or the default button does.
    list_->installEventFilter(this);
    FillList();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(*ok, kChooseItemOkId);
    ok->setGeometry(buttonLeft, kChooseItemMargin, kChooseItemButtonWidth, kChooseItemLineHeight);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    SetControlId(*cancel, kChooseItemCancelId);
    cancel->setGeometry(buttonLeft, kChooseItemMargin + kChooseItemLineHeight + 6, kChooseItemButtonWidth,
                        kChooseItemLineHeight);
    connect(ok, &QPushButton::clicked, this, &CChooseItem::accept);
    connect(cancel, &QPushButton::clicked, this, &CChooseItem::reject);
    connect(list_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { ChooseActivatedItem(item); });
    setFixedSize(kChooseItemWidth, kChooseItemHeight);
}

void CChooseItem::FillList()
{
    // Items are added in row order and the tree does not sort them, so an item's position equals
    // its row index. SetPresetName relies on this.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto* item = new QTreeWidgetItem(list_, QStringList{ToQString(rows_[i].text)});
        item->setData(0, kChooseItemRowRole, QVariant::fromValue(static_cast<qulonglong>(i)));
    }
}

void CChooseItem::SetPresetName(std::wstring_view name)
{
    // Cleared first, so that a name without a row leaves nothing marked, even if an earlier preset
    // had marked one.
    list_->clearSelection();
    const std::optional<std::size_t> row = PresetRow(rows_, name);
    if (!row) return;
    QTreeWidgetItem* item = list_->topLevelItem(static_cast<int>(*row));
    list_->setCurrentItem(item);
    // Being current is not enough: MarkedRow and showEvent accept the current row only when it is
    // also selected.
    item->setSelected(true);
    list_->scrollToItem(item);
}

// The pointer leads into the dialog's own rows and is valid only as long as the dialog lives.
const ChooseItemRow* CChooseItem::GetChosen() const { return chosen_ ? &rows_[*chosen_] : nullptr; }

std::optional<std::size_t> CChooseItem::RowOf(const QTreeWidgetItem* item) const
{
    if (item == nullptr) return std::nullopt;
    return static_cast<std::size_t>(item->data(0, kChooseItemRowRole).toULongLong());
}

// The current row when it is selected, else the first selected one: a current
// row that only has the focus frame was never picked.
std::optional<std::size_t> CChooseItem::MarkedRow() const
{
    QTreeWidgetItem* current = list_->currentItem();
    if (current != nullptr && current->isSelected()) return RowOf(current);
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? std::nullopt : RowOf(selected.front());
}

void CChooseItem::accept()
{
    // With nothing marked the choice is empty, yet the dialog still closes as accepted, so callers
    // must test GetChosen for null as well as the result.
    chosen_ = MarkedRow();
    QDialog::accept();
}

void CChooseItem::ChooseActivatedItem(QTreeWidgetItem* item)
{
    chosen_ = RowOf(item);
    // Calls the base directly, because this class's accept would replace the choice with the
    // marked row: with row 2 marked and Enter pressed on row 5, which only has the focus, row 5
    // would be lost.
    QDialog::accept();
}

void CChooseItem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Scrolls again, since a preset set before the dialog was shown scrolled a list that had no
    // final layout yet.
    if (QTreeWidgetItem* current = list_->currentItem(); current != nullptr && current->isSelected()) {
        list_->scrollToItem(current);
    }
}

bool CChooseItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad. Without a current row the key
        // passes on as usual.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentItem() != nullptr) {
            ChooseActivatedItem(list_->currentItem());
            // Swallows the key; otherwise it could go on to the default button and accept a second
            // time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
