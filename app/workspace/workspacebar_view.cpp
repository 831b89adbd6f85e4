/*
 * Carries changes and requests from the rest of the program to the pages of the workspace pane.
 * Calls that add, remove or select go to the library tree, the unit tree or the list of the given
 * kind, whichever tab is active. StartRename is the exception and follows the active tab. Edits
 * travel the other way: OnRenamed writes the new name to the store and then tells the frame, while
 * duplicating and inserting are handed to the commands object.
 */
#include "app/workspace/workspacebar.h"

#include "app/workspace/lists/itemlistctrl.h"
#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/unittree/uomtree.h"
#include "app/workspace/commands/workspacecommands.h"
#include "app/workspace/commands/workspacerename.h"
#include "shell/librarydocument.h"
#include "app/workspace/workspacetabs.h"
#include "shell/iinheritanceview.h"
#include "shell/imainframeservices.h"

#include <QTabWidget>

// The commands make a new item in the selected library, which off the library
// tab is the root: the node goes there too, not under whatever library the
// tree still has selected.
void CWorkspaceBar::AddTreeNode(std::int32_t kind, std::wstring_view name, ItemPtr item)
{
    if (ActiveTab() != WorkspaceTab::Library) {
        // Without a document SelectedLibrary is null, and the node then goes by the tree's own
        // selection.
        if (COMVXClassLibrary* library = SelectedLibrary()) tree_->SelectItemNode(HandleOf(library));
    }
    tree_->AddItemNode(kind, name, item);
}

void CWorkspaceBar::AddLibraryTreeItem(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name,
                                       ItemPtr item)
{
    // AddItemNode takes no parent, so the library is selected first; in the other order the node
    // would go by the previous selection.
    tree_->SelectItemNode(HandleOf(library));
    tree_->AddItemNode(kind, name, item);
}

void CWorkspaceBar::RemoveTreeNodes(const ItemHandle& item) { tree_->RemoveItemNodes(item); }

void CWorkspaceBar::RemoveTreeNodeUnder(const ItemHandle& item, const ItemHandle& library)
{
    tree_->RemoveItemNodeUnder(item, library);
}

std::uint64_t CWorkspaceBar::SelectedTreeNode() const { return tree_->SelectedNodeId(); }

void CWorkspaceBar::SelectTreeNode(std::uint64_t nodeId) { tree_->SelectNodeId(nodeId); }

void CWorkspaceBar::AddListRow(std::int32_t kind, std::wstring_view name, ItemPtr item)
{
    // A kind that has no list is passed over, so callers need not test for one.
    if (ItemListCtrl* list = ListOfKind(kind)) list->AddRow(name, item);
}

void CWorkspaceBar::DeleteListRow(std::int32_t kind, const ItemHandle& item)
{
    if (ItemListCtrl* list = ListOfKind(kind)) list->DeleteRow(item);
}

void CWorkspaceBar::AddUomNode(std::int32_t kind, ItemPtr item) { uomTree_->AddItemNode(kind, item); }

void CWorkspaceBar::RemoveUomNode(const ItemHandle& item) { uomTree_->RemoveItemNode(item); }

void CWorkspaceBar::ShowClassInDiagram(const ItemHandle& item)
{
    inheritance_->ShowClass(item);
}

// Found by its widget, not by a tab number.
void CWorkspaceBar::ShowDiagramTab() { tabs_->setCurrentWidget(inheritance_->Widget()); }

void CWorkspaceBar::StartRename()
{
    switch (const WorkspaceTab tab = ActiveTab()) {
    case WorkspaceTab::Library: tree_->StartRename(); break;
    // The unit tree has no label edit, and the diagram and the comparison no
    // names to edit.
    case WorkspaceTab::QuantityTypes:
    case WorkspaceTab::CompareLibrary:
    case WorkspaceTab::ClassInheritance: break;
    // The list is used unchecked, so tabs without one must stay among the cases above.
    default: ListOfKind(ListTabKind(tab))->StartRename(); break;
    }
}

void CWorkspaceBar::DuplicateItem(std::int32_t kind, ItemPtr item) { commands_->DuplicateItem(kind, item); }

void CWorkspaceBar::InsertItemOfKind(std::int32_t kind) { commands_->InsertItemOfKind(kind); }

void CWorkspaceBar::OnRenamed(std::int32_t kind, const ItemPtr& item, std::wstring_view name)
{
    if (!document_) return;
    // The store comes first, so that whoever reacts to the frame's notice reads it as the rename
    // left it.
    RenameWorkspaceItem(document_->GetClassStore(), kind, item, name, window());
    frame_.OnItemChanged(kind, item);
}
