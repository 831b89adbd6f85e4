#include "app/workspace/librarytree/librarytree.h"

#include "app/workspace/librarytree/librarytreenode.h"
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/nocase.h"
#include "platform/textranks.h"
#include "platform/filepath.h"
#include "shell/itemkindtable.h"
#include "shell/librarydocument.h"
#include "shell/qstringwide.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <algorithm>
#include <array>
#include <utility>

namespace librarytreefill {

// The folders of a library node that hold its items; they stand in the order
// of their texts, and "Included Libraries" follows them.
constexpr std::array<CSItemType, 7> kItemFolders = {
    ItemAssociationFolder, ItemClassViewFolder, ItemClassFolder,    ItemCompositeViewFolder,
    ItemEnumerationFolder, ItemQuantityTypeFolder, ItemUnitSetFolder,
};

QString FolderText(CSItemType folder)
{
    return ToQString(FindKindRow(folder)->folderText);
}

// Every definition has a node.
struct KeepAll {
    template <class Definition, class Item>
    bool operator()(const Definition&, const Item&) const { return true; }
};

// A class view shows only when neither its definition nor its primary names
// a parent view: the hidden views of node attributes never show.
struct KeepTopLevelViews {
    bool operator()(const COMClassView& definition, const CCSClassView& view) const
    {
        const COMClassView* primary = view.GetPrimaryDefinition();
        return definition.ParentViewGUID.IsNull() && (primary == nullptr || primary->ParentViewGUID.IsNull());
    }
};

} // namespace librarytreefill

void CVXBXRTree::Fill(CVXClassStore* store)
{
    ClearNodes();
    store_ = store;
    if (store == nullptr || store->GetLibraries().empty()) return;
    std::vector<const COMVXClassLibrary*> path;
    LibraryTreeNode* top = BuildLibraryNode(*store->GetRootLibrary(), path);
    addTopLevelItem(top);
    expandItem(top);
}

QString CVXBXRTree::LibraryText(COMVXClassLibrary& library) const
{
    if (library.Name.IsEmpty() && document_ != nullptr) {
        library.Name.Assign(std::wstring(vx::PathFileName(document_->GetPathName())).c_str());
    }
    return ToQString(library.Name.view());
}

LibraryTreeNode* CVXBXRTree::BuildLibraryNode(COMVXClassLibrary& library, std::vector<const COMVXClassLibrary*>& path)
{
    LibraryTreeNode* node = MakeNode(ItemLibrary, store_->HandleOf(library), LibraryText(library));
    if (std::find(path.begin(), path.end(), &library) != path.end()) return node;
    path.push_back(&library);
    AddFolders(*node, library, path);
    path.pop_back();
    return node;
}

void CVXBXRTree::AddFolders(LibraryTreeNode& libraryNode, COMVXClassLibrary& library,
                            std::vector<const COMVXClassLibrary*>& path)
{
    using namespace librarytreefill;
    const ItemHandle handle = libraryNode.Data();
    std::vector<QTreeWidgetItem*> folders;
    for (const CSItemType folder : kItemFolders) folders.push_back(MakeNode(folder, handle, FolderText(folder)));
    AddChildrenSorted(libraryNode, folders);
    auto* includes = MakeNode(ItemReferenceLibraryFolder, handle, FolderText(ItemReferenceLibraryFolder));
    libraryNode.addChild(includes);

    const auto folderOf = [&](CSItemType kind) { return FindNodeOfKind(&libraryNode, TreeFolderKindOf(kind)); };
    AddDefinitionNodes<CCSAssociation>(*folderOf(ItemAssociation), library, ItemAssociation, KeepAll{});
    AddDefinitionNodes<CCSClassView>(*folderOf(ItemClassView), library, ItemClassView, KeepTopLevelViews{});
    AddDefinitionNodes<CCSClass>(*folderOf(ItemClass), library, ItemClass, KeepAll{});
    AddDefinitionNodes<CCSCompositeView>(*folderOf(ItemCompositeView), library, ItemCompositeView, KeepAll{});
    AddDefinitionNodes<CCSEnumeration>(*folderOf(ItemEnumeration), library, ItemEnumeration, KeepAll{});
    AddDefinitionNodes<CCSQuantityType>(*folderOf(ItemQuantityType), library, ItemQuantityType, KeepAll{});
    AddDefinitionNodes<CCSUnitSet>(*folderOf(ItemUnitSet), library, ItemUnitSet, KeepAll{});

    std::vector<QTreeWidgetItem*> included;
    for (const auto& include : library.Includes) {
        COMVXClassLibrary* includedLibrary = store_->FindIncludedLibrary(include->FileName.view());
        if (includedLibrary != nullptr) included.push_back(BuildLibraryNode(*includedLibrary, path));
    }
    AddChildrenSorted(*includes, std::move(included));
}

template <class Item, class Keep>
void CVXBXRTree::AddDefinitionNodes(QTreeWidgetItem& folder, const COMVXClassLibrary& library, std::int32_t kind,
                                    Keep keep)
{
    std::vector<QTreeWidgetItem*> nodes;
    for (const auto& definition : library.Definitions<typename Item::DefinitionType>()) {
        if (definition->Name.IsEmpty()) continue;
        const Item* item = store_->FindItem<Item>(definition->Name.c_str());
        if (item == nullptr || !keep(*definition, *item)) continue;
        nodes.push_back(MakeNode(kind, store_->HandleOf(*item), ToQString(definition->Name.view())));
    }
    AddChildrenSorted(folder, std::move(nodes));
}

// The siblings are ranked by their texts with A-Z folded, copied side by side
// into one buffer, and placed by rank, ties in the order given: the order of
// a stable sort by NodeTextLess, whose comparisons never leave that buffer.
void CVXBXRTree::AddChildrenSorted(QTreeWidgetItem& parent, std::vector<QTreeWidgetItem*> nodes)
{
    std::wstring folded;
    std::vector<std::size_t> ends;
    ends.reserve(nodes.size());
    for (const QTreeWidgetItem* node : nodes) {
        const QString text = node->text(0);
        for (const QChar unit : text) folded.push_back(vx::FoldAscii(unit.unicode()));
        ends.push_back(folded.size());
    }
    std::vector<std::wstring_view> keys;
    keys.reserve(nodes.size());
    for (std::size_t at = 0; at < ends.size(); ++at) {
        const std::size_t begin = at == 0 ? 0 : ends[at - 1];
        keys.emplace_back(folded.data() + begin, ends[at] - begin);
    }
    QList<QTreeWidgetItem*> sorted;
    sorted.reserve(static_cast<qsizetype>(nodes.size()));
    for (const std::size_t at : OrderOfRanks(RankTexts(keys))) sorted.append(nodes[at]);
    parent.addChildren(sorted);
}

void CVXBXRTree::InsertSorted(QTreeWidgetItem* parent, QTreeWidgetItem* node)
{
    const QString text = node->text(0);
    int low = 0;
    int high = parent->childCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (NodeTextLess(text, parent->child(middle)->text(0))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    parent->insertChild(low, node);
}

std::uint64_t CVXBXRTree::AddItemNode(std::int32_t kind, std::wstring_view name, ItemPtr item)
{
    const ItemHandle handle = HandleOfItem(item);
    LibraryTreeNode* start = SelectedNode();
    if (start == nullptr || IsNodeLibraryReadOnly(start)) start = TopNode();
    const std::int32_t folderKind = TreeFolderKindOf(kind);
    LibraryTreeNode* folder = FindNodeOfKind(start, folderKind);
    if (folder == nullptr) folder = FindNodeOfKind(TopNode(), folderKind);
    if (handle.IsNull() || folder == nullptr) return 0;
    LibraryTreeNode* node = MakeNode(kind, handle, ToQString(name));
    InsertSorted(folder, node);
    setFocus();
    expandItem(folder);
    SelectNode(node);
    return node->Id();
}
