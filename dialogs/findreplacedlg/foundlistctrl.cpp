#include "dialogs/findreplacedlg/foundlistctrl.h"

#include "dialogs/listgridlines.h"
#include "platform/nocase.h"
#include "shell/fontscaledpixels.h"
#include "shell/itemtypeicons.h"
#include "shell/qstringwide.h"

#include <QHeaderView>
#include <QSet>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <string>

namespace {

constexpr int kFoundListRowRole = Qt::UserRole;

enum FoundListColumn : int {
    kFoundListType = 0,
    kFoundListName = 1,
    kFoundListIn = 2,
    kFoundListValue = 3,
};

// A row that sorts by the kind, the texts without regard to case, and the
// current value rather than the pending one it may show.
class FoundListItem final : public QTreeWidgetItem {
public:
    explicit FoundListItem(const FoundListRow& row) : kind_(row.kind), name_(row.name), in_(row.in),
                                                      value_(row.currentValue)
    {
        setText(kFoundListType, ToQString(row.type));
        setIcon(kFoundListType, ItemTypeIcon(row.kind));
        setText(kFoundListName, ToQString(row.name));
        setText(kFoundListIn, ToQString(row.in));
        setText(kFoundListValue, ToQString(row.value));
        setData(kFoundListType, kFoundListRowRole, QVariant::fromValue<qulonglong>(row.row));
    }

    bool operator<(const QTreeWidgetItem& other) const override
    {
        const auto& that = static_cast<const FoundListItem&>(other);
        switch (treeWidget() != nullptr ? treeWidget()->sortColumn() : kFoundListType) {
        case kFoundListName: return vx::CompareNoCase(name_, that.name_) < 0;
        case kFoundListIn: return vx::CompareNoCase(in_, that.in_) < 0;
        case kFoundListValue: return vx::CompareNoCase(value_, that.value_) < 0;
        default: return kind_ < that.kind_;
        }
    }

private:
    std::int32_t kind_;
    std::wstring name_;
    std::wstring in_;
    std::wstring value_;
};

std::size_t FoundListRowOf(const QTreeWidgetItem& item)
{
    return static_cast<std::size_t>(item.data(kFoundListType, kFoundListRowRole).toULongLong());
}

} // namespace

CFoundListCtrl::CFoundListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    DrawListGridLines(*this);
    setHeaderLabels({QStringLiteral("Type"), QStringLiteral("Name"), QStringLiteral("In"), QStringLiteral("Value")});
    const int widths[] = {50, 75, 75, 100};
    for (int column = 0; column < 4; ++column) SetFontScaledColumnWidth(*this, column, widths[column]);
    // Rows keep the order found until a header is clicked; from then on the
    // view sorts, and each further click on the same header turns the order.
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (isSortingEnabled()) return;
        setSortingEnabled(true);
        sortByColumn(column, Qt::AscendingOrder);
    });
}

void CFoundListCtrl::Fill(const std::vector<FoundListRow>& rows)
{
    // Sorting stays off while the rows go in; turning it off also makes the
    // header unclickable, so it is turned off only when it was on.
    const bool sorted = isSortingEnabled();
    if (sorted) setSortingEnabled(false);
    clear();
    QList<QTreeWidgetItem*> items;
    for (const FoundListRow& row : rows) items.append(new FoundListItem(row));
    addTopLevelItems(items);
    FitTypeColumn();
    if (sorted) {
        setSortingEnabled(true);
        sortByColumn(sortColumn(), header()->sortIndicatorOrder());
    }
}

// The layout's width of the Type column cuts the longer kinds short, such as
// "Composite View Attribute": the column grows to the widest kind shown.
void CFoundListCtrl::FitTypeColumn()
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QSet<QString> measured;
    int widest = columnWidth(kFoundListType);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        if (measured.contains(item->text(kFoundListType))) continue;
        measured.insert(item->text(kFoundListType));
        const QModelIndex index = indexFromItem(item, kFoundListType);
        widest = std::max(widest, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    setColumnWidth(kFoundListType, widest);
}

std::vector<std::size_t> CFoundListCtrl::SelectedRows() const
{
    std::vector<std::size_t> rows;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        if (item->isSelected()) rows.push_back(FoundListRowOf(*item));
    }
    return rows;
}

std::vector<std::size_t> CFoundListCtrl::RowsInListOrder() const
{
    std::vector<std::size_t> rows;
    for (int i = 0; i < topLevelItemCount(); ++i) rows.push_back(FoundListRowOf(*topLevelItem(i)));
    return rows;
}

void CFoundListCtrl::ShowRow(std::size_t row)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (FoundListRowOf(*item) != row) continue;
        setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        scrollToItem(item);
        return;
    }
}
