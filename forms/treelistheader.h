#pragma once

#include <QHeaderView>

class CTreeList;

// The header of a tree list: sections move by drag and resize within the
// list's rules (a refused drag or resize is put back), a click sorts, a right
// click asks the list for its header menu, and a change of width or order
// repaints the rows unless the list is rearranging its columns itself.
class TreeListHeader final : public QHeaderView {
    Q_OBJECT

public:
    explicit TreeListHeader(CTreeList& list);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void OnSectionMoved(int logicalIndex, int oldVisual, int newVisual);
    void OnSectionResized(int logicalIndex, int oldSize, int newSize);
    // Ends a press: movable again, and a user resize reported once.
    void EndUserAction();

    CTreeList& list_;
    bool userAction_ = false;   // a mouse button is down on the header
    bool userResized_ = false;  // a section was resized during it
    bool reverting_ = false;    // putting back a refused change
};
