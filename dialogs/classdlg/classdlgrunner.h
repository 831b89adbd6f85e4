#pragma once

#include "shell/iuidialogs.h"

class LibraryDocument;

// The class's item dialog (kind 1) on the open document's store: the class
// the request names, or a new one in the request's library (none: the root)
// with the request's superclass listed. Accepted on OK, with the class made
// as created; nothing runs without a document or for a class that has left
// the store.
ItemDialogResult RunClassDialog(LibraryDocument* document, IUiDialogs& dialogs, const ItemDialogRequest& request);
