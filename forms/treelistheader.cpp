#include "forms/treelistheader.h"

#include "forms/treelist.h"

#include <QMouseEvent>

TreeListHeader::TreeListHeader(CTreeList& list) : QHeaderView(Qt::Horizontal, &list), list_(list)
{
    setSectionsMovable(true);
    setSectionsClickable(true);
    setHighlightSections(false);
    setStretchLastSection(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QHeaderView::sectionClicked, this, [this](int logicalIndex) { list_.OnHeaderClicked(logicalIndex); });
    connect(this, &QHeaderView::sectionMoved, this, &TreeListHeader::OnSectionMoved);
    connect(this, &QHeaderView::sectionResized, this, &TreeListHeader::OnSectionResized);
}

void TreeListHeader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        list_.OnHeaderContextMenu();
        return;
    }
    userAction_ = true;
    userResized_ = false;
    const int pressed = logicalIndexAt(event->position().toPoint());
    if (pressed == 0 || (pressed > 0 && list_.FixedColumnRefusesMove(pressed))) setSectionsMovable(false);
    QHeaderView::mousePressEvent(event);
}

void TreeListHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    EndUserAction();
}

void TreeListHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    userAction_ = true;
    userResized_ = false;
    QHeaderView::mouseDoubleClickEvent(event);
    EndUserAction();
}

void TreeListHeader::EndUserAction()
{
    setSectionsMovable(true);
    const bool resized = userResized_;
    userAction_ = false;
    userResized_ = false;
    if (resized) list_.OnUserResizedSection();
}

void TreeListHeader::OnSectionMoved(int logicalIndex, int oldVisual, int newVisual)
{
    if (reverting_ || list_.relayoutSuppressed_) return;
    if (!list_.MayMoveSection(logicalIndex, newVisual)) {
        reverting_ = true;
        moveSection(newVisual, oldVisual);
        reverting_ = false;
        return;
    }
    list_.viewport()->update();
}

void TreeListHeader::OnSectionResized(int logicalIndex, int oldSize, int)
{
    if (reverting_ || list_.relayoutSuppressed_) return;
    if (userAction_ && !list_.MayResizeSection(logicalIndex)) {
        reverting_ = true;
        resizeSection(logicalIndex, oldSize);
        reverting_ = false;
        return;
    }
    if (userAction_) userResized_ = true;
    list_.viewport()->update();
}
