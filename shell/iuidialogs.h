#pragma once

#include "classstore/itemhandle.h"
#include "globalinclude/stringpairmap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IOpenWindows;
class LibraryDocument;
class QWidget;
class ToolbarCustomization;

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
    // An attribute's dialog (kinds 2, 15, 16): the class or view that owns the
    // attribute, and whether a form has just inserted it, next to anchor, so
    // that Cancel makes the form delete it again.
    ItemHandle owner;
    ItemHandle anchor;
    bool newAttribute = false;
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

// The items the item chooser lists: every class, every enumeration, or every
// class view that is not a node's hidden view.
enum class ChooseItemKind { Class = 0, Enumeration = 1, TopLevelClassView = 2 };

// What the node dialog asks for a new node attribute of a class view: its
// name, and the public class view it shows (empty: a hidden view of its own).
struct ClassViewNodeChoice {
    std::wstring name;
    std::wstring classViewName;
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

    // The custom properties dialog on a copy of the pairs: the edited pairs on
    // OK, none on Cancel. A read-only one shows them and returns none.
    virtual std::optional<StringPairMap> EditCustomProperties(const StringPairMap& properties, bool readOnly,
                                                              QWidget* parent) = 0;
    // The disciplines dialog on a copy of the list: the chosen names on OK.
    virtual std::optional<std::vector<std::wstring>> ChooseDisciplines(const std::vector<std::wstring>& disciplines,
                                                                        QWidget* parent) = 0;
    // The node dialog for a new node attribute of the view.
    virtual std::optional<ClassViewNodeChoice> RunClassViewNodeDialog(const ItemHandle& classView,
                                                                      QWidget* parent) = 0;
    // The subclass chooser below the class: the chosen subclass.
    virtual std::optional<ItemHandle> ChooseSubclass(const ItemHandle& ofClass, QWidget* parent) = 0;
    // The item chooser of the kind, the row of presetName selected at first.
    virtual std::optional<ItemHandle> ChooseItem(ChooseItemKind kind, std::wstring_view presetName,
                                                 QWidget* parent) = 0;
    // The quantity type chooser: the chosen quantity type's name.
    virtual std::optional<std::wstring> ChooseQuantityType(std::wstring_view presetName, QWidget* parent) = 0;
    // Find Attribute, modal, from a library (kind 0), class (1), composite
    // view (5) or class view (6).
    virtual void RunFindAttributeDialog(std::int32_t kind, const ItemHandle& item, QWidget* parent) = 0;
    // Find and Replace Attribute Property, modal, over the document's store.
    virtual void RunFindReplaceDialog(LibraryDocument& document, QWidget* parent) = 0;
    // The comparison file settings, modal, centred over the parent's window:
    // the "Compare To:" text on OK (possibly empty), none on Cancel.
    virtual std::optional<std::wstring> RunComparisonSettingsDialog(QWidget* parent) = 0;
    // The level chooser: the number of levels on OK, 0 standing for all.
    virtual std::optional<int> ChooseLevel(QWidget* parent) = 0;
    // The Customize dialog over the window's toolbars and menus. It does not
    // block: buttons are dragged from it onto the toolbars while it is open. A
    // second request brings the open one forward.
    virtual void ShowCustomizeDialog(ToolbarCustomization& customization, QWidget* parent) = 0;
    // The Windows dialog over the main window's MDI windows, modal: it acts
    // on the windows while it is open.
    virtual void RunWindowsDialog(IOpenWindows& windows, QWidget* parent) = 0;

protected:
    ~IUiDialogs() = default;
};
