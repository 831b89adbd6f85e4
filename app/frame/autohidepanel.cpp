/*
 * Builds the frame in which an unpinned pane slides: the outer widget clips, the inner body holds
 * the title bar and the content at full size.
 */
#include "app/frame/autohidepanel.h"

#include "app/frame/panetitlebar.h"

#include <QFrame>
#include <QVBoxLayout>

AutoHidePanel::AutoHidePanel(const QString& caption, QWidget* parent) : QWidget(parent)
{
    setObjectName(caption + QStringLiteral("AutoHidePanel"));
    body_ = new QFrame(this);
    body_->setFrameShape(QFrame::StyledPanel);
    body_->setFrameShadow(QFrame::Raised);
    body_->setAutoFillBackground(true);
    layout_ = new QVBoxLayout(body_);
    layout_->setContentsMargins(1, 1, 1, 1);
    layout_->setSpacing(0);
    title_ = new PaneTitleBar(caption, body_);
    title_->SetPinned(false);
    // An unpinned pane is pinned before it floats.
    title_->SetFloatShown(false);
    layout_->addWidget(title_);
    hide();
}

void AutoHidePanel::SetContent(QWidget* content)
{
    content_ = content;
    if (content_ == nullptr) return;
    layout_->addWidget(content_, 1);
    content_->show();
}

QWidget* AutoHidePanel::TakeContent()
{
    // Only the layout lets go here; the widget stays a child of the body until the caller gives it
    // a new parent.
    QWidget* content = content_;
    content_ = nullptr;
    if (content != nullptr) layout_->removeWidget(content);
    return content;
}

void AutoHidePanel::Place(const QRect& rect, PaneEdge edge, int fullExtent)
{
    setGeometry(rect);
    QRect body(0, 0, rect.width(), rect.height());
    switch (edge) {
    // The body overhangs on the side of the edge and the panel clips it. At the left with 50 of
    // 200 pixels in, its left goes to -150 and its rightmost 50 pixels show.
    case PaneEdge::Left: body.setLeft(rect.width() - fullExtent); break;
    case PaneEdge::Top: body.setTop(rect.height() - fullExtent); break;
    case PaneEdge::Right: body.setWidth(fullExtent); break;
    case PaneEdge::Bottom: body.setHeight(fullExtent); break;
    }
    body_->setGeometry(body);
}

void AutoHidePanel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit pointerLeft();
}
