#include "librarytreetestsupport.h"

#include "classstore/csclass.h"
#include "classstore/transferpayload.h"
#include "viewsunits/csclassview.h"
#include "forms/mimepayload.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::LibraryTreeTest;
using vxtest::NodePath;

const NodePath kRootClasses = {"Root", "Classes"};
const NodePath kRootValve = {"Root", "Classes", "Valve"};
const NodePath kWorks = {"Root", "Included Libraries", "Works"};
const NodePath kWorksClasses = {"Root", "Included Libraries", "Works", "Classes"};
const NodePath kLockedClasses = {"Root", "Included Libraries", "Locked", "Classes"};

struct Duplicated {
    std::int32_t kind = 0;
    ItemPtr item;
    std::uint64_t selectedNode = 0;

    friend bool operator==(const Duplicated&, const Duplicated&) = default;
};

class LibraryTreeTransfer : public LibraryTreeTest {
protected:
    void SetUp() override
    {
        LibraryTreeTest::SetUp();
        tree.SetDuplicateHandler([this](std::int32_t kind, ItemPtr item) {
            duplicated.push_back({kind, item, tree.SelectedNodeId()});
        });
    }

    // Cut or copy of the node, then a paste on the target, as the pane runs them.
    void CutAndPaste(const NodePath& node, const NodePath& target, bool cut = true)
    {
        Select(Node(node));
        if (cut) {
            tree.OnCut();
        } else {
            tree.OnCopy();
        }
        Select(Node(target));
        tree.OnPaste();
    }

    // The node's drag payload as a drag carries it.
    std::unique_ptr<QMimeData> DragOf(const NodePath& node)
    {
        tree.MarkForDrag(Node(node)->Id());
        auto data = std::make_unique<QMimeData>();
        data->setData(kTransferMimeType, EncodeForMime(tree.WriteDragData()));
        return data;
    }

    // A drag of the data entering the tree, moving over the point and dropped
    // there with the keys held; whether the drop was taken.
    bool DragAndDrop(const QMimeData& data, QPoint at, Qt::KeyboardModifiers keys = {})
    {
        const Qt::DropActions allowed = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(tree.viewport(), &enter);
        QDragMoveEvent move(at, allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(tree.viewport(), &move);
        QDropEvent drop(QPointF(at), allowed, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(tree.viewport(), &drop);
        return drop.isAccepted();
    }

    bool AnyLibraryModified() const
    {
        for (const auto& library : document.GetClassStore().GetLibraries()) {
            if (library->IsModified()) return true;
        }
        return false;
    }

    std::string SavedFile(const char* name) { return vxtest::ReadBytes(folder.File(name)); }

    std::vector<Duplicated> duplicated;
};

// A class cut in the root and pasted on an include's "Classes" moves there:
// its node with it, selected, the mark gone, and both saved files show it.
TEST_F(LibraryTreeTransfer, CutAndPasteMovesAClassToTheTargetLibrary)
{
    Select(Node(kRootValve));
    tree.OnCut();
    EXPECT_TRUE(tree.IsMarkCut());
    EXPECT_TRUE(Node(kRootValve)->IsCut());
    EXPECT_TRUE(Node(kRootValve)->data(0, Qt::ForegroundRole).isValid());
    Select(Node(kWorksClasses));
    ASSERT_TRUE(tree.CanPaste());

    tree.OnPaste();

    EXPECT_EQ(Children(Node(kRootClasses)), (std::vector<std::string>{"anchor", "Pump"}));
    EXPECT_EQ(Children(Node(kWorksClasses)), (std::vector<std::string>{"Motor", "Pump", "Valve"}));
    EXPECT_EQ(tree.SelectedNodeId(), Node({"Root", "Included Libraries", "Works", "Classes", "Valve"})->Id());
    EXPECT_EQ(tree.MarkedNodeId(), 0u);
    EXPECT_TRUE(duplicated.empty());
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(SavedFile("R.vxcl").find("\"Valve\""), std::string::npos);
    EXPECT_NE(SavedFile("W.vxci").find("<Class Name=\"Valve\""), std::string::npos);
}

// A class view moves with its hidden node view, which still shows nowhere;
// the store combines again, so the view's definitions are W's.
TEST_F(LibraryTreeTransfer, AClassViewMovesWithItsNodeView)
{
    CutAndPaste({"Root", "Class Views", "PumpSheet"}, {"Root", "Included Libraries", "Works", "Class Views"});

    EXPECT_TRUE(Children(Node({"Root", "Class Views"})).empty());
    EXPECT_EQ(Children(Node({"Root", "Included Libraries", "Works", "Class Views"})),
              std::vector<std::string>{"PumpSheet"});
    const CCSClassView* view = Store().FindItem<CCSClassView>(L"PumpSheet");
    ASSERT_EQ(view->GetDefinitions().size(), 1u);
    EXPECT_EQ(view->GetDefinitions()[0]->Library, Library(L"W.vxci"));
    ASSERT_TRUE(document.Save());
    EXPECT_EQ(SavedFile("R.vxcl").find("<ClassView "), std::string::npos);
    const std::string works = SavedFile("W.vxci");
    EXPECT_NE(works.find("<ClassView Name=\"PumpSheet\""), std::string::npos);
    EXPECT_NE(works.find("ParentViewGUID=\"{7E000000-0000-0000-0000-000000000201}\""), std::string::npos);
}

// An association is never copied: a copy pasted on another library moves it,
// as does a drop that carries the copy effect all the same.
TEST_F(LibraryTreeTransfer, AssociationsAlwaysMove)
{
    Select(Node({"Root", "Associations", "Drives"}));
    EXPECT_FALSE(tree.CanCopy());
    EXPECT_TRUE(tree.CanCut());
    CutAndPaste({"Root", "Associations", "Drives"}, kWorks, false);

    EXPECT_TRUE(Children(Node({"Root", "Associations"})).empty());
    EXPECT_EQ(Children(Node({"Root", "Included Libraries", "Works", "Associations"})),
              std::vector<std::string>{"Drives"});
    ASSERT_TRUE(document.Save());
    EXPECT_NE(SavedFile("W.vxci").find("<Association Name=\"Drives\""), std::string::npos);

    const std::unique_ptr<QMimeData> data = DragOf({"Root", "Included Libraries", "Works", "Associations", "Drives"});
    EXPECT_TRUE(DragAndDrop(*data, Centre(Node({"Root", "Associations"})), Qt::ControlModifier));
    EXPECT_EQ(Children(Node({"Root", "Associations"})), std::vector<std::string>{"Drives"});
    EXPECT_TRUE(duplicated.empty());
}

// A copy of a class, an enumeration or a view is made by the duplicate
// handler in the target's library, with the target selected; a read-only
// library may be copied from. Units are never copied.
TEST_F(LibraryTreeTransfer, CopiesGoToTheDuplicateHandler)
{
    CutAndPaste({"Root", "Classes", "Pump"}, kWorksClasses, false);
    CutAndPaste({"Root", "Included Libraries", "Locked", "Classes", "Bolt"}, kWorks, false);
    CutAndPaste({"Root", "Quantity Types", "Length"}, {"Root", "Included Libraries", "Works", "Quantity Types"},
                false);

    const std::vector<Duplicated> expected = {
        {ItemClass, Store().FindClass(L"Pump"), Node(kWorksClasses)->Id()},
        {ItemClass, Store().FindClass(L"Bolt"), Node(kWorks)->Id()},
    };
    EXPECT_EQ(duplicated, expected);
    EXPECT_FALSE(AnyLibraryModified());
    EXPECT_EQ(tree.MarkedNodeId(), 0u);
}

// A paste into a read-only library, into the library the item lives in, or
// on a folder of another kind changes nothing but the mark; nor does a cut
// out of a read-only library, which the cut rule refuses, when run anyway.
TEST_F(LibraryTreeTransfer, PastesThatChangeNothing)
{
    struct Case {
        NodePath cut;
        NodePath target;
    };
    const std::vector<Case> cases = {
        {kRootValve, kLockedClasses},
        {kRootValve, kRootClasses},
        {kRootValve, {"Root", "Included Libraries", "Works", "Enumerations"}},
        {{"Root", "Included Libraries", "Locked", "Classes", "Bolt"}, kWorksClasses},
    };
    const std::string before = Outline();
    for (const Case& c : cases) {
        CutAndPaste(c.cut, c.target);
        EXPECT_EQ(tree.MarkedNodeId(), 0u) << c.target.back();
        ASSERT_NE(Node(c.cut), nullptr) << c.target.back();
        EXPECT_FALSE(Node(c.cut)->IsCut()) << c.target.back();
    }
    EXPECT_EQ(Outline(), before);
    EXPECT_FALSE(AnyLibraryModified());
}

// Drag and drop through the tree's drop target: a plain drop moves, Ctrl
// copies, a read-only target refuses the drop.
TEST_F(LibraryTreeTransfer, DragAndDropMovesOrCopies)
{
    const std::unique_ptr<QMimeData> locked = DragOf(kRootValve);
    EXPECT_FALSE(DragAndDrop(*locked, Centre(Node(kLockedClasses))));
    EXPECT_EQ(Children(Node(kLockedClasses)), std::vector<std::string>{"Bolt"});

    const std::unique_ptr<QMimeData> copy = DragOf({"Root", "Classes", "Pump"});
    EXPECT_TRUE(DragAndDrop(*copy, Centre(Node(kWorks)), Qt::ControlModifier));
    ASSERT_EQ(duplicated.size(), 1u);
    EXPECT_EQ(duplicated[0].item, ItemPtr(Store().FindClass(L"Pump")));

    const std::unique_ptr<QMimeData> move = DragOf(kRootValve);
    EXPECT_TRUE(DragAndDrop(*move, Centre(Node({"Root", "Included Libraries", "Works", "Classes", "Motor"}))));
    EXPECT_EQ(Children(Node(kRootClasses)), (std::vector<std::string>{"anchor", "Pump"}));
    EXPECT_EQ(Children(Node(kWorksClasses)), (std::vector<std::string>{"Motor", "Pump", "Valve"}));
    EXPECT_EQ(tree.DropHighlightId(), 0u);
}

// Payloads that name nothing any more, or were never this run's, change
// nothing whether dropped or pasted, and never crash.
TEST_F(LibraryTreeTransfer, ForeignTruncatedAndStalePayloadsChangeNothing)
{
    const LibraryTreeNode* valve = Node(kRootValve);
    const TreeNodeTransfer live{ItemClass, valve->Data(), valve->Id()};
    TransferToken foreign = ProcessTransferToken();
    foreign[0] ^= 0xff;
    const auto bytesOf = [](const std::vector<std::uint8_t>& bytes) {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    };
    QByteArray truncated = EncodeForMime(live);
    truncated.chop(1);
    const LibraryTreeNode* anchor = Node({"Root", "Classes", "anchor"});
    const TreeNodeTransfer gone{ItemClass, anchor->Data(), anchor->Id()};
    ASSERT_TRUE(Store().FindClass(L"anchor")->Delete(nullptr));
    Store().GetRootLibrary()->SetModified(false);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"another run's token", bytesOf(EncodeTransferPayload(live, foreign))},
        {"cut short", truncated},
        {"an item that is gone", EncodeForMime(gone)},
        {"a form row", EncodeForMime(FormRowTransfer{ItemAttribute, valve->Data(), 0})},
    };
    const std::string before = Outline();
    for (const Case& c : cases) {
        QMimeData dragged;
        dragged.setData(kTransferMimeType, c.bytes);
        EXPECT_FALSE(DragAndDrop(dragged, Centre(Node(kWorksClasses)))) << c.what;
        auto* copied = new QMimeData;
        copied->setData(kTransferMimeType, c.bytes);
        QGuiApplication::clipboard()->setMimeData(copied);
        Select(Node(kWorksClasses));
        tree.OnPaste();
    }
    EXPECT_EQ(Outline(), before);
    EXPECT_FALSE(AnyLibraryModified());
    EXPECT_TRUE(duplicated.empty());
}

// A cut node is forgotten by a refill: a paste after it finds no source.
TEST_F(LibraryTreeTransfer, APasteAfterARefillChangesNothing)
{
    Select(Node(kRootValve));
    tree.OnCut();
    tree.Fill(&Store());
    tree.expandAll();
    const std::string before = Outline();
    Select(Node(kWorksClasses));
    EXPECT_FALSE(tree.CanPaste());

    tree.OnPaste();

    EXPECT_EQ(Outline(), before);
    EXPECT_FALSE(AnyLibraryModified());
}

// Which nodes a drag may take, and with which effects; a node that may not be
// dragged keeps no mark, and a new drag takes the cut mark off the old node.
TEST_F(LibraryTreeTransfer, DragStartPerKindAndLibrary)
{
    using enum TreeDragEffects;
    struct Case {
        NodePath path;
        TreeDragEffects effects;
    };
    const std::vector<Case> cases = {
        {kRootValve, CopyOrMove},
        {{"Root", "Included Libraries", "Locked", "Classes", "Bolt"}, CopyOnly},
        {{"Root", "Associations", "Drives"}, MoveOnly},
        {{"Root", "Quantity Types", "Length"}, MoveOnly},
        {{"Root", "Unit Sets", "Site"}, MoveOnly},
        {kRootClasses, None},
        {kWorks, None},
    };
    for (const Case& c : cases) {
        Select(Node({"Root", "Classes", "Pump"}));
        tree.OnCut();
        const std::uint64_t id = Node(c.path)->Id();
        EXPECT_EQ(tree.MarkForDrag(id), c.effects) << c.path.back();
        EXPECT_FALSE(Node({"Root", "Classes", "Pump"})->IsCut()) << c.path.back();
        EXPECT_EQ(tree.MarkedNodeId(), c.effects == None ? 0u : id) << c.path.back();
    }
}

// Copy, cut and paste as the tree allows them for the selected node.
TEST_F(LibraryTreeTransfer, CopyCutAndPasteRulesOnTheTree)
{
    struct Case {
        NodePath selected;
        bool copy;
        bool cut;
        bool paste;
    };
    const std::vector<Case> cases = {
        {kRootValve, true, true, true},
        {{"Root", "Included Libraries", "Locked", "Classes", "Bolt"}, true, false, false},
        {{"Root", "Associations", "Drives"}, false, true, false},
        {kWorksClasses, false, false, true},
        {kWorks, false, false, true},
        {{"Root", "Included Libraries", "Works", "Enumerations"}, false, false, false},
        {kLockedClasses, false, false, false},
    };
    Select(Node({"Root", "Classes", "Pump"}));
    tree.OnCut();
    for (const Case& c : cases) {
        Select(Node(c.selected));
        EXPECT_EQ(tree.CanCopy(), c.copy) << c.selected.back();
        EXPECT_EQ(tree.CanCut(), c.cut) << c.selected.back();
        EXPECT_EQ(tree.CanPaste(), c.paste) << c.selected.back();
    }
    tree.ClearMark();
    Select(Node(kWorksClasses));
    EXPECT_FALSE(tree.CanPaste());
    tree.clearSelection();
    EXPECT_FALSE(tree.CanCopy());
    EXPECT_FALSE(tree.CanCut());
}

// Held at the top edge, a drag points one node up: the node's previous
// sibling, else its parent. Leaving the tree takes the highlight off and
// selects the dragged node again.
TEST_F(LibraryTreeTransfer, AtTheTopEdgeTheDropGoesOneNodeUp)
{
    tree.resize(400, 120);
    const TreeNodeTransfer payload{ItemClass, Node(kRootValve)->Data(), Node(kRootValve)->Id()};
    struct Case {
        NodePath atTop;
        NodePath candidate;
    };
    const std::vector<Case> cases = {
        {{"Root", "Classes", "Pump"}, {"Root", "Classes", "anchor"}},
        {{"Root", "Classes", "anchor"}, kRootClasses},
    };
    for (const Case& c : cases) {
        tree.scrollToItem(Node(c.atTop), QAbstractItemView::PositionAtTop);
        const QPoint top(Centre(Node(c.atTop)).x(), 0);
        ASSERT_EQ(tree.itemAt(top), Node(c.atTop)) << c.atTop.back();
        EXPECT_TRUE(tree.CanDrop(top, payload)) << c.atTop.back();
        EXPECT_EQ(tree.DropHighlightId(), Node(c.candidate)->Id()) << c.atTop.back();
    }
    tree.MarkForDrag(Node(kRootValve)->Id());
    tree.DragLeave();
    EXPECT_EQ(tree.DropHighlightId(), 0u);
    EXPECT_EQ(tree.SelectedNodeId(), Node(kRootValve)->Id());
}

// A drag held on a collapsed node's expand button opens the node.
TEST_F(LibraryTreeTransfer, HoveringOnAnExpandButtonExpands)
{
    LibraryTreeNode* classes = Node(kRootClasses);
    classes->setExpanded(false);
    const QRect row = tree.visualItemRect(classes);
    const TreeNodeTransfer payload{ItemClass, Node(kRootValve)->Data(), Node(kRootValve)->Id()};

    EXPECT_TRUE(tree.CanDrop(QPoint(row.left() + 4, row.center().y()), payload));
    EXPECT_FALSE(classes->isExpanded());
    EXPECT_TRUE(tree.CanDrop(QPoint(row.left() - tree.indentation() / 2, row.center().y()), payload));
    EXPECT_TRUE(classes->isExpanded());
}

// The payload names the marked node: its kind, its item and its id.
TEST_F(LibraryTreeTransfer, ThePayloadNamesTheMarkedNode)
{
    EXPECT_EQ(tree.WriteDragData(), std::nullopt);
    const LibraryTreeNode* folder = Node(kWorksClasses);
    Select(folder);
    tree.OnCopy();
    const TransferPayload expected = TreeNodeTransfer{ItemClassFolder, Store().HandleOf(*Library(L"W.vxci")),
                                                      folder->Id()};
    EXPECT_EQ(tree.WriteDragData(), expected);
}

} // namespace
