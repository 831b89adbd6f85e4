#include "app/workspace/librarytree/librarytree.h"

#include "app/workspace/librarytree/librarytreenode.h"
#include "shell/qstringwide.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

// Hands the text of a finished label edit to the tree, which decides what
// the node shows: the view never writes the edit into the node itself. A
// cancelled edit never gets here.
class LibraryTreeEditDelegate final : public QStyledItemDelegate {
public:
    explicit LibraryTreeEditDelegate(CVXBXRTree& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (const auto* line = qobject_cast<QLineEdit*>(editor)) tree_.OnLabelEditEnd(index, line->text());
    }

private:
    CVXBXRTree& tree_;
};

void CVXBXRTree::InstallEditDelegate()
{
    setItemDelegate(new LibraryTreeEditDelegate(*this));
}

void CVXBXRTree::OnLabelEditEnd(const QModelIndex& index, const QString& text)
{
    LibraryTreeNode* node = AsTreeNode(itemFromIndex(index));
    if (node == nullptr) return;
    const std::uint64_t id = node->Id();
    if (!text.isEmpty()) {
        node->setText(0, text);
        const std::int32_t kind = node->Kind();
        if (!IsTreeFolderKind(kind)) {
            const ItemPtr item = NodeItem(*node);
            if (rename_ && !std::holds_alternative<std::monostate>(item)) rename_(kind, item, ToWide(text));
        }
    }
    // The rename may have refilled the tree: the node is looked up again.
    node = NodeById(id);
    if (node == nullptr) return;
    if (!IsTreeFolderKind(node->Kind())) ShowCurrentName(*node);
    SortSiblingsOf(node);
}
