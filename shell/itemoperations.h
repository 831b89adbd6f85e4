#pragma once

#include "shell/itemref.h"

#include <cstdint>
#include <string>

class CCSBase;
class CReportInfo;
class CUsageInfo;

// The item services that the main window and the workspace pane share,
// without a widget: the kind's row chooses the operation, and an item of
// another type than the kind's does nothing, so that a caller's mistake never
// reaches the wrong item.

// The item as the store's handles know it; null for a library and for none.
CCSBase* ItemBaseOf(const ItemPtr& item);
// The item's name; for a library, and so for a folder, the library's Name.
std::wstring ItemNameOf(const ItemPtr& item);
// The typed item that the store's item-added notice names by its kind; none
// when the item is not of the kind's type.
ItemPtr ItemPtrOf(std::int32_t kind, CCSBase* item);

// The item's own check, with no library and not forced: classes, class
// attributes, associations, enumerations, composite and class views, bindings
// and view attributes. Other kinds check nothing.
void CheckItem(std::int32_t kind, const ItemPtr& item, CReportInfo& report, bool showWarnings);
// The item's usage query: classes, class attributes and associations (their
// routes), enumerations, views, view attributes and quantity types.
void FindItemUsages(std::int32_t kind, const ItemPtr& item, CUsageInfo& usages);
// The item's own delete: associations and bindings in every library, the
// other deletable kinds in the selected library. True when the whole item
// went; false for every other kind.
bool DeleteItemOf(std::int32_t kind, const ItemPtr& item, COMVXClassLibrary* selectedLibrary);
