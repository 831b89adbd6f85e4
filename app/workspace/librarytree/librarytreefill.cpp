#include "app/workspace/librarytree/librarytree.h"

#include "app/workspace/librarytree/definitionitems.h"
#include "app/workspace/librarytree/librarytreenode.h"
#include "app/workspace/librarytree/placeorder.h"
#include "app/workspace/prefetch.h"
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
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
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

// The text a node shows for a name, written in the tree's texts. A name of
// characters below the surrogates is one UTF-16 unit a character, which is
// what the round trip through UTF-8 of ToQString gives it, made here without
// that trip and its block; any other name takes the round trip.
std::u16string_view TreeNodeText(std::wstring_view name, TreeNodeTexts& texts)
{
    if (name.empty()) return {};
    char16_t* units = texts.Allocate(name.size());
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (static_cast<std::uint32_t>(name[at]) >= 0xD800) return texts.Copy(NodeTextUnits(ToQString(name)));
        units[at] = static_cast<char16_t>(name[at]);
    }
    return {units, name.size()};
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

// The texts of siblings with A-Z folded, side by side in one buffer, so
// that ranking them never leaves it.
class FoldedTexts {
public:
    explicit FoldedTexts(std::size_t texts) { ends_.reserve(texts); }

    void Add(std::u16string_view text)
    {
        for (const char16_t unit : text) folded_.push_back(vx::FoldAscii(unit));
        ends_.push_back(folded_.size());
    }

    std::vector<std::wstring_view> Keys() const
    {
        std::vector<std::wstring_view> keys;
        keys.reserve(ends_.size());
        for (std::size_t at = 0; at < ends_.size(); ++at) {
            const std::size_t begin = at == 0 ? 0 : ends_[at - 1];
            keys.emplace_back(folded_.data() + begin, ends_[at] - begin);
        }
        return keys;
    }

private:
    std::wstring folded_;
    std::vector<std::size_t> ends_;
};

// The nodes, whose texts are given in their order, placed under the parent by
// rank of those texts, ties in the order given: the order of a stable sort by
// NodeTextLess.
void AddInRankOrder(QTreeWidgetItem& parent, const std::vector<QTreeWidgetItem*>& nodes, const FoldedTexts& texts)
{
    QList<QTreeWidgetItem*> sorted;
    sorted.reserve(static_cast<qsizetype>(nodes.size()));
    for (const std::size_t at : OrderOfRanks(RankTexts(texts.Keys()))) sorted.append(nodes[at]);
    parent.addChildren(sorted);
}

// The order of a folder's definition nodes as they are made: by the places
// of their items in the store's name index while every node has one, which
// the index gives in the order of the names without regard to case; else by
// rank of their texts. A place orders as the text only for texts below the
// surrogates, where a character is one UTF-16 unit and compares as the
// index compares it.
class FolderOrder {
public:
    static constexpr std::uint32_t kNoPlace = UINT32_MAX;

    explicit FolderOrder(std::size_t nodes) { places_.reserve(nodes); }

    // The text and place of the next node; the nodes made before it.
    void Add(std::u16string_view text, std::uint32_t place, const std::vector<QTreeWidgetItem*>& before)
    {
        if (placed_ && place != kNoPlace && OrdersAsIndexed(text)) {
            places_.push_back((std::uint64_t{place} << 32) | before.size());
            return;
        }
        if (placed_) {
            placed_ = false;
            for (const QTreeWidgetItem* node : before) texts_.Add(AsTreeNode(node)->Text());
        }
        texts_.Add(text);
    }

    // Ties, one item's definitions, keep the order they were made in.
    void AddInOrder(QTreeWidgetItem& folder, const std::vector<QTreeWidgetItem*>& nodes)
    {
        if (!placed_) {
            AddInRankOrder(folder, nodes, texts_);
            return;
        }
        SortByPlace(places_);
        QList<QTreeWidgetItem*> sorted;
        sorted.reserve(static_cast<qsizetype>(nodes.size()));
        for (const std::uint64_t place : places_) sorted.append(nodes[place & UINT32_MAX]);
        folder.addChildren(sorted);
    }

private:
    static bool OrdersAsIndexed(std::u16string_view text)
    {
        return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0xD800; });
    }

    bool placed_ = true;
    std::vector<std::uint64_t> places_;
    FoldedTexts texts_{0};
};

// The room a node's text takes, a name of a few dozen characters.
constexpr std::size_t kTextUnits = 32;

// The nodes of every library with its folders and definitions, as many as
// a fill makes when each library shows once.
std::size_t NodesOfLibraries(const CVXClassStore& store)
{
    std::size_t nodes = 0;
    for (const auto& library : store.GetLibraries()) {
        nodes += 1 + kItemFolders.size() + 1;
        nodes += library->Definitions<COMAssociation>().size() + library->Definitions<COMClassView>().size() +
                 library->Definitions<COMClass>().size() + library->Definitions<COMCompositeView>().size() +
                 library->Definitions<COMEnumeration>().size() + library->Definitions<COMQuantityType>().size() +
                 library->Definitions<COMUnitSet>().size();
    }
    return nodes;
}

} // namespace librarytreefill

struct CVXBXRTree::FillWalk {
    explicit FillWalk(const CVXClassStore& store)
        : items(DefinitionItems<CCSAssociation>(store), DefinitionItems<CCSClassView>(store),
                DefinitionItems<CCSClass>(store), DefinitionItems<CCSCompositeView>(store),
                DefinitionItems<CCSEnumeration>(store), DefinitionItems<CCSQuantityType>(store),
                DefinitionItems<CCSUnitSet>(store))
    {
    }

    template <class Item>
    const DefinitionItems<Item>& Of() const { return std::get<DefinitionItems<Item>>(items); }

    std::vector<const COMVXClassLibrary*> path;
    const std::tuple<DefinitionItems<CCSAssociation>, DefinitionItems<CCSClassView>, DefinitionItems<CCSClass>,
                     DefinitionItems<CCSCompositeView>, DefinitionItems<CCSEnumeration>,
                     DefinitionItems<CCSQuantityType>, DefinitionItems<CCSUnitSet>>
        items;
};

void CVXBXRTree::Fill(CVXClassStore* store)
{
    ClearNodes();
    store_ = store;
    if (store == nullptr || store->GetLibraries().empty()) return;
    const std::size_t nodes = librarytreefill::NodesOfLibraries(*store);
    nodes_.Reserve(nodes);
    texts_.Reserve(nodes * librarytreefill::kTextUnits);
    FillWalk walk(*store);
    LibraryTreeNode* top = BuildLibraryNode(*store->GetRootLibrary(), walk);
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

LibraryTreeNode* CVXBXRTree::BuildLibraryNode(COMVXClassLibrary& library, FillWalk& walk)
{
    LibraryTreeNode* node = MakeNode(ItemLibrary, store_->HandleOf(library), LibraryText(library));
    if (std::find(walk.path.begin(), walk.path.end(), &library) != walk.path.end()) return node;
    walk.path.push_back(&library);
    AddFolders(*node, library, walk);
    walk.path.pop_back();
    return node;
}

void CVXBXRTree::AddFolders(LibraryTreeNode& libraryNode, COMVXClassLibrary& library, FillWalk& walk)
{
    using namespace librarytreefill;
    const ItemHandle handle = libraryNode.Data();
    std::vector<QTreeWidgetItem*> folders;
    for (const CSItemType folder : kItemFolders) folders.push_back(MakeNode(folder, handle, FolderText(folder)));
    AddChildrenSorted(libraryNode, folders);
    auto* includes = MakeNode(ItemReferenceLibraryFolder, handle, FolderText(ItemReferenceLibraryFolder));
    libraryNode.addChild(includes);

    const auto folderOf = [&](CSItemType kind) { return FindNodeOfKind(&libraryNode, TreeFolderKindOf(kind)); };
    AddDefinitionNodes(*folderOf(ItemAssociation), library, ItemAssociation, walk.Of<CCSAssociation>(), KeepAll{});
    AddDefinitionNodes(*folderOf(ItemClassView), library, ItemClassView, walk.Of<CCSClassView>(), KeepTopLevelViews{});
    AddDefinitionNodes(*folderOf(ItemClass), library, ItemClass, walk.Of<CCSClass>(), KeepAll{});
    AddDefinitionNodes(*folderOf(ItemCompositeView), library, ItemCompositeView, walk.Of<CCSCompositeView>(), KeepAll{});
    AddDefinitionNodes(*folderOf(ItemEnumeration), library, ItemEnumeration, walk.Of<CCSEnumeration>(), KeepAll{});
    AddDefinitionNodes(*folderOf(ItemQuantityType), library, ItemQuantityType, walk.Of<CCSQuantityType>(), KeepAll{});
    AddDefinitionNodes(*folderOf(ItemUnitSet), library, ItemUnitSet, walk.Of<CCSUnitSet>(), KeepAll{});

    std::vector<QTreeWidgetItem*> included;
    for (const auto& include : library.Includes) {
        COMVXClassLibrary* includedLibrary = store_->FindIncludedLibrary(include->FileName.view());
        if (includedLibrary != nullptr) included.push_back(BuildLibraryNode(*includedLibrary, walk));
    }
    AddChildrenSorted(*includes, std::move(included));
}

// The definitions and their names lie all over memory: those ahead are asked
// for while the nodes are made, a definition by the line of its name, which
// need not be its first. The nodes mostly take the order of their
// items' places in the index, which needs no look at their texts; only a
// folder where a definition has no place, or a text whose order the index
// may not share, ranks its texts, folded from the first such node on as the
// nodes are made, so that the ranking reads none of the nodes again.
template <class Item, class Keep>
void CVXBXRTree::AddDefinitionNodes(QTreeWidgetItem& folder, const COMVXClassLibrary& library, std::int32_t kind,
                                    const DefinitionItems<Item>& items, Keep keep)
{
    static_assert(DefinitionItems<Item>::kUnplaced == librarytreefill::FolderOrder::kNoPlace);
    const auto& definitions = library.Definitions<typename Item::DefinitionType>();
    librarytreefill::FolderOrder order(definitions.size());
    std::vector<QTreeWidgetItem*> nodes;
    nodes.reserve(definitions.size());
    for (std::size_t at = 0; at < definitions.size(); ++at) {
        if (at + 2 * vx::kPrefetchStage < definitions.size()) vx::PrefetchLine(&definitions[at + 2 * vx::kPrefetchStage]->Name);
        if (at + vx::kPrefetchStage < definitions.size()) {
            const auto& ahead = *definitions[at + vx::kPrefetchStage];
            PrefetchText(ahead.Name);
            items.Prefetch(&ahead);
        }
        const auto& definition = definitions[at];
        if (definition->Name.IsEmpty()) continue;
        const auto found = items.ItemOf(*definition);
        if (found.item == nullptr || !keep(*definition, *found.item)) continue;
        const std::u16string_view text = librarytreefill::TreeNodeText(definition->Name.view(), texts_);
        order.Add(text, found.place, nodes);
        nodes.push_back(MakeNode(kind, found.handle, text));
    }
    order.AddInOrder(folder, nodes);
}

void CVXBXRTree::AddChildrenSorted(QTreeWidgetItem& parent, std::vector<QTreeWidgetItem*> nodes)
{
    librarytreefill::FoldedTexts texts(nodes.size());
    for (const QTreeWidgetItem* node : nodes) texts.Add(AsTreeNode(node)->Text());
    librarytreefill::AddInRankOrder(parent, nodes, texts);
}

void CVXBXRTree::InsertSorted(QTreeWidgetItem* parent, QTreeWidgetItem* node)
{
    const std::u16string_view text = AsTreeNode(node)->Text();
    int low = 0;
    int high = parent->childCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (TreeTextLess(text, AsTreeNode(parent->child(middle))->Text())) {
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
