/*
 * Keeps the menu bar buttons, the frames' title bars and the caption in step with the maximised
 * frame in front. Activation and the filtered events merely request a refresh, and Refresh later
 * works everything out anew from the area. The buttons act on the frame that the last Refresh
 * stored.
 */
#include "app/frame/maximisedframecontrols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

namespace {

// A frame shows its title bar unless it is the maximised one in front.
void ShowTitleBar(QMdiSubWindow& frame, bool shown)
{
    // The hint is the reverse of shown, so unequal values mean the frame is already right. Without
    // this return each refresh would hide and show the frame again, and those events would request
    // the next refresh.
    if (frame.windowFlags().testFlag(Qt::FramelessWindowHint) != shown) return;
    frame.setWindowFlag(Qt::FramelessWindowHint, !shown);
    // A changed flag hides a widget.
    frame.show();
}

bool ConcernsFrontFrame(QEvent::Type type)
{
    switch (type) {
    case QEvent::WindowStateChange:
    case QEvent::WindowTitleChange:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close: return true;
    default: return false;
    }
}

} // namespace

// Frames get their event filter as they are added to the viewport, so this object should exist
// before the first one is.
MaximisedFrameControls::MaximisedFrameControls(QMdiArea& area, QMenuBar& bar, QObject* parent)
    : QObject(parent), area_(&area), viewport_(area.viewport())
{
    buttons_ = new QWidget(&bar);
    buttons_->setObjectName(QStringLiteral("maximisedFrameButtons"));
    auto* layout = new QHBoxLayout(buttons_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    connect(AddButton("minimiseFrame", QStringLiteral("Minimize"), QStyle::SP_TitleBarMinButton),
            &QToolButton::clicked, this, [this] {
                // The guarded pointer turns null if the frame is destroyed before the next
                // refresh, so each button tests it.
                if (frame_ != nullptr) frame_->showMinimized();
            });
    connect(AddButton("restoreFrame", QStringLiteral("Restore"), QStyle::SP_TitleBarNormalButton),
            &QToolButton::clicked, this, [this] {
                if (frame_ != nullptr) frame_->showNormal();
            });
    connect(AddButton("closeFrame", QStringLiteral("Close"), QStyle::SP_TitleBarCloseButton), &QToolButton::clicked,
            this, [this] {
                if (frame_ != nullptr) frame_->close();
            });
    buttons_->hide();
    bar.setCornerWidget(buttons_, Qt::TopRightCorner);
    connect(&area, &QMdiArea::subWindowActivated, this, &MaximisedFrameControls::RequestRefresh);
    // Frames come into the area as children of its viewport.
    area.viewport()->installEventFilter(this);
}

// Needs buttons_ to have its layout already; the buttons stand in the order of the calls.
QToolButton* MaximisedFrameControls::AddButton(const char* name, const QString& tip, int icon)
{
    auto* button = new QToolButton(buttons_);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setIcon(buttons_->style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)));
    buttons_->layout()->addWidget(button);
    return button;
}

bool MaximisedFrameControls::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport_) {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child())) {
                frame->installEventFilter(this);
                RequestRefresh();
            }
        }
    } else if (ConcernsFrontFrame(event->type())) {
        RequestRefresh();
    }
    // The base class returns false, so watched events still reach their receivers.
    return QObject::eventFilter(watched, event);
}

void MaximisedFrameControls::RequestRefresh()
{
    // A burst of events leads to one queued Refresh.
    if (refreshPending_) return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(this, &MaximisedFrameControls::Refresh, Qt::QueuedConnection);
}

void MaximisedFrameControls::Refresh()
{
    // Cleared first, so that events caused by the changes below can queue another pass.
    refreshPending_ = false;
    if (area_ == nullptr) return;
    QMdiSubWindow* front = area_->currentSubWindow();
    if (front != nullptr && (!front->isMaximized() || front->isHidden())) front = nullptr;
    for (QMdiSubWindow* frame : area_->subWindowList()) {
        // Hidden frames are left out because ShowTitleBar ends in show(), which would bring them
        // back.
        if (!frame->isHidden()) ShowTitleBar(*frame, frame != front);
    }
    frame_ = front;
    buttons_->setVisible(front != nullptr);
    const QString caption = front != nullptr ? front->windowTitle() : QString();
    // The signal depends on the text alone: another frame with the same caption replaces frame_
    // without one. frame_ and the buttons are set by now, so slots see the new state.
    if (caption == caption_) return;
    caption_ = caption;
    emit captionChanged();
}
