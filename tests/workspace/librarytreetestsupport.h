#pragma once

#include "shell/documenttestsupport.h"

#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/librarytree/librarytreenode.h"
#include "classstore/vxclassstore.h"
#include "shell/icommandtarget.h"
#include "shell/librarydocument.h"
#include "shell/qstringwide.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

namespace vxtest {

// The texts of the nodes from the top down to one node.
using NodePath = std::vector<const char*>;

// The pane as the owner of the tree's menus: every command handled and
// enabled, each one run recorded.
class TreeMenuOwner final : public ICommandTarget {
public:
    bool Handles(Cmd) const override { return true; }
    void Update(Cmd, CommandState&) const override {}
    void Execute(Cmd id) override { executed.push_back(id); }

    std::vector<Cmd> executed;
};

// The tree on a copy of the library tree fixtures, shown offscreen: the root
// "Root" (R.vxcl) includes "Works" (W.vxci, writable) and "Locked" (L.vxci,
// mode 0444), which include each other.
class LibraryTreeTest : public ::testing::Test {
protected:
    void SetUp() override { Open("R.vxcl"); }

    void Open(const char* root)
    {
        const std::string from = std::string(VX_FIXTURES_DIR) + "/workspace/tree/";
        for (const char* name : {"R.vxcl", "W.vxci", "L.vxci", "NoName.vxcl"}) {
            std::filesystem::copy_file(from + name, folder.File(name));
        }
        std::filesystem::permissions(folder.File("L.vxci"), std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::group_read |
                                                                 std::filesystem::perms::others_read);
        ASSERT_TRUE(document.Open(folder.WideFile(root)));
        tree.SetDocument(&document);
        tree.Fill(&Store());
        tree.expandAll();
        tree.resize(400, 2000);
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }

    CVXClassStore& Store() { return document.GetClassStore(); }
    COMVXClassLibrary* Library(const wchar_t* fileName) { return Store().FindIncludedLibrary(fileName); }

    // The node at the path of texts from the top, e.g. {"Root", "Classes", "Pump"}.
    LibraryTreeNode* Node(const NodePath& path) const
    {
        QTreeWidgetItem* node = nullptr;
        for (const char* text : path) {
            QTreeWidgetItem* next = nullptr;
            const int count = node != nullptr ? node->childCount() : tree.topLevelItemCount();
            for (int at = 0; at < count && next == nullptr; ++at) {
                QTreeWidgetItem* child = node != nullptr ? node->child(at) : tree.topLevelItem(at);
                if (child->text(0) == QString::fromUtf8(text)) next = child;
            }
            if (next == nullptr) return nullptr;
            node = next;
        }
        return AsTreeNode(node);
    }

    // The texts of a node's children, in order.
    static std::vector<std::string> Children(const QTreeWidgetItem* node)
    {
        std::vector<std::string> texts;
        if (node == nullptr) return texts;
        for (int at = 0; at < node->childCount(); ++at) texts.push_back(node->child(at)->text(0).toStdString());
        return texts;
    }

    // The whole tree, a node a line: its text and kind, indented by depth.
    std::string Outline() const { return OutlineOf(tree); }
    static std::string OutlineOf(const CVXBXRTree& any)
    {
        std::string text;
        for (int at = 0; at < any.topLevelItemCount(); ++at) Outline(*any.topLevelItem(at), 0, text);
        return text;
    }

    // The centre of a node's row, in viewport coordinates.
    QPoint Centre(const QTreeWidgetItem* node) const { return tree.visualItemRect(node).center(); }

    void Select(const QTreeWidgetItem* node) { tree.SelectNodeId(AsTreeNode(node)->Id()); }

    ScopedTempFolder folder;
    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    LibraryDocument document;
    TreeMenuOwner owner;
    CVXBXRTree tree{owner};

private:
    static void Outline(const QTreeWidgetItem& node, int depth, std::string& text)
    {
        text += std::string(static_cast<std::size_t>(depth) * 2, ' ') + node.text(0).toStdString() + " (" +
                std::to_string(AsTreeNode(&node)->Kind()) + ")\n";
        for (int at = 0; at < node.childCount(); ++at) Outline(*node.child(at), depth + 1, text);
    }
};

} // namespace vxtest
