#pragma once

#include "classstore/itemhandle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class LibraryDocument;
class QWidget;

// An item property dialog to run: for a new item (no item handle) or an
// existing one, in a library or none, with what a new item starts from.
struct ItemDialogRequest {
    std::int32_t kind = 0;
    ItemHandle item;
    ItemHandle library;
    QWidget* parent = nullptr;
    // A new class's superclass and a new quantity type's base; empty: none.
    std::wstring superclass;
    std::wstring baseQuantityType;
};

// Accepted: OK was pressed; created: the item a dialog for a new item made
// through the store's New operation, null otherwise.
struct ItemDialogResult {
    bool accepted = false;
    ItemHandle created;
};

// What the import dialog hands the import: a legacy library and its units
// file (empty: none), as typed or browsed.
struct ImportLibraryChoice {
    std::wstring libraryPath;
    std::wstring uomPath;
};

// What the merge dialog hands the merge.
struct MergeLibraryChoice {
    std::wstring path;
    bool overwrite = false;
};

// The choosers and dialogs that only the window shows, beside the core's user
// prompt (message boxes, file choosers, wait cursor) and error display. The
// window installs the Qt one; tests install a recording one with scripted
// answers, so that no test ever waits on a modal dialog.
class IUiDialogs {
public:
    // The chosen folder, or none when the user cancelled.
    virtual std::optional<std::wstring> ChooseFolder(std::wstring_view title, std::wstring_view initialFolder,
                                                     QWidget* parent) = 0;
    virtual ItemDialogResult RunItemDialog(const ItemDialogRequest& request) = 0;
    // File New's dialog, which creates the library file: its path, or none
    // when the user cancelled.
    virtual std::optional<std::wstring> RunNewLibraryDialog(QWidget* parent) = 0;
    // The import and merge dialogs: what the user chose, or none on Cancel.
    virtual std::optional<ImportLibraryChoice> RunImportLibraryDialog(QWidget* parent) = 0;
    virtual std::optional<MergeLibraryChoice> RunMergeLibraryDialog(QWidget* parent) = 0;
    // The route mapping query on the document's store and migration service.
    virtual void RunRouteQueryDialog(LibraryDocument& document, QWidget* parent) = 0;

protected:
    ~IUiDialogs() = default;
};
