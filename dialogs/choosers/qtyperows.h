#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CCSQuantityType;
class CVXClassStore;
struct QTypeFilter;

// One row of the quantity type chooser, as it shows the quantity type.
struct QTypeRow {
    const CCSQuantityType* type = nullptr;
    std::wstring name;
    // The base type's name, or the type's own name when it has none.
    std::wstring derivedFrom;
    std::wstring firstUnit;
    std::vector<std::wstring> units;
};

enum class QTypeColumn { Name = 0, DerivedFrom = 1, DefaultUnits = 2, Units = 3 };

QTypeRow MakeQTypeRow(const CCSQuantityType& type);

// The "Units" column: the display order joined by ", ".
std::wstring UnitsText(const QTypeRow& row);

// Header-click order of two rows by a column, without regard to case; the
// units compare as the names each preceded by a comma. Another column gives 0.
int CompareQTypeRows(const QTypeRow& a, const QTypeRow& b, int column);

// The store's quantity types that pass the filter, in the order of its name index.
std::vector<QTypeRow> FilteredQTypeRows(const CVXClassStore& store, const QTypeFilter& filter);

// The last row named name without regard to case, or none.
std::optional<std::size_t> LastRowNamed(const std::vector<QTypeRow>& rows, std::wstring_view name);
