/*
 * Writes a column set into its kind's settings group or removes that group, with a Commit at the
 * end of either.
 */
#include "forms/columnset.h"
#include "forms/columnsetdefaults.h"
#include "forms/icolumnsettings.h"
#include "platform/format.h"

void CColumnSet::SaveToRegistry(CSItemType kind, IColumnSettings& settings) const
{
    const std::wstring group = ColumnKindGroup(kind);
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const ColumnSetEntry& entry = entries_[index];
        if (!entry.name) continue;  // nothing to name its group by
        // Load drops a layout in which two columns share a position, so the shown entries'
        // positions must not repeat or meet a hidden entry's index.
        const int position = entry.shown ? entry.position : static_cast<int>(index);
        settings.WriteValue(group, *entry.name, L"Insert", entry.shown ? L"1" : L"0");
        settings.WriteValue(group, *entry.name, L"PosOrder", vx::Format(L"%d", position));
        settings.WriteValue(group, *entry.name, L"Width", vx::Format(L"%d", entry.width));
    }
    settings.Commit();
}

void CColumnSet::DeleteFromRegistry(CSItemType kind, IColumnSettings& settings)
{
    settings.RemoveKindGroup(ColumnKindGroup(kind));
    settings.Commit();
}
