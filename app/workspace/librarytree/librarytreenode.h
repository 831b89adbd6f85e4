#pragma once

#include "classstore/itemhandle.h"

#include <QTreeWidgetItem>

#include <cstdint>
#include <string_view>

class TreeNodeTexts;

// A node of the library tree: its kind, which is also its image; the handle
// of its item, or of its library for library and folder nodes; and an id that
// no other node of the tree ever had, so that an id kept past a refill finds
// nothing instead of another node.
//
// The node keeps its text itself and shows the image of its kind: a tree of
// 10^5 nodes then makes none of the lists of cell values that texts and
// images set on a QTreeWidgetItem take. The text lies in the tree's texts
// (TreeNodeTexts), which a refill takes back at once.
class LibraryTreeNode final : public QTreeWidgetItem {
public:
    static constexpr int kNodeType = QTreeWidgetItem::UserType + 1;

    // The text lies in the texts given.
    LibraryTreeNode(std::int32_t kind, const ItemHandle& data, std::uint64_t id, TreeNodeTexts& texts,
                    std::u16string_view text);
    ~LibraryTreeNode() override;
    LibraryTreeNode(const LibraryTreeNode&) = delete;
    LibraryTreeNode& operator=(const LibraryTreeNode&) = delete;

    std::int32_t Kind() const { return kind_; }
    const ItemHandle& Data() const { return data_; }
    std::uint64_t Id() const { return id_; }
    // The text of the first column, valid until it changes.
    std::u16string_view Text() const { return text_; }

    // The cut mark, shown dimmed.
    bool IsCut() const { return cut_; }
    void SetCut(bool cut);

    // Siblings sort by their texts, A-Z folded.
    bool operator<(const QTreeWidgetItem& other) const override;

    // The text and the image of the first column come from the node; every
    // other value is kept as QTreeWidgetItem keeps it.
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

private:
    std::int32_t kind_;
    ItemHandle data_;
    std::uint64_t id_;
    TreeNodeTexts& texts_;
    std::u16string_view text_;
    bool cut_ = false;
};

// The node an item of the tree is; null for none.
LibraryTreeNode* AsTreeNode(QTreeWidgetItem* item);
// The UTF-16 units of a text, as the tree's texts copy them.
std::u16string_view NodeTextUnits(const QString& text);
const LibraryTreeNode* AsTreeNode(const QTreeWidgetItem* item);

// The order of sibling texts (TreeTextLess).
bool NodeTextLess(const QString& a, const QString& b);
