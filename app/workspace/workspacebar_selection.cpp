/*
 * Answers what is selected in the workspace pane by asking the page behind the active tab: the
 * library tree, the unit tree, the diagram or an item list. The queries start from ActiveTab, so a
 * selection left on a hidden page does not count. Libraries fall back to the document's root.
 */
#include "app/workspace/workspacebar.h"

#include "app/workspace/lists/itemlistctrl.h"
#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/unittree/uomtree.h"
#include "shell/itemhandlelookup.h"
#include "app/workspace/workspacetabs.h"
#include "classstore/vxclassstore.h"
#include "shell/iinheritanceview.h"
#include "shell/librarydocument.h"

#include <QTabWidget>

WorkspaceTab CWorkspaceBar::ActiveTab() const
{
    // The tab index is taken as the enum value, so the pages must stay in the enumerators' order.
    return static_cast<WorkspaceTab>(tabs_->currentIndex());
}

std::int32_t CWorkspaceBar::SelectedKind() const
{
    switch (const WorkspaceTab tab = ActiveTab()) {
    case WorkspaceTab::Library: return tree_->SelectedKind();
    case WorkspaceTab::QuantityTypes: return uomTree_->SelectedKind();
    default: return ListTabKind(tab);
    }
}

ItemPtr CWorkspaceBar::SelectedItem() const
{
    switch (const WorkspaceTab tab = ActiveTab()) {
    case WorkspaceTab::Library: return tree_->SelectedItem();
    case WorkspaceTab::QuantityTypes: return uomTree_->SelectedItem();
    case WorkspaceTab::CompareLibrary: return {};
    case WorkspaceTab::ClassInheritance:
        return document_ ? WorkspaceItemOf(document_->GetClassStore(), inheritance_->SelectedClass()) : ItemPtr{};
    // ListOfKind's result is used unchecked here, so a tab without a list needs its own case
    // above.
    default: return ListOfKind(ListTabKind(tab))->CurrentItem();
    }
}

COMVXClassLibrary* CWorkspaceBar::SelectedLibrary() const
{
    if (!document_) return nullptr;
    if (ActiveTab() == WorkspaceTab::Library) {
        if (COMVXClassLibrary* library = tree_->SelectedLibrary()) return library;
    }
    return document_->GetClassStore().GetRootLibrary();
}

std::optional<COMVXClassLibrary*> CWorkspaceBar::ParentNodeLibrary() const
{
    if (ActiveTab() != WorkspaceTab::Library) return std::nullopt;
    return tree_->ParentNodeLibrary();
}
