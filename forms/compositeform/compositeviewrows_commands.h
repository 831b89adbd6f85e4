#pragma once

#include <string>

class CCSCompositeView;
class CCSCompositeViewAttribute;
struct CommandState;

// Whether a new attribute may go before the selected row's attribute.
bool InsertsBeforeSelected(const CCSCompositeView* view, const CCSCompositeViewAttribute* selected);
// Insert Before: before the selected row's attribute; with no row, or one
// before which nothing may go, at the top, where the entry reads
// "Insert &Top" while it may.
void UpdateInsertBefore(const CCSCompositeView* view, const CCSCompositeViewAttribute* selected, CommandState& state);
// Insert After: after the selected row's attribute.
void UpdateInsertAfter(const CCSCompositeView* view, const CCSCompositeViewAttribute* selected, CommandState& state);

// The name that Open Class opens for the selected attribute with the column
// current: the Type cell's class or enumeration on that column, else the
// view's class; empty without a row.
std::wstring OpenClassName(const CCSCompositeView& view, const CCSCompositeViewAttribute* selected,
                           int currentColumnId);
