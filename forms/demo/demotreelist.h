#pragma once

#include "forms/columnset.h"
#include "forms/treelist.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The columns of the demo list in id order.
enum DemoColumn : int {
    kDemoName,
    kDemoType,
    kDemoDescription,
    kDemoMultiplicity,
    kDemoUnit,
    kDemoDefaultValue,
    kDemoCategory,
    kDemoStatus,
    kDemoColumnCount
};

// A tree list over a small fixed tree of plant parts, with every kind of cell
// a form has: cells edited in an edit box, cells picked from a list, one cell
// with a list that also takes typed text, and read-only cells on grey.
class DemoTreeList final : public CTreeList {
public:
    using Record = std::array<std::wstring, kDemoColumnCount>;

    // Every column, 100 pixels wide, the tree column wider.
    static CColumnSet Columns();
    // Three top-level parts, each with three children, some with two children
    // of their own.
    void FillTree();

    std::wstring GetCellText(int columnId, const CTreeItem& item) override;
    int GetColumnCount(const CTreeItem&) override { return kDemoColumnCount; }
    int GetCellColors(const CTreeItem& item, int columnId, bool isCurrent, bool active, QColor& background,
                      QColor& text, QColor& line) override;
    void BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect) override;
    void SetCellText(const std::wstring& text, CTreeItem* item, int columnId) override;

    static bool IsReadOnly(int columnId) { return columnId == kDemoType || columnId == kDemoStatus; }

private:
    Record* RecordOf(const CTreeItem& item);
    CTreeItem* AddPart(CTreeItem* parent, Record record);

    std::vector<Record> records_;
};
