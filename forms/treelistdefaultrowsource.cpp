/*
 * Compares two rows by the text ShownCellText gives for the column, ignoring case.
 */
#include "forms/treelistdefaultrowsource.h"

#include "platform/nocase.h"

int TreeListDefaultRowSource::Compare(const CTreeItem& a, const CTreeItem& b, TreeListColumn column)
{
    return vx::CompareNoCase(ShownCellText(*this, a, column), ShownCellText(*this, b, column));
}
