#pragma once

#include <QHeaderView>

// What a tree list's header asks of its list: the rules for moving and
// resizing sections, and what a click, a finished resize and a right click
// do. The list implements it privately, so these stay between the two.
class TreeListHeaderOwner {
public:
    virtual ~TreeListHeaderOwner() = default;

    // Asked once the header has moved the section to toVisual.
    virtual bool MayMoveSection(int columnId, int toVisual) const = 0;
    virtual bool MayResizeSection(int columnId) const = 0;
    // With fixed-column scrolling, a press on the section starts no move.
    virtual bool FixedColumnRefusesMove(int columnId) const = 0;
    // True while the list rearranges its columns itself.
    virtual bool RelayoutSuppressed() const = 0;
    virtual void OnHeaderClicked(int logicalIndex) = 0;
    virtual void OnUserResizedSection() = 0;
    virtual void OnHeaderRightClicked() = 0;
    // A section's width or place changed: the rows are painted again.
    virtual void OnSectionsChanged() = 0;
};

// The header of a tree list: sections move by drag and resize within the
// list's rules (a refused drag or resize is put back), a click sorts, a right
// click asks the list for its header menu, and a change of width or order
// repaints the rows unless the list is rearranging its columns itself.
class TreeListHeader final : public QHeaderView {
    Q_OBJECT

public:
    TreeListHeader(QWidget& list, TreeListHeaderOwner& owner);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void OnSectionMoved(int logicalIndex, int oldVisual, int newVisual);
    void OnSectionResized(int logicalIndex, int oldSize, int newSize);
    // Ends a press: movable again, and a user resize reported once.
    void EndUserAction();

    TreeListHeaderOwner& owner_;
    bool userAction_ = false;   // a mouse button is down on the header
    bool userResized_ = false;  // a section was resized during it
    bool reverting_ = false;    // putting back a refused change
};
