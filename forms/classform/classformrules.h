#pragma once

#include "globalinclude/stringpairmap.h"
#include "shell/itemref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CCSClass;
class CCSClassAttribute;
class CTreeItem;
class CVXClassStore;

// The class form's command rules, apart from the window: what each command may
// do for the current cell, judged from the store alone.

// The attribute a row shows; null for a row without one (a placeholder, whose
// data is the class it stands for) and for a row whose attribute is gone.
CCSClassAttribute* ClassFormRowAttribute(const CVXClassStore& store, const CTreeItem& row);

// The current cell as the commands see it. row: a current row exists;
// attribute: its live attribute, null for a placeholder or a dead row.
struct ClassFormCell {
    CCSClass* shown = nullptr;
    bool row = false;
    CCSClassAttribute* attribute = nullptr;
    int columnId = -1;
    bool sorted = false;
};

// The current row shows an attribute of the shown class.
bool IsOwnRow(const ClassFormCell& cell);

bool MayInsertBefore(const ClassFormCell& cell);
bool MayInsertAfter(const ClassFormCell& cell);
// Insert Before on a row of another class that stands first passes no
// neighbour, so that the new attribute goes to the top.
bool InsertBeforeTakesRow(const ClassFormCell& cell);
bool MayMoveUp(const ClassFormCell& cell);
bool MayMoveDown(const ClassFormCell& cell);
// The current attribute's class has subclasses to expand or open.
bool MayChooseSubclass(const ClassFormCell& cell);
bool MayEditAttributeProperties(const ClassFormCell& cell);
bool MayCheckAttribute(const ClassFormCell& cell);
bool MayDeleteAttribute(const ClassFormCell& cell);
// Assign Discipline, decided by the last selected row's attribute.
bool MayAssignDisciplines(const CCSClass* shown, const CCSClassAttribute* lastSelected);

// The ShowItemProperties kinds Open Class uses: the association's dialog, a
// class's form, an enumeration's form.
inline constexpr std::int32_t kClassFormShowsAssociation = 3;
inline constexpr std::int32_t kClassFormShowsClass = 2;
inline constexpr std::int32_t kClassFormShowsEnumeration = 19;

// What Open Class opens: the name its entry shows and the item with the kind
// ShowItemProperties takes; no item when the name names nothing.
struct ClassFormOpenTarget {
    std::wstring name;
    std::int32_t kind = 0;
    ItemPtr item;
};
ClassFormOpenTarget FindClassFormOpenTarget(const ClassFormCell& cell, const CVXClassStore& store);
// "Open " followed by the target's name.
std::wstring ClassFormOpenText(const ClassFormOpenTarget& target);

// The list Assign Discipline starts from: a role attribute's association's,
// any other attribute's effective list.
std::vector<std::wstring> DisciplinesOf(const CCSClassAttribute& attribute);
// Gives every attribute that is not a role attribute the list, sorted and
// each name once, where it differs (names in order, A-Z folded): into its
// editable definition, made when needed, whose library is marked changed (a
// read-only file warns). An attribute without an editable definition, or
// whose one lies in a compiled or frozen library, keeps its own.
void AssignDisciplinesToAttributes(const std::vector<CCSClassAttribute*>& attributes,
                                   const std::vector<std::wstring>& names);

// The custom properties the dialog starts from: a role's from the role of the
// association's primary definition, any other attribute's effective set.
StringPairMap StartingCustomProperties(const CCSClassAttribute& attribute);
// The dialog only shows them: nothing could store an edit.
bool CustomPropertiesReadOnly(const CCSClassAttribute& attribute);

// Status pane 123: the class name, "::" and the current row's path.
std::wstring ClassFormStatusText(const std::wstring& className, const std::wstring& rowPath);
