#pragma once

#include "classstore/itemhandle.h"
#include "shell/itemref.h"

class CVXClassStore;

// The pane's nodes and rows keep handles; the frame's services and the item
// commands take typed items. These turn one into the other.

// The handle of the item or library in the store; null for none.
ItemHandle WorkspaceHandleOf(const CVXClassStore& store, const ItemPtr& item);
// The live item or library the handle names; none once it is gone.
ItemPtr WorkspaceItemOf(const CVXClassStore& store, const ItemHandle& handle);
