#pragma once

#include "shell/iuidialogs.h"

#include <optional>

class LibraryDocument;
class QWidget;

// The node dialog over the parent, its class view chooser listing the
// document's store: the answer on OK, none on Cancel or without a document.
std::optional<ClassViewNodeChoice> RunClassViewNodeDialog(LibraryDocument* document, IUiDialogs& dialogs,
                                                          QWidget* parent);
// The subclass chooser below the class the handle names: the chosen class
// (the class itself when its own node is chosen), none on Cancel, with
// nothing selected, or when the class is not in the document's store.
std::optional<ItemHandle> ChooseSubclassOf(LibraryDocument* document, const ItemHandle& ofClass, QWidget* parent);
