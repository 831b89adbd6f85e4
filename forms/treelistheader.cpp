/*
 * Puts the owner's rules on what the user does with the header sections. Qt signals a move or
 * resize only once it is done, so a refused one is put back by a second call, and reverting_ keeps
 * the signal of that call from being judged in turn. A press or double click opens a user action
 * and EndUserAction closes it, telling the owner once if sections were resized in between.
 */
#include "forms/treelistheader.h"

#include <QMouseEvent>

TreeListHeader::TreeListHeader(QWidget& list, TreeListHeaderOwner& owner)
    : QHeaderView(Qt::Horizontal, &list), owner_(owner)
{
    setSectionsMovable(true);
    setSectionsClickable(true);
    setHighlightSections(false);
    setStretchLastSection(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QHeaderView::sectionClicked, this, [this](int logicalIndex) { owner_.OnHeaderClicked(logicalIndex); });
    connect(this, &QHeaderView::sectionMoved, this, &TreeListHeader::OnSectionMoved);
    connect(this, &QHeaderView::sectionResized, this, &TreeListHeader::OnSectionResized);
}

void TreeListHeader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        owner_.OnHeaderRightClicked();
        return;
    }
    userAction_ = true;
    userResized_ = false;
    const int pressed = logicalIndexAt(event->position().toPoint());
    // The base class decides at the press whether a drag moves a section, so moving is switched
    // off before it sees the event; EndUserAction switches it on again.
    if (pressed == 0 || (pressed > 0 && owner_.FixedColumnRefusesMove(pressed))) setSectionsMovable(false);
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
    // Kept aside because the flags are cleared before the owner is called.
    const bool resized = userResized_;
    userAction_ = false;
    userResized_ = false;
    if (resized) owner_.OnUserResizedSection();
}

void TreeListHeader::OnSectionMoved(int logicalIndex, int oldVisual, int newVisual)
{
    if (reverting_ || owner_.RelayoutSuppressed()) return;
    if (!owner_.MayMoveSection(logicalIndex, newVisual)) {
        reverting_ = true;
        moveSection(newVisual, oldVisual);
        reverting_ = false;
        return;
    }
    owner_.OnSectionsChanged();
}

void TreeListHeader::OnSectionResized(int logicalIndex, int oldSize, int)
{
    if (reverting_ || owner_.RelayoutSuppressed()) return;
    if (userAction_ && !owner_.MayResizeSection(logicalIndex)) {
        reverting_ = true;
        resizeSection(logicalIndex, oldSize);
        reverting_ = false;
        return;
    }
    if (userAction_) userResized_ = true;
    owner_.OnSectionsChanged();
}
