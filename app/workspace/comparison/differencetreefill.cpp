#include "app/workspace/comparison/differencetree.h"

#include "classstore/csitemtype.h"
#include "shell/itemtypeicons.h"
#include "shell/qstringwide.h"
#include "shell/rowtext.h"

#include <QApplication>
#include <QStyle>

namespace {

// The comparison's pictures: the library, the item kinds as the other tabs
// show them (the binding folder borrows the class view folder's), a warning
// and an information sign.
QIcon DifferenceImageIcon(int image)
{
    switch (image) {
    case DiffTree::kImageWarning: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case DiffTree::kImageInformation: return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    case ItemClassViewBindingFolder: return WorkspaceNodeIcon(ItemClassViewFolder);
    default: return WorkspaceNodeIcon(image);
    }
}

} // namespace

// Rebuilt whole after every change of the comparison: the comparison already
// sorted each level, so the tree keeps its order and never sorts itself.
void CVXBXRDifferenceTree::ShowDiffTree()
{
    clear();
    const DiffNode* root = diff_.Root();
    if (root == nullptr) return;
    QTreeWidgetItem* top = MakeItem(*root);
    addTopLevelItem(top);
    top->setExpanded(true);
}

QTreeWidgetItem* CVXBXRDifferenceTree::MakeItem(const DiffNode& node)
{
    // A node of a compared description holds its whole value; the tree shows
    // its first line, and the results text the rest.
    auto* item = new QTreeWidgetItem(QStringList{ToQString(RowText(node.text))});
    item->setIcon(0, DifferenceImageIcon(node.image));
    item->setData(0, kImageRole, node.image);
    item->setSizeHint(0, QSize(-1, iconSize().height() + 2));
    for (const auto& child : node.children) item->addChild(MakeItem(*child));
    return item;
}
