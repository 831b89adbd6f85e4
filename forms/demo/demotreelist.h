#pragma once

#include "forms/columnset.h"
#include "forms/demo/demorows.h"
#include "forms/treelist.h"

// A tree list over a small fixed tree of plant parts, with every kind of cell
// a form has: cells edited in an edit box, cells picked from a list, one cell
// with a list that also takes typed text, and read-only cells on grey. Its
// rows' data is a DemoRows; the list only paints and places the editors.
class DemoTreeList final : public CTreeList {
public:
    DemoTreeList() { SetRowSource(&rows_); }
    ~DemoTreeList() override { SetRowSource(nullptr); }

    // Every column, 100 pixels wide, the tree column wider.
    static CColumnSet Columns();
    // Three top-level parts, each with three children, some with two children
    // of their own.
    void FillTree();

    int GetColumnCount(const CTreeItem&) override { return kDemoColumnCount; }
    int GetCellColors(const CTreeItem& item, int columnId, bool isCurrent, bool active, QColor& background,
                      QColor& text, QColor& line) override;
    void BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect) override;

private:
    CTreeItem* AddPart(CTreeItem* parent, DemoRows::Record record);

    DemoRows rows_;
};
