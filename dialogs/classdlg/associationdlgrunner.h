#pragma once

#include "shell/iuidialogs.h"

class LibraryDocument;

// The association's item dialog (kind 3) on the open document's store: the
// association the request names, or a new one in the request's library
// (none: the root). Accepted on OK, with the association made as created;
// nothing runs without a document or for an association that has left the
// store.
ItemDialogResult RunAssociationDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                      const ItemDialogRequest& request);
