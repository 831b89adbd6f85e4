/*
 * Deletes the kind's stored layout, then reloads its application set while the list's columns are
 * hidden.
 */
#include "forms/applicationcolumnsets.h"
#include "forms/columncommands.h"

void ResetColumns(CSItemType kind, IColumnLayoutList& list, ApplicationColumnSets& sets)
{
    CColumnSet::DeleteFromRegistry(kind, sets.Settings());
    list.HideAllColumns();
    sets.Reload(kind);
    list.ShowAllColumns();
}
