#pragma once

#include "shell/iuidialogs.h"

class LibraryDocument;

// The quantity type's item dialog (kind 21) on the quantity type the
// request names, or for a new one in the request's library on its base
// preset. Accepted on OK, with the new quantity type as created; nothing
// runs without a document or for an item that has left the store.
ItemDialogResult RunQuantityTypeDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                       const ItemDialogRequest& request);
