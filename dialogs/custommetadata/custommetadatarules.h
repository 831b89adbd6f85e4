#pragma once

#include "globalinclude/stringpairmap.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One row of the custom properties list while the dialog is open.
struct CustomPropertyRow {
    std::wstring name;
    std::wstring value;
};

// The working copy of the custom properties dialog: the rows as the user
// edits them. The pairs are rebuilt from the rows only on OK, so names that
// differ only in case may stand side by side until then.
class CustomMetaDataRules {
public:
    // One row per pair, in the map's order.
    explicit CustomMetaDataRules(const StringPairMap& pairs);

    const std::vector<CustomPropertyRow>& Rows() const { return rows_; }

    // Appends the row unless the name is empty or a row has exactly that name;
    // an empty value is a value. True when appended.
    bool Add(std::wstring_view name, std::wstring_view value);
    // Replaces the row's name and value unless there is no such row, the name
    // is empty or another row has exactly that name. True when replaced.
    bool Update(std::size_t row, std::wstring_view name, std::wstring_view value);
    // True when the row was there.
    bool Remove(std::size_t row);

    // The rows folded into pairs from first to last: a name already taken
    // without regard to case keeps its first spelling and takes the later
    // value.
    StringPairMap Fold() const;

private:
    // The index of the first row other than skip with exactly that name; the
    // row count when none has it.
    std::size_t FindExact(std::wstring_view name, std::size_t skip) const;

    std::vector<CustomPropertyRow> rows_;
};
