#pragma once

#include <QSortFilterProxyModel>

class CTreeList;

// Sorts the rows of a tree list among their siblings, so that children stay
// under their parents, by the ranks the list gave them for the sort, else by
// the list's CompareItems. The model below keeps
// the stored order; sorting by column -1 shows that order again. Sorting is
// redone only when the list asks (after an insertion or an expansion), never
// because a cell changed.
class TreeListSortProxy final : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TreeListSortProxy(CTreeList& list);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    CTreeList& list_;
};
