/*
 * Shows a store's quantity types and unit sets as a tree, opens them on a double click and offers
 * menus for them. Fill builds the whole tree from BuildUomTreeLayout, while AddItemNode and
 * RemoveItemNode change it item by item; new nodes go through InsertNode, which keeps siblings
 * sorted. Nodes hold handles, not item pointers, and NodeItem resolves them against store_ when
 * asked. So store_ has to be set before an item can be added or looked up, and Clear drops it
 * together with the nodes.
 */
#include "app/workspace/unittree/uomtree.h"

#include "shell/itemoperations.h"
#include "app/workspace/unittree/uomtreelayout.h"
#include "app/workspace/workspacemenus.h"
#include "classstore/csbase.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/nocase.h"
#include "shell/itemkindtable.h"
#include "shell/itemtypeicons.h"
#include "shell/ownercontextmenu.h"
#include "shell/qstringwide.h"
#include "viewsunits/csquantitytype.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <string>

namespace uomtree {

constexpr wchar_t kTopText[] = L"UOM Definitions";

// A node of the tree: its kind, the text it was given and what it carries.
class UomTreeNode final : public QTreeWidgetItem {
public:
    // UserType is the mark AsNode checks before it casts. The name is kept as a wide string so
    // that InsertNode can compare it without converting the shown text back.
    UomTreeNode(std::int32_t kind, std::wstring_view text, const ItemHandle& handle)
        : QTreeWidgetItem(QTreeWidgetItem::UserType), kind_(kind), name_(text), handle_(handle)
    {
        setText(0, ToQString(text));
        setIcon(0, WorkspaceNodeIcon(kind));
    }

    std::int32_t Kind() const { return kind_; }
    const std::wstring& Name() const { return name_; }
    const ItemHandle& Handle() const { return handle_; }

private:
    std::int32_t kind_;
    std::wstring name_;
    ItemHandle handle_;
};

// The cast rests on the type number alone, so whatever has UserType in this tree must be a
// UomTreeNode. Null gives null, which lets callers pass currentItem() directly.
const UomTreeNode* AsNode(const QTreeWidgetItem* node)
{
    return node != nullptr && node->type() == QTreeWidgetItem::UserType ? static_cast<const UomTreeNode*>(node)
                                                                         : nullptr;
}

// The kind must have a row in the kind table, since the row found is read directly.
const wchar_t* FolderText(std::int32_t kind) { return FindKindRow(kind)->folderText; }

bool IsItemKind(std::int32_t kind) { return kind == ItemQuantityType || kind == ItemUnitSet; }

// The first item node that carries the item, depth first from the node: the
// node itself, then each child with its own children; null when none does.
// The top node and the folders carry the root library and are never taken.
QTreeWidgetItem* FindItemNode(QTreeWidgetItem* node, const ItemHandle& item)
{
    const UomTreeNode* own = AsNode(node);
    if (own != nullptr && IsItemKind(own->Kind()) && own->Handle() == item) return node;
    for (int child = 0; child < node->childCount(); ++child) {
        if (QTreeWidgetItem* found = FindItemNode(node->child(child), item)) return found;
    }
    return nullptr;
}

} // namespace uomtree

CVXBXRUOMTree::CVXBXRUOMTree(ICommandTarget& owner, QWidget* parent) : QTreeWidget(parent), owner_(owner)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Under this policy Qt hands menu requests to contextMenuEvent.
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) { OnDblClk(node); });
}

void CVXBXRUOMTree::Fill(const CVXClassStore* store)
{
    Clear();
    // Set after Clear, which resets store_ to null.
    store_ = store;
    if (store_ == nullptr) return;
    const COMVXClassLibrary* root = store_->GetRootLibrary();
    // Without a root library the top node and the folders are still made, with an empty handle.
    const ItemHandle library = root != nullptr ? store_->HandleOf(*root) : ItemHandle{};
    QTreeWidgetItem* top = InsertNode(nullptr, ItemLibrary, uomtree::kTopText, library);
    QTreeWidgetItem* types =
        InsertNode(top, ItemQuantityTypeFolder, uomtree::FolderText(ItemQuantityTypeFolder), library);
    QTreeWidgetItem* sets = InsertNode(top, ItemUnitSetFolder, uomtree::FolderText(ItemUnitSetFolder), library);
    const UomTreeLayout layout = BuildUomTreeLayout(*store_);
    for (const UomTreeBaseType& base : layout.baseTypes) {
        // The base type goes in first because its derived types need it as their parent.
        QTreeWidgetItem* node = InsertNode(types, ItemQuantityType, base.type.name, base.type.item);
        for (const UomTreeEntry& derived : base.derived) InsertNode(node, ItemQuantityType, derived.name, derived.item);
    }
    for (const UomTreeEntry& unitSet : layout.unitSets) InsertNode(sets, ItemUnitSet, unitSet.name, unitSet.item);
    // Only the top node is opened: both folders show, with their contents folded.
    top->setExpanded(true);
}

void CVXBXRUOMTree::Clear()
{
    clear();
    store_ = nullptr;
}

void CVXBXRUOMTree::AddItemNode(std::int32_t kind, const ItemPtr& item)
{
    const CCSBase* base = ItemBaseOf(item);
    // The item's own type must agree with kind, because the cast to CCSQuantityType below relies
    // on it.
    if (store_ == nullptr || base == nullptr || base->GetType() != kind || !uomtree::IsItemKind(kind)) return;
    QTreeWidgetItem* parent = Folder(kind == ItemQuantityType ? ItemQuantityTypeFolder : ItemUnitSetFolder);
    if (kind == ItemQuantityType) {
        const std::wstring_view baseName = UomTreeBaseName(static_cast<const CCSQuantityType&>(*base));
        // This replaces the folder even when no node matches. If the type names "Length" and no
        // base type has that name, parent becomes null and nothing is added, just as
        // BuildUomTreeLayout leaves such a type out.
        if (!baseName.empty()) parent = BaseTypeNode(baseName);
    }
    const ItemHandle handle = store_->HandleOf(*base);
    // The handle must lead back to the very same object; an item from another store does not pass
    // this round trip.
    if (parent == nullptr || store_->Resolve(handle).item != base) return;
    const wchar_t* name = base->GetName();
    InsertNode(parent, kind, name != nullptr ? name : L"", handle);
}

void CVXBXRUOMTree::RemoveItemNode(const ItemHandle& item)
{
    QTreeWidgetItem* top = topLevelItem(0);
    QTreeWidgetItem* node = top != nullptr ? uomtree::FindItemNode(top, item) : nullptr;
    // Deleting a tree item also takes it out of the tree and deletes its children, so a base type
    // goes with the derived types below it. Deleting null does nothing.
    delete node;
}

std::int32_t CVXBXRUOMTree::SelectedKind() const { return NodeKind(currentItem()); }

ItemPtr CVXBXRUOMTree::SelectedItem() const { return NodeItem(currentItem()); }

std::int32_t CVXBXRUOMTree::NodeKind(const QTreeWidgetItem* node)
{
    const uomtree::UomTreeNode* own = uomtree::AsNode(node);
    return own != nullptr ? own->Kind() : 0;
}

ItemPtr CVXBXRUOMTree::NodeItem(const QTreeWidgetItem* node) const
{
    const uomtree::UomTreeNode* own = uomtree::AsNode(node);
    if (own == nullptr || store_ == nullptr) return {};
    // A library handle comes back in live.library; for the others the handle's kind tells
    // ItemPtrOf which pointer type to make of live.item.
    const LiveItem live = store_->Resolve(own->Handle());
    if (live.library != nullptr) return live.library;
    return ItemPtrOf(own->Handle().kind, live.item);
}

ItemHandle CVXBXRUOMTree::NodeHandle(const QTreeWidgetItem* node)
{
    const uomtree::UomTreeNode* own = uomtree::AsNode(node);
    return own != nullptr ? own->Handle() : ItemHandle{};
}

std::unique_ptr<QMenu> CVXBXRUOMTree::CreateContextMenu()
{
    const std::int32_t kind = SelectedKind();
    // This relies on the four kinds being consecutive, 21 to 24; the 0 for no selection falls
    // below the range.
    if (kind < ItemQuantityType || kind > ItemUnitSetFolder) return nullptr;
    return BuildOwnerContextMenu(owner_, WorkspaceMenuForKind(kind, false), this);
}

void CVXBXRUOMTree::OnDblClk(QTreeWidgetItem* node)
{
    const std::int32_t kind = NodeKind(node);
    if (!uomtree::IsItemKind(kind) || !open_) return;
    const ItemPtr item = NodeItem(node);
    // When the handle no longer leads to an item, the variant can be empty and the handler is not
    // called.
    if (!std::holds_alternative<std::monostate>(item)) open_(kind, item);
}

// The menu belongs to the node under the pointer, which is selected first; a
// menu asked for from the keyboard belongs to the selected node. The event is
// taken either way, so that no window above shows its own menu.
void CVXBXRUOMTree::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    QTreeWidgetItem* node = byMouse ? itemAt(event->pos()) : currentItem();
    if (node == nullptr) return;
    // CreateContextMenu reads the kind from the current item, so the node has to be current before
    // the menu is built.
    setCurrentItem(node);
    const std::unique_ptr<QMenu> menu = CreateContextMenu();
    if (menu == nullptr) return;
    menu->exec(byMouse ? event->globalPos() : viewport()->mapToGlobal(visualItemRect(node).center()));
}

QTreeWidgetItem* CVXBXRUOMTree::InsertNode(QTreeWidgetItem* parent, std::int32_t kind, std::wstring_view text,
                                          const ItemHandle& handle)
{
    auto* node = new uomtree::UomTreeNode(kind, text, handle);
    if (parent == nullptr) {
        addTopLevelItem(node);
        return node;
    }
    // Binary search for the first sibling whose name sorts after the text, so equal names keep
    // their order of insertion. For "length" among "Area", "Length", "Mass": middle 1 is equal, so
    // first becomes 2; middle 2 is greater, so last becomes 2, and the node goes in at index 2.
    // The siblings must already be sorted this way.
    int first = 0;
    int last = parent->childCount();
    while (first < last) {
        const int middle = first + (last - first) / 2;
        const uomtree::UomTreeNode* sibling = uomtree::AsNode(parent->child(middle));
        if (sibling != nullptr && vx::CompareNoCase(sibling->Name(), text) <= 0) {
            first = middle + 1;
        } else {
            last = middle;
        }
    }
    parent->insertChild(first, node);
    return node;
}

QTreeWidgetItem* CVXBXRUOMTree::Folder(std::int32_t kind) const
{
    QTreeWidgetItem* top = topLevelItem(0);
    for (int child = 0; top != nullptr && child < top->childCount(); ++child) {
        if (NodeKind(top->child(child)) == kind) return top->child(child);
    }
    return nullptr;
}

// Only direct children of the folder are searched, so a derived type is never found as a parent.
// The name compared is the one the item has now, not the text stored in the node; nodes whose item
// does not resolve to a quantity type are passed over.
QTreeWidgetItem* CVXBXRUOMTree::BaseTypeNode(std::wstring_view name) const
{
    QTreeWidgetItem* types = Folder(ItemQuantityTypeFolder);
    for (int child = 0; types != nullptr && child < types->childCount(); ++child) {
        const ItemPtr item = NodeItem(types->child(child));
        const auto* type = std::get_if<CCSQuantityType*>(&item);
        const wchar_t* typeName = type != nullptr && *type != nullptr ? (*type)->GetName() : nullptr;
        if (typeName != nullptr && vx::EqualNoCase(typeName, name)) {
            return types->child(child);
        }
    }
    return nullptr;
}
