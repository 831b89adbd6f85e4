#include "forms/headerorder.h"
#include "forms/scopedflag.h"
#include "forms/treelist.h"

#include <QHeaderView>
#include <QMetaObject>
#include <QScrollBar>

namespace {

// The display order after the action of the horizontal scroll bar; nothing
// for an action that leaves it (the end of a scroll).
std::optional<ColumnOrder> OrderAfterAction(const CTreeList& list, int action)
{
    ColumnOrder order = ShownSectionOrder(*list.header());
    const ColumnWidths widths = SectionWidths(*list.header());
    const QScrollBar& bar = *list.horizontalScrollBar();
    const int clientWidth = list.viewport()->width();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd:
        ScrollLineRight(order, widths, clientWidth);
        return order;
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub:
        ScrollLineLeft(order);
        return order;
    case QAbstractSlider::SliderToMinimum:
        ScrollLeftEnd(order);
        return order;
    case QAbstractSlider::SliderToMaximum:
        ScrollRightEnd(order, widths, bar.maximum());
        return order;
    case QAbstractSlider::SliderMove: {
        // The bar has moved its slider but not yet its value.
        const int delta = bar.sliderPosition() - bar.value();
        if (delta < 0) ScrollThumbLeft(order, widths, -delta);
        if (delta > 0) ScrollThumbRight(order, widths, clientWidth, delta);
        return order;
    }
    default:
        return std::nullopt;
    }
}

// The resize steps: the filler fitted anew, hidden-left columns back behind
// the tree column as far as the client width has room, the scroll position
// matched to the columns left hidden.
void RelayoutFixedColumns(CTreeList& list)
{
    list.FitLastColumn();
    ColumnOrder order = ShownSectionOrder(*list.header());
    if (ReturnHiddenLeftOnResize(order, SectionWidths(*list.header()), list.viewport()->width())) {
        ApplyShownSectionOrder(list, *list.header(), order);
    }
    list.SyncFixedColumn();
}

} // namespace

void CTreeList::SyncFixedColumn()
{
    if (!fixedColumn_) return;
    const int hiddenLeft = HiddenLeftWidth(ShownSectionOrder(*header()), SectionWidths(*header()));
    if (horizontalScrollBar()->value() == hiddenLeft) return;
    // The range may still be that of the widths before the latest change.
    if (hiddenLeft > horizontalScrollBar()->maximum()) updateGeometries();
    horizontalScrollBar()->setValue(hiddenLeft);
    viewport()->update();
}

void CTreeList::OnHorizontalAction(int action)
{
    if (!hasFocus()) setFocus();
    if (!fixedColumn_) return;
    const std::optional<ColumnOrder> order = OrderAfterAction(*this, action);
    if (!order) return;
    const ScopedFlag suppressed(relayoutSuppressed_, true);
    ApplyShownSectionOrder(*this, *header(), *order);
    const int hiddenLeft = HiddenLeftWidth(*order, SectionWidths(*header()));
    // The range may still be that of the widths before the latest change.
    if (hiddenLeft > horizontalScrollBar()->maximum()) updateGeometries();
    // Set as the action's outcome, so that the bar's own step never applies
    // on top of the rewritten order.
    horizontalScrollBar()->setSliderPosition(hiddenLeft);
    viewport()->update();
}

void CTreeList::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    if (!fixedColumn_ || ShownSectionOrder(*header()).empty()) return;
    const ScopedFlag suppressed(relayoutSuppressed_, true);
    RelayoutFixedColumns(*this);
}

void CTreeList::OnUserResizedSection()
{
    if (!fixedColumn_ || relayoutPending_) return;
    relayoutPending_ = true;
    // Queued: a resize drag reports many widths; the layout is redone once,
    // after the last of them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            relayoutPending_ = false;
            if (relayoutSuppressed_) return;
            const ScopedFlag suppressed(relayoutSuppressed_, true);
            RelayoutFixedColumns(*this);
            viewport()->update();
        },
        Qt::QueuedConnection);
}

bool CTreeList::FixedColumnRefusesMove(int columnId) const
{
    return fixedColumn_ && columnId == FillerColumnId(columns_);
}

bool CTreeList::MayResizeSection(int columnId) const
{
    if (!fixedColumn_) return true;
    if (columnId == FillerColumnId(columns_)) return false;
    return header()->visualIndex(columnId) >= header()->visualIndex(0);
}
