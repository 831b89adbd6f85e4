/*
 * Serves a tree node's first-column text and icon from the node's own fields instead of Qt's
 * stored cell values. The text is a view into the TreeNodeTexts store: data() turns it into a
 * QString on demand, and setData() copies a new text into the store before passing the change on.
 * Sorting two such nodes compares the views directly and makes no QString. The texts object must
 * outlive the nodes, as they report to it when made and when destroyed.
 */
#include "app/workspace/librarytree/librarytreenode.h"

#include "app/workspace/librarytree/librarytreerules.h"
#include "app/workspace/librarytree/treenodetexts.h"
#include "shell/itemtypeicons.h"

#include <QGuiApplication>
#include <QPalette>

#include <string_view>

LibraryTreeNode::LibraryTreeNode(std::int32_t kind, const ItemHandle& data, std::uint64_t id, TreeNodeTexts& texts,
                                 std::u16string_view text)
    : QTreeWidgetItem(kNodeType), kind_(kind), data_(data), id_(id), texts_(texts), text_(text)
{
    texts_.NodeMade();
    // Replaces Qt's default flags, which leaves the node neither checkable nor a drop target in
    // Qt's own terms.
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
}

std::u16string_view NodeTextUnits(const QString& text)
{
    // The view borrows the QString's buffer, so it holds only while that string lives unchanged.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

LibraryTreeNode::~LibraryTreeNode()
{
    texts_.NodeGone();
}

void LibraryTreeNode::SetCut(bool cut)
{
    if (cut == cut_) return;
    cut_ = cut;
    if (cut) {
        setForeground(0, QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text));
    } else {
        // An empty value removes the override, and the text takes the view's normal colour again.
        setData(0, Qt::ForegroundRole, QVariant());
    }
}

bool LibraryTreeNode::operator<(const QTreeWidgetItem& other) const
{
    if (const LibraryTreeNode* node = AsTreeNode(&other)) return TreeTextLess(text_, node->text_);
    return NodeTextLess(text(0), other.text(0));
}

namespace librarytreenode {

bool IsNodeText(int column, int role)
{
    return column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole);
}

} // namespace librarytreenode

QVariant LibraryTreeNode::data(int column, int role) const
{
    if (librarytreenode::IsNodeText(column, role)) {
        return QString(reinterpret_cast<const QChar*>(text_.data()), static_cast<qsizetype>(text_.size()));
    }
    if (column == 0 && role == Qt::DecorationRole) return WorkspaceNodeIcon(kind_);
    return QTreeWidgetItem::data(column, role);
}

// A text set after the fill, by an edit or a rename, goes to the base as well,
// which tells the tree's model of the change.
void LibraryTreeNode::setData(int column, int role, const QVariant& value)
{
    if (librarytreenode::IsNodeText(column, role)) {
        // The temporary QString lives until this statement ends, long enough for Copy to take its
        // units.
        text_ = texts_.Copy(NodeTextUnits(value.toString()));
    }
    QTreeWidgetItem::setData(column, role, value);
}

LibraryTreeNode* AsTreeNode(QTreeWidgetItem* item)
{
    // The type number passed in the constructor is what makes the static_cast valid; a plain
    // QTreeWidgetItem gives null.
    if (item == nullptr || item->type() != LibraryTreeNode::kNodeType) return nullptr;
    return static_cast<LibraryTreeNode*>(item);
}

const LibraryTreeNode* AsTreeNode(const QTreeWidgetItem* item)
{
    return AsTreeNode(const_cast<QTreeWidgetItem*>(item));
}

bool NodeTextLess(const QString& a, const QString& b)
{
    const auto view = [](const QString& text) {
        const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
        return std::u16string_view(units, static_cast<std::size_t>(text.size()));
    };
    return TreeTextLess(view(a), view(b));
}
