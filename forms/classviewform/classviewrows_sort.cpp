#include "forms/classviewform/classviewrows.h"

#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

// The list sorts each parent's children apart, so rows stay below their
// parents; siblings compare by their cell texts without regard to case, or by
// their places in their view for the stored order, where two never tie.
int ClassViewRows::Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column)
{
    if (column.id >= 0) return vx::CompareNoCase(CellText(a, column.id), CellText(b, column.id));
    const CCSClassViewAttribute* first = AttributeOf(a);
    const CCSClassViewAttribute* second = AttributeOf(b);
    const CCSClassView* view = first != nullptr ? first->GetClassView() : nullptr;
    if (view == nullptr || second == nullptr) return 0;
    const std::size_t at = view->IndexOfAttribute(first);
    const std::size_t other = view->IndexOfAttribute(second);
    return at == other ? 0 : (at < other ? -1 : 1);
}
