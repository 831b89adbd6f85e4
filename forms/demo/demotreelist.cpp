/*
 * Builds a fixed sample tree and sets up its columns, cell colours and editors. Each part's texts
 * go into the rows object first, and the tree item then carries only the index it gives back, so
 * painting and editing both go through that index. The columns are made separately from the tree,
 * and their ids are the positions in the name table, the same numbers that index a record.
 */
#include "forms/demo/demotreelist.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Must stay in the order of DemoColumn, as the position becomes the column id. Too many names
// would not compile, but too few would leave null pointers at the end.
constexpr std::array<const wchar_t*, kDemoColumnCount> kColumnNames{
    L"Name", L"Type", L"Description", L"Multiplicity", L"Unit", L"Default Value", L"Category", L"Status"};
constexpr int kTreeColumnWidth = 150;

// The fill of read-only cells that are not current.
const QColor kReadOnlyBackground(234, 234, 234);

const std::vector<std::wstring> kMultiplicities{L"1", L"0..1", L"0..*", L"1..*", L"<Clear>"};
const std::vector<std::wstring> kUnits{L"mm", L"m", L"kg", L"bar", L"kW", L"rpm", L"<Clear>"};

// Fills the record by position, so the parameters have to follow DemoColumn as well; two texts
// swapped in a call would compile and show up in the wrong columns.
DemoRows::Record Part(const wchar_t* name, const wchar_t* type, const wchar_t* description,
                          const wchar_t* multiplicity, const wchar_t* unit, const wchar_t* value,
                          const wchar_t* category, const wchar_t* status)
{
    return {name, type, description, multiplicity, unit, value, category, status};
}

} // namespace

CColumnSet DemoTreeList::Columns()
{
    CColumnSet set;
    for (std::size_t id = 0; id < kColumnNames.size(); ++id) {
        // The ids run upwards from 0, so each entry is inserted at the end of the set.
        ColumnSetEntry& entry = set.InsertAt(id);
        entry.name = kColumnNames[id];
        entry.columnId = static_cast<int>(id);
        // The other columns keep the width a new entry starts with.
        if (id == kDemoName) entry.width = kTreeColumnWidth;
    }
    return set;
}

// A parent is added before its children, because they need its item to hang from. Records are
// therefore numbered from the top down: in an empty list Pump is 0, Impeller 1, Blade 2, Hub 3.
// Nothing is cleared first, so a second call would add the whole tree again.
void DemoTreeList::FillTree()
{
    CTreeItem* pump = AddPart(nullptr, Part(L"Pump", L"Class", L"Centrifugal pump", L"1", L"", L"", L"Rotating",
                                            L"Released"));
    CTreeItem* impeller = AddPart(pump, Part(L"Impeller", L"Component", L"Closed impeller", L"1", L"mm", L"250",
                                             L"Rotating", L"Released"));
    AddPart(impeller, Part(L"Blade", L"Feature", L"Backward curved", L"1..*", L"", L"6", L"", L"Draft"));
    AddPart(impeller, Part(L"Hub", L"Feature", L"Keyed to the shaft", L"1", L"mm", L"60", L"", L"Draft"));
    AddPart(pump, Part(L"Casing", L"Component", L"Volute casing", L"1", L"bar", L"16", L"Static", L"Released"));
    AddPart(pump, Part(L"Seal", L"Component", L"Mechanical seal", L"0..1", L"", L"", L"Wear part", L"Draft"));

    CTreeItem* valve = AddPart(nullptr, Part(L"Valve", L"Class", L"Gate valve", L"1", L"", L"", L"Piping",
                                             L"Released"));
    AddPart(valve, Part(L"Body", L"Component", L"Cast body", L"1", L"bar", L"40", L"Static", L"Released"));
    CTreeItem* stem = AddPart(valve, Part(L"Stem", L"Component", L"Rising stem", L"1", L"mm", L"32", L"Moving",
                                          L"Draft"));
    AddPart(stem, Part(L"Packing", L"Feature", L"Graphite rings", L"0..*", L"", L"5", L"Wear part", L"Draft"));
    AddPart(stem, Part(L"Gland", L"Feature", L"Bolted gland", L"1", L"", L"", L"", L"Draft"));
    AddPart(valve, Part(L"Actuator", L"Component", L"Electric actuator", L"0..1", L"kW", L"0.75", L"Drive",
                        L"Withdrawn"));

    CTreeItem* motor = AddPart(nullptr, Part(L"Motor", L"Class", L"Induction motor", L"1", L"kW", L"55", L"Drive",
                                             L"Released"));
    CTreeItem* rotor = AddPart(motor, Part(L"Rotor", L"Component", L"Squirrel cage", L"1", L"rpm", L"1480",
                                           L"Rotating", L"Released"));
    AddPart(rotor, Part(L"Shaft", L"Feature", L"Drive end shaft", L"1", L"mm", L"55", L"", L"Released"));
    AddPart(rotor, Part(L"Bearing", L"Feature", L"Deep groove ball", L"1..*", L"", L"2", L"Wear part", L"Draft"));
    AddPart(motor, Part(L"Stator", L"Component", L"Four pole winding", L"1", L"", L"", L"Static", L"Released"));
    AddPart(motor, Part(L"Terminal Box", L"Component", L"Six terminals", L"1", L"", L"6", L"Electrical",
                        L"Draft"));
}

// Stores the record before the item is made, since the item has to carry the record's index. The
// item's own text stays empty, because the cells are read from the rows object. A null parent
// makes a top-level row.
CTreeItem* DemoTreeList::AddPart(CTreeItem* parent, DemoRows::Record record)
{
    const std::int64_t index = rows_.Add(std::move(record));
    if (parent == nullptr) return InsertRootItem({}, 0, index);
    return InsertItem(parent, {}, 0, index);
}

int DemoTreeList::GetCellColors(const CTreeItem&, int columnId, bool isCurrent, bool, QColor& background, QColor&,
                                QColor&)
{
    // Only the background is set, and only for read-only cells; otherwise the colours passed in
    // stay as they are.
    if (DemoRows::IsReadOnly(columnId) && !isCurrent) background = kReadOnlyBackground;
    return 0;
}

// Picks the editor by column alone and does not ask whether the column is read-only. DemoRows
// answers that in IsEditable, and its SetCellText drops text for Type and Status.
void DemoTreeList::BeginEdit(CTreeItem* item, int columnId, const QRect& cellRect)
{
    if (item == nullptr) return;
    const std::wstring text = rows_.CellText(*item, columnId);
    if (columnId == kDemoMultiplicity) {
        // A multiplicity can only be picked from the list, while a unit may also be typed, such as
        // one that is not among the choices.
        ShowInPlaceCombo(cellRect, kMultiplicities, false, text);
    } else if (columnId == kDemoUnit) {
        ShowInPlaceCombo(cellRect, kUnits, true, text);
    } else {
        // Every remaining column is free text, starting from what the cell shows now.
        ShowInPlaceEdit(cellRect, text);
    }
}
