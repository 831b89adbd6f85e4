#include "librarytreetestsupport.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "shell/menus.h"
#include "shell/ownercontextmenu.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::LibraryTreeTest;

// One call of a handler the tree was given.
struct HandlerCall {
    std::int32_t kind = 0;
    ItemPtr item;
    std::wstring name;

    friend bool operator==(const HandlerCall&, const HandlerCall&) = default;
};

class LibraryTreeEdit : public LibraryTreeTest {
protected:
    void SetUp() override
    {
        LibraryTreeTest::SetUp();
        // Renames as the commands do: through the item's own setter, which
        // refuses a name another class has.
        tree.SetRenameHandler([this](std::int32_t kind, ItemPtr item, std::wstring_view name) {
            renames.push_back({kind, item, std::wstring(name)});
            if (auto* const* klass = std::get_if<CCSClass*>(&item)) (void)(*klass)->SetName(std::wstring(name).c_str());
            if (auto* const* library = std::get_if<COMVXClassLibrary*>(&item)) {
                (*library)->Name.Assign(std::wstring(name).c_str());
            }
        });
        tree.SetOpenHandler([this](std::int32_t kind, ItemPtr item) { opened.push_back({kind, item, {}}); });
    }

    // Edits the node's label: types the text and ends with the key.
    void EditLabel(QTreeWidgetItem* node, const QString& text, Qt::Key key = Qt::Key_Return)
    {
        Select(node);
        tree.StartRename();
        auto* editor = qobject_cast<QLineEdit*>(tree.itemWidget(node, 0));
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, key);
        // The delegate commits after the key, then the editor goes.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<HandlerCall> renames;
    std::vector<HandlerCall> opened;
};

// The name goes to the rename handler; the node then shows the item's name,
// in its place among its siblings.
TEST_F(LibraryTreeEdit, ALabelEditRenamesThroughTheHandler)
{
    CCSClass* pump = Store().FindClass(L"Pump");
    EditLabel(Node({"Root", "Classes", "Pump"}), "Zed");

    EXPECT_EQ(renames, (std::vector<HandlerCall>{{ItemClass, pump, L"Zed"}}));
    EXPECT_EQ(Children(Node({"Root", "Classes"})), (std::vector<std::string>{"anchor", "Valve", "Zed"}));
    EXPECT_EQ(tree.SelectedItem(), ItemPtr(pump));
}

// A name another class has is refused by the setter: the node shows the old
// name again.
TEST_F(LibraryTreeEdit, ARefusedNameShowsTheOldOne)
{
    EditLabel(Node({"Root", "Classes", "Pump"}), "valve");

    ASSERT_EQ(renames.size(), 1u);
    EXPECT_STREQ(Store().FindClass(L"Pump")->GetName(), L"Pump");
    EXPECT_EQ(Children(Node({"Root", "Classes"})), (std::vector<std::string>{"anchor", "Pump", "Valve"}));
}

// A library node renames its library; a folder changes only its text, and its
// siblings sort again, "Included Libraries" among them.
TEST_F(LibraryTreeEdit, LibrariesGoToTheHandlerFoldersOnlyChangeTheirText)
{
    COMVXClassLibrary* works = Library(L"W.vxci");
    EditLabel(Node({"Root", "Included Libraries", "Works"}), "Factory");
    EXPECT_EQ(renames, (std::vector<HandlerCall>{{ItemLibrary, works, L"Factory"}}));
    EXPECT_EQ(Children(Node({"Root", "Included Libraries"})), (std::vector<std::string>{"Factory", "Locked"}));

    EditLabel(Node({"Root", "Classes"}), "Things");
    EXPECT_EQ(renames.size(), 1u);
    EXPECT_EQ(Children(Node({"Root"})),
              (std::vector<std::string>{"Associations", "Class Views", "Composite Views", "Enumerations",
                                        "Included Libraries", "Quantity Types", "Things", "Unit Sets"}));
}

// Escape cancels the edit, and an empty text is no name: nothing is renamed.
TEST_F(LibraryTreeEdit, CancelledAndEmptyEditsRenameNothing)
{
    EditLabel(Node({"Root", "Classes", "Pump"}), "Other", Qt::Key_Escape);
    EditLabel(Node({"Root", "Classes", "Pump"}), "");
    EXPECT_TRUE(renames.empty());
    EXPECT_EQ(Children(Node({"Root", "Classes"})), (std::vector<std::string>{"anchor", "Pump", "Valve"}));
}

// A double click opens the node's item as the kind its form shows: a class
// as its attributes, an enumeration as its options, a view as its attributes.
TEST_F(LibraryTreeEdit, DoubleClickOpensTheItemAsItsFormsKind)
{
    struct Case {
        vxtest::NodePath path;
        HandlerCall open;
    };
    const std::vector<Case> cases = {
        {{"Root", "Classes", "Pump"}, {ItemAttribute, Store().FindClass(L"Pump"), {}}},
        {{"Root", "Enumerations", "Colour"}, {ItemEnumerationOption, Store().FindItem<CCSEnumeration>(L"Colour"), {}}},
        {{"Root", "Composite Views", "PumpComposite"},
         {ItemCompositeViewAttribute, Store().FindItem<CCSCompositeView>(L"PumpComposite"), {}}},
        {{"Root", "Class Views", "PumpSheet"},
         {ItemClassViewAttribute, Store().FindItem<CCSClassView>(L"PumpSheet"), {}}},
        {{"Root", "Associations", "Drives"}, {ItemAssociation, Store().FindItem<CCSAssociation>(L"Drives"), {}}},
        {{"Root", "Quantity Types", "Length"}, {ItemQuantityType, Store().FindItem<CCSQuantityType>(L"Length"), {}}},
        {{"Root", "Classes"}, {ItemClassFolder, Store().GetRootLibrary(), {}}},
    };
    for (const Case& c : cases) {
        opened.clear();
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, Centre(Node(c.path)));
        EXPECT_EQ(opened, std::vector<HandlerCall>{c.open}) << c.path.back();
    }
}

// The menu of the node under the point, which is selected first: the root
// library's own, an included library's, and each kind's; nothing off the
// nodes. Its commands go to the owner.
TEST_F(LibraryTreeEdit, ContextMenuPerNodeKind)
{
    struct Case {
        vxtest::NodePath path;
        Cmd present;
        Cmd absent;
    };
    const Case cases[] = {
        {{"Root"}, Cmd::AddLibrary, Cmd::RemoveLibrary},
        {{"Root", "Included Libraries"}, Cmd::AddLibrary, Cmd::RemoveLibrary},
        {{"Root", "Included Libraries", "Works"}, Cmd::RemoveLibrary, Cmd::AddLibrary},
        {{"Root", "Included Libraries", "Works", "Included Libraries"}, Cmd::RemoveLibrary, Cmd::AddLibrary},
        {{"Root", "Classes"}, Cmd::InsertSubclass, Cmd::InsertEnumerationItem},
        {{"Root", "Enumerations", "Colour"}, Cmd::InsertEnumerationItem, Cmd::InsertSubclass},
        {{"Root", "Associations", "Drives"}, Cmd::InsertAssociationItem, Cmd::Copy},
        {{"Root", "Quantity Types"}, Cmd::InsertQuantityTypeItem, Cmd::Cut},
        {{"Root", "Unit Sets", "Site"}, Cmd::InsertUnitSetItem, Cmd::ShowUsage},
    };
    for (const Case& c : cases) {
        const LibraryTreeNode* node = Node(c.path);
        const std::unique_ptr<QMenu> menu = tree.ContextMenuAt(Centre(node));
        ASSERT_NE(menu, nullptr) << c.path.back();
        EXPECT_EQ(tree.SelectedNodeId(), node->Id());
        EXPECT_NE(OwnerMenuAction(*menu, c.present), nullptr) << c.path.back();
        EXPECT_EQ(OwnerMenuAction(*menu, c.absent), nullptr) << c.path.back();
    }
    const std::unique_ptr<QMenu> menu = tree.ContextMenuAt(Centre(Node({"Root", "Classes", "Pump"})));
    OwnerMenuAction(*menu, Cmd::Rename)->trigger();
    EXPECT_EQ(owner.executed, std::vector<Cmd>{Cmd::Rename});
    EXPECT_EQ(tree.ContextMenuAt(QPoint(5, tree.viewport()->height() - 2)), nullptr);
}

} // namespace
