/*
 * Passes a newly added item on to the workspace pane's tree, both for callers that have the frame
 * and for free code that must find it first.
 */
#include "app/frame/mainframe.h"

#include "shell/iworkspacepane.h"
#include "shell/itemoperations.h"

#include <QApplication>

void CMainFrame::AddLibraryTreeItem(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name,
                                    ItemPtr item)
{
    if (workspace_ != nullptr) workspace_->AddLibraryTreeItem(kind, library, name, item);
}

void CMainFrame::OnItemAdded(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name, CCSBase* item)
{
    AddLibraryTreeItem(kind, library, name, ItemPtrOf(kind, item));
}

void NotifyItemAddedToLibrary(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name, ItemPtr item)
{
    // The first main frame among the top-level windows gets the item and ends the search; without
    // one, nothing happens.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<CMainFrame*>(window)) {
            frame->AddLibraryTreeItem(kind, library, name, item);
            return;
        }
    }
}
