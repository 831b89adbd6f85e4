#pragma once

#include "app/workspace/commands/workspacerules.h"
#include "classstore/itemhandle.h"
#include "globalinclude/errordisplay.h"
#include "platform/hresult.h"
#include "shell/cmd.h"
#include "shell/itemref.h"

#include <cstdint>
#include <string_view>

class COMVXClassLibrary;
class CVXBXRModule;
class CVXClassStore;
class IMainFrameServices;
class IUiDialogs;
class IWorkspaceSelection;
class IWorkspaceView;
class LibraryDocument;
class QWidget;

// The workspace pane's commands on the selected item or library: insert,
// insert subclass, duplicate, delete and remove library, rename, open,
// properties, check, usage, add library, datasheet import and show in the
// inheritance view, with their enable rules. No widget: the pane hands them
// its selection and the sink through which they change the tree, the lists
// and the unit tree, and they keep those in step with the store without a
// refill, except after an include was added or removed.
class WorkspaceCommands {
public:
    WorkspaceCommands(IWorkspaceSelection& selection, IWorkspaceView& view, IMainFrameServices& frame,
                      IUiDialogs& dialogs, CVXBXRModule& log);

    // The open document, null after a close: without one every command is
    // disabled and does nothing.
    void SetDocument(LibraryDocument* document) { document_ = document; }
    // The parent of the property dialogs (the pane) and the owner of error
    // messages (the main window).
    void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }
    void SetErrorOwner(WindowHandle owner) { errorOwner_ = owner; }

    // Whether the id is one of these commands; the pane routes the others on.
    static bool Handles(Cmd id) { return IsWorkspaceItemCommand(id); }
    bool IsEnabled(Cmd id) const;
    // Runs the command on the current selection when its rule allows it now;
    // an id it does not handle does nothing.
    void Execute(Cmd id);

    // A new item of the kind the selected kind stands for, made through its
    // properties dialog in the selected library and shown in the pane.
    void InsertItemOfKind(std::int32_t kind);
    // A copy of a class, enumeration, composite view or class view in the
    // selected library, named "Copy of ..." and shown in the pane. A library
    // in which nothing may be made refuses it with the error shown.
    void DuplicateItem(std::int32_t kind, ItemPtr item);

private:
    CVXClassStore* Store() const;
    ItemHandle HandleOf(const ItemPtr& item) const;

    void OnInsertSubclass();
    void OnDelete();
    void RemoveLibrary(COMVXClassLibrary& library);
    void DeleteItem(std::int32_t kind, const ItemPtr& item);
    // After the frame's delete: the nodes, row and unit tree node that no
    // longer show a part of the store.
    void RemoveDeletedItem(std::int32_t kind, const ItemHandle& item, const ItemHandle& library, bool gone);
    void OnOpen();
    void OnProperties();
    // Find Attribute from the selected library, class, composite view or class view.
    void OnFindAttribute();
    void OnAddLibrary();
    void OnImportDatasheetMigration();
    void OnShowInInheritanceView();
    // Asks the question with its caption; true for Yes.
    bool AskYesNo(std::wstring_view text, std::wstring_view caption);
    // Shows the error the thread holds with the main window as owner.
    void ShowThreadError(HRESULT hr);
    // The created item of an insert, shown in the pane.
    void ShowInsertedItem(std::int32_t kind, const ItemPtr& item, std::uint64_t nodeBefore);

    IWorkspaceSelection& selection_;
    IWorkspaceView& view_;
    IMainFrameServices& frame_;
    IUiDialogs& dialogs_;
    CVXBXRModule& log_;
    LibraryDocument* document_ = nullptr;
    QWidget* dialogParent_ = nullptr;
    WindowHandle errorOwner_ = nullptr;
};
