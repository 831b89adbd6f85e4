/*
 * Keeps the demo's texts in a growing vector and serves them to the list by the index each row
 * carries. A record must be added before its row is inserted, and records are not removed, so an
 * index once given stays valid.
 */
#include "forms/demo/demorows.h"

#include "forms/treeitem.h"

#include <cstddef>
#include <utility>
#include <variant>

std::int64_t DemoRows::Add(Record record)
{
    // Rows keep the record's index, never its address: the vector may grow.
    records_.push_back(std::move(record));
    // The new record is the last one: the first gets 0, the second 1.
    return static_cast<std::int64_t>(records_.size()) - 1;
}

DemoRows::Record* DemoRows::RecordOf(const CTreeItem& row)
{
    const auto* index = std::get_if<std::int64_t>(&row.data);
    // Rows with other data, or an index out of range, have no record; they read as empty and
    // ignore writes.
    if (index == nullptr || *index < 0 || *index >= static_cast<std::int64_t>(records_.size())) return nullptr;
    return &records_[static_cast<std::size_t>(*index)];
}

std::wstring DemoRows::CellText(const CTreeItem& row, int columnId)
{
    const Record* record = RecordOf(row);
    if (record == nullptr || columnId < 0 || columnId >= kDemoColumnCount) return {};
    return (*record)[static_cast<std::size_t>(columnId)];
}

void DemoRows::SetCellText(CTreeItem& row, int columnId, const std::wstring& text)
{
    // Read-only columns are refused here too, whatever editor the text came from.
    if (IsReadOnly(columnId) || columnId < 0 || columnId >= kDemoColumnCount) return;
    if (Record* record = RecordOf(row)) (*record)[static_cast<std::size_t>(columnId)] = text;
}
