#pragma once

#include "shell/iuidialogs.h"

class LibraryDocument;

// The composite view attribute's item dialog (kind 15) on the attribute the
// request names in the open document's store, over the request's parent.
// Accepted on OK; nothing runs without a document or for an attribute that
// has left the store. It never makes or deletes the attribute: a form that
// inserted one deletes it again when the dialog is not accepted.
ItemDialogResult RunCompositeViewAttributeDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                                 const ItemDialogRequest& request);
