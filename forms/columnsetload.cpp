#include "forms/columnset.h"
#include "forms/columnsetdefaults.h"
#include "forms/icolumnsettings.h"
#include "platform/numbers.h"

#include <vector>

namespace {

// A missing, zero, negative or non-numeric width gives the default; a numeric
// start is read as C reads it ("120px" is 120).
int StoredWidth(const std::optional<std::wstring>& text)
{
    const std::optional<std::int32_t> width = text ? vx::ParseInt32(*text) : std::nullopt;
    return width && *width > 0 ? *width : kDefaultColumnWidth;
}

// The stored layout over the defaults, or nothing when it is not whole.
std::optional<CColumnSet> ReadStoredLayout(const CColumnSet& defaults, const std::wstring& group,
                                           const IColumnSettings& settings)
{
    CColumnSet stored;
    stored.Copy(defaults);
    std::vector<bool> placed(defaults.Count(), false);
    for (std::size_t id = 0; id < defaults.Count(); ++id) {
        const std::wstring& name = *defaults[id].name;
        const std::optional<std::wstring> position = settings.ReadValue(group, name, L"PosOrder");
        if (!position || position->empty()) return std::nullopt;
        const std::int32_t p = vx::ParseInt32(*position).value_or(0);
        if (p < 0 || static_cast<std::size_t>(p) >= defaults.Count()) return std::nullopt;
        // Two columns at one place would leave another column out of the list.
        if (placed[static_cast<std::size_t>(p)]) return std::nullopt;
        placed[static_cast<std::size_t>(p)] = true;
        ColumnSetEntry& entry = stored[static_cast<std::size_t>(p)];
        entry.name = name;
        entry.columnId = defaults[id].columnId;
        entry.width = StoredWidth(settings.ReadValue(group, name, L"Width"));
        entry.shown = settings.ReadValue(group, name, L"Insert") == std::wstring(L"1");
    }
    return stored;
}

// The shown entries before the hidden ones, each keeping its order.
CColumnSet ShownFirst(const CColumnSet& set)
{
    CColumnSet ordered;
    ordered.Reserve(set.Count());
    for (bool shown : {true, false}) {
        for (const ColumnSetEntry& entry : set) {
            if (entry.shown == shown) ordered.InsertAt(ordered.Count()).Assign(entry);
        }
    }
    return ordered;
}

} // namespace

void CColumnSet::Load(CSItemType kind, const IColumnSettings& settings)
{
    const CColumnSet defaults = DefaultColumnSet(kind);
    Copy(defaults);
    const std::wstring group = ColumnKindGroup(kind);
    if (!settings.HasKindGroup(group)) return;
    if (const std::optional<CColumnSet> stored = ReadStoredLayout(defaults, group, settings)) Copy(ShownFirst(*stored));
}
