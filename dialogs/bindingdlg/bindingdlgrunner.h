#pragma once

#include "shell/iuidialogs.h"

class LibraryDocument;

// The binding's item dialog (kind 13) on the open document's store: the
// binding the request names, or none when a binding is to be inserted (the
// store makes bindings itself, so nothing is ever created). Nothing runs
// without a document or for a binding that has left the store.
ItemDialogResult RunClassViewBindingDialog(LibraryDocument* document, const ItemDialogRequest& request);
