#pragma once

#include "platform/format.h"
#include "search/compare/comparevalues.h"

#include <span>
#include <string>

// Where a difference is listed: among the information items or the warnings.
enum class CompareSection { Information, Warning };

// One compared property of an item kind: how each side's value is read and
// shown, the message (its %s the item's name) and the section it goes to.
// Without a test of its own, two values differ when their texts do; with one,
// the texts are made only for a difference.
template <class Item>
struct PropertyRow {
    CompareSection section;
    const wchar_t* message;
    std::wstring (*value)(const Item& item);
    bool (*differs)(const Item& working, const Item& comparison) = nullptr;
};

// A row that differs: the message formatted and both values.
struct FoundDifference {
    CompareSection section;
    std::wstring message;
    std::wstring workingValue;
    std::wstring comparisonValue;
};

template <class Item, class Report>
void CompareRows(std::span<const PropertyRow<Item>> rows, const Item& working, const Item& comparison,
                 const std::wstring& name, Report report)
{
    for (const PropertyRow<Item>& row : rows) {
        if (row.differs != nullptr && !row.differs(working, comparison)) continue;
        std::wstring workingValue = row.value(working);
        std::wstring comparisonValue = row.value(comparison);
        if (row.differs == nullptr && !compare::TextsDiffer(workingValue, comparisonValue)) continue;
        report(FoundDifference{row.section, vx::Format(row.message, name), std::move(workingValue),
                               std::move(comparisonValue)});
    }
}
