#include "forms/headerorder.h"

#include <QHeaderView>
#include <QWidget>

ColumnOrder ShownSectionOrder(const QHeaderView& header)
{
    ColumnOrder order;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (!header.isSectionHidden(logical)) order.push_back(logical);
    }
    return order;
}

ColumnWidths SectionWidths(const QHeaderView& header)
{
    ColumnWidths widths;
    for (int logical = 0; logical < header.count(); ++logical) widths.push_back(header.sectionSize(logical));
    return widths;
}

bool ApplyShownSectionOrder(QWidget& view, QHeaderView& header, const ColumnOrder& order)
{
    if (ShownSectionOrder(header) == order) return false;
    const bool updates = view.updatesEnabled();
    view.setUpdatesEnabled(false);
    // Slot by slot: the section wanted in a shown slot moves in front of the
    // one standing there; the slots before it are already right, so it comes
    // from further right and the others keep their relative order.
    for (std::size_t slot = 0; slot < order.size(); ++slot) {
        const ColumnOrder current = ShownSectionOrder(header);
        if (slot >= current.size() || current[slot] == order[slot]) continue;
        header.moveSection(header.visualIndex(order[slot]), header.visualIndex(current[slot]));
    }
    view.setUpdatesEnabled(updates);
    return true;
}
