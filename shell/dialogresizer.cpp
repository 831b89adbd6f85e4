#include "shell/dialogresizer.h"

#include "shell/controlid.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

ResizerRect ToResizerRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

ResizerSize SizeOf(const QRect& rect)
{
    return {rect.width(), rect.height()};
}

} // namespace

void CDialogResizer::Attach(QWidget* dialog)
{
    if (dialog == nullptr) return;
    if (dialog_ != nullptr) dialog_->removeEventFilter(this);
    dialog_ = dialog;
    // The factors come from the window's outer size, frame included, as the
    // dialogs were designed; without a window manager it equals size().
    initial_ = dialog->frameGeometry();
    children_.clear();
    for (QWidget* child : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        children_.push_back({child, ToResizerRect(child->geometry()), 0, 0});
    }
    dialog->installEventFilter(this);
}

bool CDialogResizer::SetAnchor(int controlId, std::uint32_t horizontal, std::uint32_t vertical)
{
    const auto entry = std::find_if(children_.begin(), children_.end(), [controlId](const Child& child) {
        return child.widget != nullptr && ControlId(*child.widget) == controlId;
    });
    if (entry == children_.end()) return false;
    entry->horizontal = horizontal;
    entry->vertical = vertical;
    return true;
}

void CDialogResizer::Resize()
{
    if (dialog_ == nullptr) return;
    const QRect current = dialog_->frameGeometry();
    // A dialog registered before it had a place on the screen takes the
    // first size it is laid out at as its designed one.
    if (initial_.y() + initial_.height() < 0) initial_ = current;
    for (const Child& child : children_) {
        if (child.widget == nullptr) continue;
        const ResizerRect placed = ResizerLayout::Compute(child.registered, child.horizontal, child.vertical,
                                                          SizeOf(initial_), SizeOf(current));
        child.widget->setGeometry(placed.left, placed.top, std::max(0, placed.right - placed.left),
                                  std::max(0, placed.bottom - placed.top));
        child.widget->update();
    }
}

bool CDialogResizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dialog_ && event->type() == QEvent::Resize) Resize();
    return QObject::eventFilter(watched, event);
}
