#pragma once

#include "globalinclude/errordisplay.h"
#include "shell/itemref.h"

#include <cstdint>
#include <string_view>

class CVXClassStore;

// The rename at the end of a label edit in the library tree or an item list.
// A library (kind 0) takes the text as its Name and is marked modified, with
// the read-only warning in the log when its file is read-only. Classes,
// associations, enumerations, views, quantity types and unit sets are renamed
// through their own setters; a refused name (another item of the kind holds
// it, the item lies in a library that may not be edited) changes nothing and
// is shown through the error display with the owner window, unless the setter
// told the user itself. A text holding a character that a library file cannot
// hold is refused the same way for every kind. An empty text, a text equal to the current name and
// every other kind change nothing. True when the item was renamed; the caller
// then tells the frame (OnItemChanged), which shows the item's name again.
bool RenameWorkspaceItem(CVXClassStore& store, std::int32_t kind, const ItemPtr& item, std::wstring_view newName,
                         WindowHandle errorOwner);
