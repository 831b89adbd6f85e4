#pragma once

#include "classstore/csitemtype.h"
#include "forms/columnset.h"

#include <optional>
#include <string>
#include <vector>

class ApplicationColumnSets;

// The header menu of the class, class view and composite view forms: one
// command per column (fixed by the column's title, 33130 "Name" to 33146
// "Link"), then "Reset Columns" and "Save Columns". The enumeration form has
// none of them.
inline constexpr int kCmdSaveColumns = 33129;
inline constexpr int kCmdFirstColumn = 33130;
inline constexpr int kCmdLastColumn = 33146;
inline constexpr int kCmdResetColumns = 33197;

struct HeaderMenuCommand {
    int command = 0;
    std::wstring title;
};
// The kind's columns in id order, then Reset Columns and Save Columns.
std::vector<HeaderMenuCommand> HeaderMenuCommands(CSItemType kind);

// The column id that a column command toggles in a form of the kind; nothing
// for a column the kind lacks, another command, and the enumeration form.
std::optional<int> ColumnIdOfCommand(int command, CSItemType kind);

// "Name" is never enabled, as the tree column cannot be hidden; every other
// column of the kind is enabled and checked while the list shows it.
struct ColumnCommandState {
    bool enabled = false;
    bool checked = false;
};
ColumnCommandState StateOfColumnCommand(int command, CSItemType kind, const CColumnSet& listSet);

// What the column commands need of a form's tree list.
class IColumnLayoutList {
public:
    virtual ~IColumnLayoutList() = default;

    // The list's own copy of its kind's set.
    virtual CColumnSet& ColumnSet() = 0;
    virtual bool FixedColumnScrolling() const = 0;
    // The header's display order as column ids; the filler is FillerColumnId.
    virtual std::vector<int> DisplayOrder() const = 0;
    virtual int ColumnWidth(int columnId) const = 0;
    virtual void ToggleColumn(int columnId) = 0;
    virtual void HideAllColumns() = 0;
    virtual void ShowAllColumns() = 0;
};

// The model column of the trailing filler: the one after the kind's columns.
inline int FillerColumnId(const CColumnSet& set)
{
    return static_cast<int>(set.Count());
}

// One list column to make: its title, width and column id.
struct ListColumnSpec {
    std::wstring title;
    int width = 0;
    int columnId = 0;
};
// Creating the columns at a form's first update: listSet becomes a copy of
// the application's set of the kind; one column per shown entry in list
// order, and with fixed-column scrolling the filler (no title, width 0).
std::vector<ListColumnSpec> CreateListColumns(const CColumnSet& applicationSet, bool fixedColumn,
                                              CColumnSet& listSet);

// A column command: toggles its column. False when the command is no enabled
// column command of the kind.
bool RunColumnCommand(int command, CSItemType kind, IColumnLayoutList& list);

// Save Columns: the list's order and widths into its set, the set stored
// under the kind, and the application's set of the kind loaded again. Under
// fixed-column scrolling the tree column is stored first and the filler not
// at all, as if the list had not been scrolled.
void SaveColumns(CSItemType kind, IColumnLayoutList& list, ApplicationColumnSets& sets);

// Reset Columns: the stored layout removed, the application's set of the kind
// back to the defaults, and the list showing every column in id order.
void ResetColumns(CSItemType kind, IColumnLayoutList& list, ApplicationColumnSets& sets);
