/*
 * Holds the rows of the custom properties dialog apart from the map they came from. The
 * constructor copies the pairs into rows, the edits check and change those rows, and Fold builds a
 * new map from them.
 */
#include "dialogs/custommetadata/custommetadatarules.h"

CustomMetaDataRules::CustomMetaDataRules(const StringPairMap& pairs)
{
    rows_.reserve(pairs.size());
    for (const StringPair& pair : pairs) {
        rows_.push_back({std::wstring(pair.name.view()), std::wstring(pair.value.view())});
    }
}

bool CustomMetaDataRules::Add(std::wstring_view name, std::wstring_view value)
{
    // The row count is not an index, so passing it as skip leaves no row out of the search;
    // getting it back means the name is free.
    if (name.empty() || FindExact(name, rows_.size()) != rows_.size()) return false;
    rows_.push_back({std::wstring(name), std::wstring(value)});
    return true;
}

bool CustomMetaDataRules::Update(std::size_t row, std::wstring_view name, std::wstring_view value)
{
    // The edited row is skipped, so changing only its value is not refused as a duplicate of
    // itself.
    if (row >= rows_.size() || name.empty() || FindExact(name, row) != rows_.size()) return false;
    rows_[row] = {std::wstring(name), std::wstring(value)};
    return true;
}

bool CustomMetaDataRules::Remove(std::size_t row)
{
    if (row >= rows_.size()) return false;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}

StringPairMap CustomMetaDataRules::Fold() const
{
    StringPairMap pairs;
    for (const CustomPropertyRow& row : rows_) pairs.SetAt(row.name.c_str(), row.value.c_str());
    return pairs;
}

std::size_t CustomMetaDataRules::FindExact(std::wstring_view name, std::size_t skip) const
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i != skip && rows_[i].name == name) return i;
    }
    return rows_.size();
}
