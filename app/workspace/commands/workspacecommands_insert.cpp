/*
 * Creates items through their properties dialog and shows the result in the pane. InsertItemOfKind
 * and OnInsertSubclass both fill a request with the kind, the library's handle and the parent
 * window, run the dialog, and resolve the handle it returns. A cancelled dialog, or a handle that
 * resolves to no item, leaves the pane unchanged. The general insert goes on to ShowInsertedItem,
 * while the subclass insert adds just a tree node and a list row.
 */
#include "app/workspace/commands/workspacecommands.h"

#include "shell/itemoperations.h"
#include "app/workspace/iworkspaceselection.h"
#include "app/workspace/iworkspaceview.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/imainframeservices.h"
#include "shell/iuidialogs.h"
#include "viewsunits/csquantitytype.h"

#include <string>
#include <variant>

namespace workspacecommandsinsert {

constexpr wchar_t kReadOnlyLibrary[] = L"The selected library is read only so a new class could not be created\n";

// A new quantity type starts from the selected one's base: the selected type
// itself when it is a base type.
std::wstring PresetBaseType(const ItemPtr& selected)
{
    CCSQuantityType* const* type = std::get_if<CCSQuantityType*>(&selected);
    if (type == nullptr || *type == nullptr) return {};
    // With a base type Length selected the preset is Length; with Distance selected, whose base is
    // Length, it is Length as well.
    const CCSQuantityType* base = (*type)->IsBaseType() ? *type : (*type)->GetBaseType();
    return base != nullptr && base->GetName() != nullptr ? std::wstring(base->GetName()) : std::wstring();
}

} // namespace workspacecommandsinsert

void WorkspaceCommands::InsertItemOfKind(std::int32_t kind)
{
    CVXClassStore* store = Store();
    COMVXClassLibrary* library = selection_.SelectedLibrary();
    const std::optional<std::int32_t> newKind = InsertedKind(kind);
    // An empty newKind means that the selected kind stands for nothing that can be inserted.
    if (store == nullptr || library == nullptr || !newKind) return;
    ItemDialogRequest request;
    request.kind = *newKind;
    request.library = store->HandleOf(*library);
    request.parent = dialogParent_;
    if (*newKind == ItemQuantityType) {
        request.baseQuantityType = workspacecommandsinsert::PresetBaseType(selection_.SelectedItem());
    }
    // Read before the dialog and before a node is added, as either may move the selection;
    // ShowInsertedItem returns to it for a unit set.
    const std::uint64_t nodeBefore = view_.SelectedTreeNode();
    const ItemDialogResult result = dialogs_.RunItemDialog(request);
    if (!result.accepted) return;
    // The dialog hands back a handle, not a pointer, so the item is looked up in the store under
    // the new kind.
    const ItemPtr created = ItemPtrOf(*newKind, store->Resolve(result.created).item);
    if (HoldsAnyItem(created)) ShowInsertedItem(*newKind, created, nodeBefore);
}

void WorkspaceCommands::ShowInsertedItem(std::int32_t kind, const ItemPtr& item, std::uint64_t nodeBefore)
{
    const std::wstring name = ItemNameOf(item);
    view_.AddTreeNode(kind, name, item);
    // The steps from here depend on the kind: a class also appears in the diagram, and quantity
    // types and unit sets also get a node in the unit tree.
    if (HasListRow(kind)) view_.AddListRow(kind, name, item);
    if (const std::optional<std::int32_t> formKind = OpenFormKind(kind)) frame_.ShowItemProperties(*formKind, item);
    if (kind == ItemClass) view_.ShowClassInDiagram(HandleOf(item));
    if (kind == ItemQuantityType || kind == ItemUnitSet) view_.AddUomNode(kind, item);
    // The unit set dialog leaves the library tree as it found it.
    if (kind == ItemUnitSet) view_.SelectTreeNode(nodeBefore);
}

void WorkspaceCommands::OnInsertSubclass()
{
    CVXClassStore* store = Store();
    COMVXClassLibrary* library = selection_.SelectedLibrary();
    const ItemPtr selected = selection_.SelectedItem();
    CCSClass* const* superclass = std::get_if<CCSClass*>(&selected);
    if (store == nullptr || library == nullptr || superclass == nullptr || *superclass == nullptr) return;
    // A read-only library is reported in the log, before a dialog opens whose input would be lost.
    if (library->IsReadOnly()) {
        log_.LogText(LogSeverity::Warning, workspacecommandsinsert::kReadOnlyLibrary);
        return;
    }
    ItemDialogRequest request;
    request.kind = ItemClass;
    request.library = store->HandleOf(*library);
    request.parent = dialogParent_;
    // The superclass goes to the dialog by name, unlike the library, which goes by handle.
    request.superclass = (*superclass)->GetName();
    const ItemDialogResult result = dialogs_.RunItemDialog(request);
    if (!result.accepted) return;
    const ItemPtr created = ItemPtrOf(ItemClass, store->Resolve(result.created).item);
    if (!HoldsAnyItem(created)) return;
    const std::wstring name = ItemNameOf(created);
    view_.AddTreeNode(ItemClass, name, created);
    view_.AddListRow(ItemClass, name, created);
}
