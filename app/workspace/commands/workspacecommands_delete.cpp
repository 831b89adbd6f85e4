/*
 * Deletes the selected item or removes the selected library after a question, then brings the pane
 * and the document's other views in step with the store. OnDelete sends a library to
 * RemoveLibrary, which refills the whole pane, and other items to DeleteItem, which takes out
 * single nodes and rows. Handles of the item and its library are taken before the delete, and
 * RemoveDeletedItem works from these, because a pointer may no longer be valid by then.
 */
#include "app/workspace/commands/workspacecommands.h"

#include "shell/itemoperations.h"
#include "app/workspace/iworkspaceselection.h"
#include "app/workspace/iworkspaceview.h"
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/waitcursor.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/format.h"
#include "shell/imainframeservices.h"
#include "shell/librarydocument.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <string>
#include <variant>

namespace workspacecommandsdelete {

// Whether one of the item's definitions lies in the library.
bool DefinesItem(const COMVXClassLibrary& library, std::int32_t kind, CCSBase& item)
{
    return std::visit(
        [&library](auto typed) {
            // Item types without GetDefinitions answer false, which lets RemoveDeletedItem drop
            // their node under the library.
            if constexpr (requires { typed->GetDefinitions(); }) {
                return typed != nullptr && FirstDefinitionIn(typed->GetDefinitions(), &library) != nullptr;
            } else {
                return false;
            }
        },
        ItemPtrOf(kind, &item));
}

} // namespace workspacecommandsdelete

void WorkspaceCommands::OnDelete()
{
    const ItemPtr item = selection_.SelectedItem();
    const std::int32_t kind = selection_.SelectedKind();
    if (COMVXClassLibrary* const* library = std::get_if<COMVXClassLibrary*>(&item)) {
        // A library pointer ends in this branch even when nothing is removed, so it does not reach
        // DeleteItem.
        if (kind == ItemLibrary && *library != nullptr) RemoveLibrary(**library);
        return;
    }
    DeleteItem(kind, item);
}

void WorkspaceCommands::RemoveLibrary(COMVXClassLibrary& library)
{
    CVXClassStore* store = Store();
    // The root library is refused before the question is asked.
    if (store == nullptr || library.IsRoot()) return;
    if (!AskYesNo(L"Are you sure that you wish to remove this library ?", L"Remove Library")) return;
    // The user waits for the work, not for his own answer.
    const CWaitCursor busy;
    const HRESULT hr = store->RemoveInclude(&library);
    // After a failure the pane is left as it is.
    if (Failed(hr)) {
        ShowThreadError(hr);
        return;
    }
    view_.RefreshAll();
    document_->UpdateViewsItemsAddedRemoved(ItemLibrary, &library, nullptr);
}

void WorkspaceCommands::DeleteItem(std::int32_t kind, const ItemPtr& item)
{
    CVXClassStore* store = Store();
    const wchar_t* word = GetItemTypeName(kind);
    // The question and its caption need the word for the kind, so a kind without one is not
    // deleted.
    if (store == nullptr || word == nullptr || ItemBaseOf(item) == nullptr) return;
    const std::wstring question = vx::Format(L"Are you sure that you wish to delete this %s ?", word);
    if (!AskYesNo(question, vx::Format(L"Delete %s", word))) return;
    const CWaitCursor busy;
    const ItemHandle handle = HandleOf(item);
    const COMVXClassLibrary* library = selection_.SelectedLibrary();
    const ItemHandle libraryHandle = library != nullptr ? store->HandleOf(*library) : ItemHandle{};
    // When the frame answers false, the handle decides: an item that no longer resolves is gone
    // all the same, and one that resolves has outlived the delete.
    const bool gone = frame_.DeleteItem(kind, item) || !store->Resolve(handle);
    RemoveDeletedItem(kind, handle, libraryHandle, gone);
    if (kind == ItemClass) view_.RebuildDiagram();
    document_->UpdateViewsItemsAddedRemoved(kind, item, nullptr);
}

void WorkspaceCommands::RemoveDeletedItem(std::int32_t kind, const ItemHandle& item, const ItemHandle& library,
                                          bool gone)
{
    if (gone) {
        view_.RemoveTreeNodes(item);
        if (HasListRow(kind)) view_.DeleteListRow(kind, item);
        if (kind == ItemQuantityType || kind == ItemUnitSet) view_.RemoveUomNode(item);
        return;
    }
    // The item stays: only the node under the library the delete acted on
    // goes, once that library holds none of its definitions.
    const CVXClassStore* store = Store();
    // Both are looked up again after the delete; if either is missing, the tree is left alone.
    const LiveItem live = store->Resolve(item);
    const LiveItem acted = store->Resolve(library);
    if (live.item == nullptr || acted.library == nullptr) return;
    // For example, a class defined in libraries A and B and deleted in A has no definition left in
    // A: its node under A goes, the one under B stays.
    if (!workspacecommandsdelete::DefinesItem(*acted.library, kind, *live.item)) {
        view_.RemoveTreeNodeUnder(item, library);
    }
}
