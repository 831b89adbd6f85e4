#pragma once

#include "shell/iuidialogs.h"

class LibraryDocument;

// The class view's item dialog (kind 6) on the open document's store: the
// view the request names, or a new one in the request's library (none: the
// root). A new view made or adopted on OK is the result's created item.
// Nothing runs without a document or for a view that has left the store.
ItemDialogResult RunClassViewDialog(LibraryDocument* document, IUiDialogs& dialogs, const ItemDialogRequest& request);
