#pragma once

#include "shell/iuidialogs.h"

class LibraryDocument;

// The enumeration's item dialog (kind 4) on the open document's store: the
// enumeration the request names, or a new one in the request's library (none:
// the root). Accepted on OK, with the enumeration made as created; nothing
// runs without a document or for an enumeration that has left the store.
ItemDialogResult RunEnumerationDialog(LibraryDocument* document, const ItemDialogRequest& request);
