#pragma once

#include "shell/iuidialogs.h"

class LibraryDocument;

// The unit set's item dialog (kind 22) over the request's parent: on the set
// the request names in the open document's store, or, without one, for a
// new set in the request's library (none: the root). Accepted on OK, with
// the new set as created; nothing runs without a document, for a set that
// has left the store or a library that has.
ItemDialogResult RunUnitSetDialog(LibraryDocument* document, const ItemDialogRequest& request);
