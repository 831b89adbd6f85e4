#pragma once

#include "shell/iuidialogs.h"

class LibraryDocument;

// The class view attribute's dialog (kind 16) on the attribute the request
// names in the open document's store, over the request's parent. Accepted on
// OK; nothing runs without a document or for an attribute that has left the
// store.
ItemDialogResult RunClassViewAttributeDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                             const ItemDialogRequest& request);
