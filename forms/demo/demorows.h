#pragma once

#include "forms/treelistdefaultrowsource.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CTreeItem;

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

// The demo's parts, one record of texts each, as the rows of its list: a
// row's data is its record's index, every column but Type and Status may be
// edited, and nothing is dragged.
class DemoRows final : public TreeListDefaultRowSource {
public:
    using Record = std::array<std::wstring, kDemoColumnCount>;

    static bool IsReadOnly(int columnId) { return columnId == kDemoType || columnId == kDemoStatus; }

    // The index a row of the new record carries.
    std::int64_t Add(Record record);

    std::wstring CellText(const CTreeItem& row, int columnId) override;
    void SetCellText(CTreeItem& row, int columnId, const std::wstring& text) override;
    bool IsEditable(const CTreeItem&, int columnId) override { return !IsReadOnly(columnId); }

private:
    Record* RecordOf(const CTreeItem& row);

    std::vector<Record> records_;
};
