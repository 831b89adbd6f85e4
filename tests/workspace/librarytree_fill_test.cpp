#include "librarytreetestsupport.h"

#include "classstore/csclass.h"
#include "objectmodel/omclass.h"
#include "shell/itemtypeicons.h"
#include "viewsunits/csenumeration.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTreeWidgetItemIterator>

#include <memory>
#include <vector>

namespace {

using vxtest::LibraryTreeTest;

// The lines indented by depth levels.
std::string Indent(const std::string& lines, int depth)
{
    std::string text;
    const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    std::size_t start = 0;
    for (std::size_t end = lines.find('\n'); end != std::string::npos; end = lines.find('\n', start)) {
        text += pad + lines.substr(start, end - start + 1);
        start = end + 1;
    }
    return text;
}

// Folders of the item kinds in their alphabetical order, "Included Libraries"
// after them; items A-Z folded ("anchor" between "Valve"'s file order and
// "Pump"'s); the hidden node view nowhere, not even through the extension in
// Works; the libraries that include each other each once more below the
// other, without folders.
TEST_F(LibraryTreeTest, FillShowsEachLibraryWithItsFoldersAndIncludes)
{
    const std::string works = "Works (0)\n" + Indent("Associations (8)\n"
                                                     "Class Views (12)\n"
                                                     "Classes (7)\n"
                                                     "  Motor (1)\n"
                                                     "  Pump (1)\n"
                                                     "Composite Views (9)\n"
                                                     "Enumerations (10)\n"
                                                     "Quantity Types (23)\n"
                                                     "Unit Sets (24)\n"
                                                     "Included Libraries (11)\n",
                                                     1);
    const std::string locked = "Locked (0)\n" + Indent("Associations (8)\n"
                                                       "Class Views (12)\n"
                                                       "Classes (7)\n"
                                                       "  Bolt (1)\n"
                                                       "Composite Views (9)\n"
                                                       "Enumerations (10)\n"
                                                       "Quantity Types (23)\n"
                                                       "Unit Sets (24)\n"
                                                       "Included Libraries (11)\n",
                                                       1);
    const std::string expected = "Root (0)\n"
                                 "  Associations (8)\n"
                                 "    Drives (3)\n"
                                 "  Class Views (12)\n"
                                 "    PumpSheet (6)\n"
                                 "  Classes (7)\n"
                                 "    anchor (1)\n"
                                 "    Pump (1)\n"
                                 "    Valve (1)\n"
                                 "  Composite Views (9)\n"
                                 "    PumpComposite (5)\n"
                                 "  Enumerations (10)\n"
                                 "    Colour (4)\n"
                                 "  Quantity Types (23)\n"
                                 "    Length (21)\n"
                                 "  Unit Sets (24)\n"
                                 "    Site (22)\n"
                                 "  Included Libraries (11)\n" +
                                 Indent(locked, 2) + Indent(works, 4) + Indent("Locked (0)\n", 6) + Indent(works, 2) +
                                 Indent(locked, 4) + Indent("Works (0)\n", 6);
    EXPECT_EQ(Outline(), expected);
    EXPECT_TRUE(tree.isExpanded(tree.indexFromItem(tree.topLevelItem(0))));
}

// Folder nodes carry their library; item nodes their item; a node whose item
// left the store shows none.
TEST_F(LibraryTreeTest, NodesCarryTheirItemOrLibrary)
{
    COMVXClassLibrary* works = Library(L"W.vxci");
    CCSClass* pump = Store().FindClass(L"Pump");
    struct Case {
        const char* what;
        vxtest::NodePath path;
        ItemPtr item;
    };
    const Case cases[] = {
        {"root", {"Root"}, Store().GetRootLibrary()},
        {"folder", {"Root", "Included Libraries", "Works", "Classes"}, works},
        {"included library", {"Root", "Included Libraries", "Works"}, works},
        {"class of the root", {"Root", "Classes", "Pump"}, pump},
        {"class of an include", {"Root", "Included Libraries", "Works", "Classes", "Pump"}, pump},
    };
    for (const Case& c : cases) {
        const LibraryTreeNode* node = Node(c.path);
        ASSERT_NE(node, nullptr) << c.what;
        EXPECT_EQ(tree.NodeItem(*node), c.item) << c.what;
    }
    ASSERT_TRUE(Store().FindClass(L"anchor")->Delete(nullptr));
    EXPECT_EQ(tree.NodeItem(*Node({"Root", "Classes", "anchor"})), ItemPtr());
}

// A refill forgets the marked node and gives every node a new id: an id kept
// from before finds nothing.
TEST_F(LibraryTreeTest, RefillClearsTheMarkAndNeverReusesIds)
{
    const std::uint64_t pump = Node({"Root", "Classes", "Pump"})->Id();
    Select(Node({"Root", "Classes", "Pump"}));
    tree.OnCut();
    ASSERT_EQ(tree.MarkedNodeId(), pump);

    tree.Fill(&Store());

    EXPECT_EQ(tree.MarkedNodeId(), 0u);
    EXPECT_EQ(tree.NodeById(pump), nullptr);
    EXPECT_GT(Node({"Root"})->Id(), pump);
    EXPECT_FALSE(Node({"Root", "Classes", "Pump"})->IsCut());
}

// One tree filled again and again from libraries of as many, fewer, no and
// more nodes, with a node's text changed in place before each fill: every
// fill shows what a new tree shows, though its texts go where those of the
// fill before lay.
TEST_F(LibraryTreeTest, ARefilledTreeShowsWhatANewTreeShows)
{
    LibraryDocument small;
    ASSERT_TRUE(small.Open(folder.WideFile("NoName.vxcl")));
    struct Refill {
        const char* what;
        LibraryDocument* document;
    };
    const std::vector<Refill> refills = {
        {"as many nodes", &document}, {"fewer nodes", &small},    {"no nodes", nullptr},
        {"more nodes", &document},    {"no nodes again", nullptr}, {"fewer nodes again", &small},
    };
    for (const Refill& refill : refills) {
        SCOPED_TRACE(refill.what);
        if (QTreeWidgetItem* top = tree.topLevelItem(0)) top->setText(0, QStringLiteral("A text set in place"));
        CVXClassStore* store = refill.document != nullptr ? &refill.document->GetClassStore() : nullptr;
        tree.SetDocument(refill.document);
        tree.Fill(store);
        CVXBXRTree fresh(owner);
        fresh.SetDocument(refill.document);
        fresh.Fill(store);
        EXPECT_EQ(Outline(), OutlineOf(fresh));
        EXPECT_EQ(tree.topLevelItemCount(), store != nullptr ? 1 : 0);
    }
}

// Another document, or none, empties the tree; so does the end of the
// document it shows.
TEST_F(LibraryTreeTest, LeavingTheDocumentEmptiesTheTree)
{
    const std::uint64_t root = Node({"Root"})->Id();
    tree.SetDocument(nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(tree.NodeById(root), nullptr);
    EXPECT_EQ(tree.SelectedKind(), 0);

    auto other = std::make_unique<LibraryDocument>();
    tree.SetDocument(other.get());
    tree.Fill(&Store());
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    other.reset();
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(tree.SelectedItem(), ItemPtr());
}

class LibraryTreeNoName : public LibraryTreeTest {
protected:
    void SetUp() override { Open("NoName.vxcl"); }
};

// A library without a Name shows the document's title, which becomes its
// Name; an include whose library did not load shows nothing.
TEST_F(LibraryTreeNoName, ALibraryWithoutANameTakesTheDocumentsTitle)
{
    ASSERT_EQ(errors.shown.size(), 1u);  // the missing include, when it was loaded
    EXPECT_EQ(Outline(), "NoName.vxcl (0)\n"
                         "  Associations (8)\n"
                         "  Class Views (12)\n"
                         "  Classes (7)\n"
                         "    Lone (1)\n"
                         "  Composite Views (9)\n"
                         "  Enumerations (10)\n"
                         "  Quantity Types (23)\n"
                         "  Unit Sets (24)\n"
                         "  Included Libraries (11)\n");
    EXPECT_EQ(Store().GetRootLibrary()->Name.view(), L"NoName.vxcl");
}

// Where a new item's node goes: under its kind's folder of the selected
// node's library, found at the node, among its children or above it; from
// the top library when nothing is selected, when the selected library is
// read-only, or when the selected node has no such folder about it.
TEST_F(LibraryTreeTest, AddItemNodeFindsTheFolderOfTheSelectedLibrary)
{
    struct Case {
        const char* what;
        vxtest::NodePath selected;
        bool enumeration;
        vxtest::NodePath folder;
    };
    const vxtest::NodePath none{};
    const Case cases[] = {
        {"item folder", {"Root", "Included Libraries", "Works", "Classes"}, false,
         {"Root", "Included Libraries", "Works", "Classes"}},
        {"item beside", {"Root", "Included Libraries", "Works", "Classes", "Motor"}, false,
         {"Root", "Included Libraries", "Works", "Classes"}},
        {"library", {"Root", "Included Libraries", "Works"}, true,
         {"Root", "Included Libraries", "Works", "Enumerations"}},
        {"nothing selected", none, false, {"Root", "Classes"}},
        {"read-only library", {"Root", "Included Libraries", "Locked", "Classes"}, false, {"Root", "Classes"}},
        {"no such folder about", {"Root", "Included Libraries", "Works", "Classes"}, true, {"Root", "Enumerations"}},
    };
    int made = 0;
    for (const Case& c : cases) {
        tree.clearSelection();
        if (c.selected.size() > 0) Select(Node(c.selected));
        const std::wstring name = L"New " + std::to_wstring(++made);
        const ItemPtr item = c.enumeration ? ItemPtr(Store().NewEnumeration(name.c_str(), nullptr))
                                           : ItemPtr(Store().NewClass(name.c_str(), nullptr));
        const std::uint64_t id = tree.AddItemNode(c.enumeration ? ItemEnumeration : ItemClass, name, item);
        const LibraryTreeNode* node = tree.NodeById(id);
        ASSERT_NE(node, nullptr) << c.what;
        EXPECT_EQ(node->parent(), Node(c.folder)) << c.what;
        EXPECT_EQ(tree.SelectedNodeId(), id) << c.what;
        EXPECT_EQ(tree.SelectedItem(), item) << c.what;
    }
}

// A fill orders each folder as NodeTextLess orders the texts, whatever the
// store's index makes of them: after "zeta", a character beyond U+FFFF
// (surrogates in UTF-16) before one of U+E000-U+FFFF, which the index orders
// the other way.
TEST_F(LibraryTreeTest, AFillOrdersCharactersBeyondTheSurrogatesAsUtf16)
{
    for (const wchar_t* name : {L"Zeta\U0001F600", L"Zeta\uFF21", L"zeta"}) {
        ASSERT_NE(Store().NewClass(name, nullptr), nullptr);
    }
    tree.Fill(&Store());
    EXPECT_EQ(Children(Node({"Root", "Classes"})),
              (std::vector<std::string>{"anchor", "Pump", "Valve", "zeta", "Zeta\U0001F600", "Zeta\uFF21"}));
}

// Among definitions named as their items, the last in the file ("anchor")
// named as another library's class, which only a search by name finds: the
// folder still stands in the order of its texts.
TEST_F(LibraryTreeTest, AFillOrdersADefinitionFoundByNameAmongTheOthers)
{
    Store().GetRootLibrary()->Definitions<COMClass>().back()->Name.Assign(L"Motor");
    tree.Fill(&Store());
    EXPECT_EQ(Children(Node({"Root", "Classes"})), (std::vector<std::string>{"Motor", "Pump", "Valve"}));
}

// A class node shows its name as the class has it, whatever its characters:
// ASCII, Latin-1, CJK, the last ones below the surrogates and above them,
// and beyond U+FFFF.
TEST_F(LibraryTreeTest, AClassNodeShowsItsNameWhateverItsCharacters)
{
    const std::wstring names[] = {L"Plain", L"Caf\u00E9", L"\u6CF5\u7AD9", L"Edge\uD7FF", L"Wide\uFF21",
                                  L"Face\U0001F600"};
    for (const std::wstring& name : names) ASSERT_NE(Store().NewClass(name.c_str(), nullptr), nullptr);
    tree.Fill(&Store());
    const QTreeWidgetItem* classes = Node({"Root", "Classes"});
    ASSERT_NE(classes, nullptr);
    for (const std::wstring& name : names) {
        int shown = 0;
        for (int at = 0; at < classes->childCount(); ++at) shown += classes->child(at)->text(0) == ToQString(name) ? 1 : 0;
        EXPECT_EQ(shown, 1) << ToQString(name).toStdString();
    }
}

// The tree's model shows each node's text and the image of its kind, and a
// text set on a node after the fill, with the change told to the view.
TEST_F(LibraryTreeTest, TheModelShowsEachNodesTextAndImage)
{
    for (QTreeWidgetItemIterator node(&tree); *node != nullptr; ++node) {
        const QModelIndex index = tree.indexFromItem(*node);
        const QIcon image = index.data(Qt::DecorationRole).value<QIcon>();
        EXPECT_EQ(image.cacheKey(), WorkspaceNodeIcon(AsTreeNode(*node)->Kind()).cacheKey()) << (*node)->text(0).toStdString();
        EXPECT_EQ(index.data(Qt::EditRole).toString(), (*node)->text(0));
    }
    LibraryTreeNode* pump = Node({"Root", "Classes", "Pump"});
    ASSERT_NE(pump, nullptr);
    const QSignalSpy changed(tree.model(), &QAbstractItemModel::dataChanged);
    pump->setText(0, QStringLiteral("Pumps"));
    EXPECT_EQ(tree.indexFromItem(pump).data(Qt::DisplayRole).toString(), QStringLiteral("Pumps"));
    EXPECT_EQ(changed.count(), 1);
}

// A new node takes its place among its siblings A-Z folded; without an item
// nothing is added.
TEST_F(LibraryTreeTest, AddItemNodeInsertsInOrder)
{
    tree.clearSelection();
    CCSClass* added = Store().NewClass(L"b", nullptr);
    ASSERT_NE(tree.AddItemNode(ItemClass, L"b", added), 0u);
    EXPECT_EQ(Children(Node({"Root", "Classes"})), (std::vector<std::string>{"anchor", "b", "Pump", "Valve"}));
    EXPECT_EQ(tree.AddItemNode(ItemClass, L"Nothing", ItemPtr()), 0u);
    EXPECT_EQ(Children(Node({"Root", "Classes"})).size(), 4u);
}

// The first node of an item from the top is selected; every node of the
// item shows its new name, in its new place.
TEST_F(LibraryTreeTest, SelectAndUpdateFindEveryNodeOfTheItem)
{
    const ItemHandle motor = Store().HandleOf(*Store().FindClass(L"Motor"));
    ASSERT_TRUE(tree.SelectItemNode(motor));
    EXPECT_EQ(tree.SelectedNodeId(),
              Node({"Root", "Included Libraries", "Locked", "Included Libraries", "Works", "Classes", "Motor"})->Id());

    CCSClass* pump = Store().FindClass(L"Pump");
    ASSERT_EQ(pump->SetName(L"Aardvark"), EditResult::Written);
    EXPECT_TRUE(tree.UpdateItemText(Store().HandleOf(*pump)));
    EXPECT_EQ(Children(Node({"Root", "Classes"})), (std::vector<std::string>{"Aardvark", "anchor", "Valve"}));
    EXPECT_EQ(Children(Node({"Root", "Included Libraries", "Works", "Classes"})),
              (std::vector<std::string>{"Aardvark", "Motor"}));

    Store().GetRootLibrary()->Name.Assign(L"Top");
    EXPECT_TRUE(tree.UpdateItemText(Store().HandleOf(*Store().GetRootLibrary())));
    EXPECT_NE(Node({"Top"}), nullptr);
    EXPECT_FALSE(tree.SelectItemNode(ItemHandle{}));
}

// Removing an item's nodes: all of them once it left the store, the marked
// one with them; only those under one library while it stays.
TEST_F(LibraryTreeTest, RemoveTakesEveryNodeOrOnlyThoseUnderALibrary)
{
    const ItemHandle pump = Store().HandleOf(*Store().FindClass(L"Pump"));
    tree.RemoveItemNodeUnder(pump, Store().HandleOf(*Library(L"W.vxci")));
    EXPECT_EQ(Children(Node({"Root", "Classes"})), (std::vector<std::string>{"anchor", "Pump", "Valve"}));
    EXPECT_EQ(Children(Node({"Root", "Included Libraries", "Works", "Classes"})), std::vector<std::string>{"Motor"});
    EXPECT_EQ(Children(Node({"Root", "Included Libraries", "Locked", "Included Libraries", "Works", "Classes"})),
              std::vector<std::string>{"Motor"});

    Select(Node({"Root", "Classes", "Pump"}));
    tree.OnCut();
    tree.RemoveItemNodes(pump);
    EXPECT_EQ(Children(Node({"Root", "Classes"})), (std::vector<std::string>{"anchor", "Valve"}));
    EXPECT_FALSE(tree.SelectItemNode(pump));
    EXPECT_EQ(tree.MarkedNodeId(), 0u);
}

// The selection as the pane reads it: the node's kind, its item or library,
// its library, and for a library node the library above it.
TEST_F(LibraryTreeTest, SelectionReadsKindItemAndLibraries)
{
    COMVXClassLibrary* root = Store().GetRootLibrary();
    COMVXClassLibrary* works = Library(L"W.vxci");
    COMVXClassLibrary* locked = Library(L"L.vxci");
    struct Case {
        const char* what;
        vxtest::NodePath path;
        std::int32_t kind;
        COMVXClassLibrary* library;
        std::optional<COMVXClassLibrary*> parent;
    };
    const Case cases[] = {
        {"root", {"Root"}, ItemLibrary, root, std::nullopt},
        {"include", {"Root", "Included Libraries", "Works"}, ItemLibrary, works, root},
        {"nested include", {"Root", "Included Libraries", "Locked", "Included Libraries", "Works"}, ItemLibrary, works,
         locked},
        {"folder", {"Root", "Included Libraries", "Locked", "Included Libraries"}, ItemReferenceLibraryFolder, locked,
         std::nullopt},
        {"item", {"Root", "Included Libraries", "Works", "Classes", "Motor"}, ItemClass, works, std::nullopt},
    };
    for (const Case& c : cases) {
        Select(Node(c.path));
        EXPECT_EQ(tree.SelectedKind(), c.kind) << c.what;
        EXPECT_EQ(tree.SelectedLibrary(), c.library) << c.what;
        EXPECT_EQ(tree.GetNodeLibrary(tree.SelectedNodeId()), c.library) << c.what;
        EXPECT_EQ(tree.ParentNodeLibrary(), c.parent) << c.what;
    }
    tree.clearSelection();
    EXPECT_EQ(tree.SelectedKind(), 0);
    EXPECT_EQ(tree.SelectedItem(), ItemPtr());
    EXPECT_EQ(tree.SelectedLibrary(), nullptr);
    tree.SelectNodeId(12345678);
    EXPECT_EQ(tree.SelectedNodeId(), 0u);
}

} // namespace
