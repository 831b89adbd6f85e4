#pragma once

#include "classstore/itemhandle.h"

#include <cstdint>
#include <optional>

class CVXClassStore;
class IMainFrameServices;
class IOutputPane;
class IUiDialogs;
class QWidget;
struct FindAttributeStart;

// The start of a search from a library (kind 0), class (1), composite view
// (5) or class view (6) of the store; none when the handle names nothing live
// of that kind.
std::optional<FindAttributeStart> ResolveFindAttributeStart(const CVXClassStore& store, std::int32_t kind,
                                                            const ItemHandle& item);

// Runs Find Attribute modally from the item with the program's remembered
// state; nothing without a store or a live start item.
void ExecFindAttributeDialog(CVXClassStore* store, std::int32_t kind, const ItemHandle& item, IOutputPane& output,
                             IMainFrameServices& frame, IUiDialogs& dialogs, QWidget* parent);
