#pragma once

#include "shell/iuidialogs.h"

class LibraryDocument;

// The library's item dialog (kind 0): the properties sheet of the library
// the request names in the open document's store, over the request's
// parent. Accepted on OK; nothing runs without a document or for a library
// that has left the store.
ItemDialogResult RunLibraryDialog(LibraryDocument* document, const ItemDialogRequest& request);
