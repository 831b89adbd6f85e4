/*
 * Turns the store's quantity types into plain text rows, which the chooser filters, shows, sorts
 * and searches by name. FilteredQTypeRows walks the store's index, builds a row for each type and
 * keeps those that MatchesFilter passes. Null texts become empty strings on the way in, so the
 * later steps need no null checks.
 */
#include "dialogs/choosers/qtyperows.h"

#include "classstore/vxclassstore.h"
#include "dialogs/choosers/qtypefilter.h"
#include "globalinclude/ownedstringarray.h"
#include "platform/nocase.h"
#include "viewsunits/csquantitytype.h"

namespace {

std::wstring QTypeRowText(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

// The units as the sort compares them: each name after a comma.
std::wstring QTypeUnitsSortKey(const QTypeRow& row)
{
    std::wstring key;
    // The units "m" and "ft" give ",m,ft", and a type without units gives an empty key.
    for (const std::wstring& unit : row.units) key += L',' + unit;
    return key;
}

} // namespace

QTypeRow MakeQTypeRow(const CCSQuantityType& type)
{
    QTypeRow row;
    // Borrowed, not owned: the pointer is good just as long as the store keeps the type.
    row.type = &type;
    row.name = QTypeRowText(type.GetName());
    row.derivedFrom = QTypeRowText(type.GetBaseTypeName());
    // A type without a base counts as derived from itself, so a "Derived From" filter can find it
    // by its own name.
    if (row.derivedFrom.empty()) row.derivedFrom = row.name;
    row.firstUnit = QTypeRowText(type.GetFirstDisplayUOM());
    OwnedStringArray units;
    type.GetUOMDisplayOrder(units);
    for (const OwnedString& unit : units) row.units.emplace_back(unit.view());
    return row;
}

std::wstring UnitsText(const QTypeRow& row)
{
    std::wstring text;
    for (const std::wstring& unit : row.units) {
        if (!text.empty()) text += L", ";
        text += unit;
    }
    return text;
}

int CompareQTypeRows(const QTypeRow& a, const QTypeRow& b, int column)
{
    switch (static_cast<QTypeColumn>(column)) {
    case QTypeColumn::Name:
        return vx::CompareNoCase(a.name, b.name);
    case QTypeColumn::DerivedFrom:
        return vx::CompareNoCase(a.derivedFrom, b.derivedFrom);
    case QTypeColumn::DefaultUnits:
        return vx::CompareNoCase(a.firstUnit, b.firstUnit);
    case QTypeColumn::Units:
        return vx::CompareNoCase(QTypeUnitsSortKey(a), QTypeUnitsSortKey(b));
    }
    return 0;
}

std::vector<QTypeRow> FilteredQTypeRows(const CVXClassStore& store, const QTypeFilter& filter)
{
    std::vector<QTypeRow> rows;
    for (const auto& entry : store.Index<CCSQuantityType>()) {
        // An index entry may have no item behind it; such entries give no row.
        if (entry.item == nullptr) continue;
        QTypeRow row = MakeQTypeRow(*entry.item);
        if (MatchesFilter(row, filter)) rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<std::size_t> LastRowNamed(const std::vector<QTypeRow>& rows, std::wstring_view name)
{
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Later matches overwrite earlier ones: among "A", "b" and "a", the name "a" gives index
        // 2.
        if (vx::EqualNoCase(rows[i].name, name)) found = i;
    }
    return found;
}
