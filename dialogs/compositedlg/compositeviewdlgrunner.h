#pragma once

#include "shell/iuidialogs.h"

class LibraryDocument;

// The composite view's item dialog (kind 5): the view the request names, or
// with none a new view in the request's library (none: the root). Accepted
// on OK, with the view made when it was new; nothing runs without a
// document or for an item or library that has left the store.
ItemDialogResult RunCompositeViewDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                        const ItemDialogRequest& request);
