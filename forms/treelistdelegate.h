#pragma once

#include <QColor>
#include <QRect>
#include <QStyledItemDelegate>

class CTreeItem;
class CTreeList;
class QPainter;

// Paints every cell of a tree list itself: indent and expand box in the tree
// column, the colours of the list's hooks, the DrawCell hook or the first
// line of the text, and the grid; a row its source calls dead stays blank. The view's selection is never painted: the
// current cell and the highlighted row are the list's own.
class TreeListDelegate final : public QStyledItemDelegate {
public:
    explicit TreeListDelegate(CTreeList& list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The list's editors are its own children; the view never opens one.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return nullptr;
    }

    // One cell of item in columnId over bounds, on any painter (the screen or
    // a printer page); isCurrent and highlighted as the list sees the row.
    void PaintCell(QPainter& painter, const QRect& bounds, const CTreeItem& item, int columnId, bool isCurrent,
                   bool highlighted) const;

private:
    struct CellColors {
        QColor background;
        QColor text;
        QColor line{Qt::black};
    };
    // The base colours, then the GetCellColors hook, then the highlighted row.
    CellColors ColoursOf(const CTreeItem& item, int columnId, bool isCurrent, bool highlighted) const;
    // The tree column's indent and expand box; returns the label rectangle.
    QRect PaintIndent(QPainter& painter, const QRect& bounds, const CTreeItem& item, int columnId,
                      const QColor& line) const;
    // The DrawCell hook, else the first line of the cell's text.
    void PaintText(QPainter& painter, const QRect& textArea, const CTreeItem& item, int columnId,
                   const QColor& text) const;
    void PaintGrid(QPainter& painter, const QRect& bounds, const QRect& label, int columnId) const;

    CTreeList& list_;
};
