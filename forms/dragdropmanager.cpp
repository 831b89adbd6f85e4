#include "forms/dragdropmanager.h"

#include "forms/dragdrophandler.h"
#include "forms/mimepayload.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

namespace {

const QString kFileListFormat = QStringLiteral("text/uri-list");

// The hot spot of the drag image: where the pointer holds it.
constexpr QPoint kDragImageHotSpot(16, 8);

} // namespace

CDragDropManager::CDragDropManager(QObject* parent) : QObject(parent) {}

void CDragDropManager::Register(QWidget* widget, CDragDropHandler* handler, const QString& format)
{
    if (widget_) widget_->removeEventFilter(this);
    widget_ = widget;
    handler_ = handler;
    format_ = format;
    dragImage_ = QPixmap();
    if (widget_) {
        widget_->setAcceptDrops(true);
        widget_->installEventFilter(this);
    }
}

void CDragDropManager::BeginDrag(Qt::DropActions allowed)
{
    if (!widget_) return;
    auto* data = new QMimeData;
    data->setData(format_, handler_ != nullptr ? EncodeForMime(handler_->WriteDragData()) : QByteArray());
    auto* drag = new QDrag(widget_);
    drag->setMimeData(data);
    if (!dragImage_.isNull()) {
        drag->setPixmap(dragImage_);
        drag->setHotSpot(kDragImageHotSpot);
    }
    (void)drag->exec(allowed, Qt::MoveAction);  // a drop did its work in the target; the source removes nothing
}

Qt::DropAction CDragDropManager::ProposedEffect(Qt::KeyboardModifiers keys, Qt::DropActions allowed)
{
    Qt::DropAction effect = Qt::MoveAction;
    if (keys.testFlag(Qt::ControlModifier)) effect = keys.testFlag(Qt::ShiftModifier) ? Qt::LinkAction : Qt::CopyAction;
    if (allowed.testFlag(effect)) return effect;
    if (effect == Qt::MoveAction && allowed.testFlag(Qt::CopyAction)) return Qt::CopyAction;
    return Qt::IgnoreAction;
}

bool CDragDropManager::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_.data()) return false;
    switch (event->type()) {
    case QEvent::DragEnter: Enter(*static_cast<QDropEvent*>(event)); return true;
    case QEvent::DragMove: Over(*static_cast<QDropEvent*>(event)); return true;
    case QEvent::DragLeave:
        if (handler_ != nullptr) handler_->DragLeave();
        return true;
    case QEvent::Drop: Drop(*static_cast<QDropEvent*>(event)); return true;
    default: return false;
    }
}

bool CDragDropManager::Takes(const QMimeData* data) const
{
    if (data == nullptr) return false;
    if (data->hasFormat(format_)) return DecodeFromMime(data, format_).has_value();
    return data->hasFormat(kFileListFormat);
}

Qt::DropAction CDragDropManager::EffectOver(const QDropEvent& event) const
{
    const QMimeData* data = event.mimeData();
    if (data == nullptr) return Qt::IgnoreAction;
    if (data->hasFormat(format_)) {
        const std::optional<TransferPayload> payload = DecodeFromMime(data, format_);
        if (!payload) return Qt::IgnoreAction;
        if (handler_ != nullptr && !handler_->CanDrop(event.position().toPoint(), *payload)) return Qt::IgnoreAction;
    } else if (!data->hasFormat(kFileListFormat)) {
        return Qt::IgnoreAction;
    }
    return ProposedEffect(event.modifiers(), event.possibleActions());
}

// Qt sends the moves and the drop only to a widget that took the drag's
// entry, and asks no more once the entry was refused. So the entry is taken
// for any data that some point of the target may take, wherever and with
// whichever keys it comes in; the handler still sees the point it enters at,
// and each move answers for its own point.
void CDragDropManager::Enter(QDropEvent& event) const
{
    if (!Takes(event.mimeData())) {
        event.ignore();
        return;
    }
    const Qt::DropAction effect = EffectOver(event);
    if (effect != Qt::IgnoreAction) event.setDropAction(effect);
    event.accept();
}

void CDragDropManager::Over(QDropEvent& event) const
{
    const Qt::DropAction effect = EffectOver(event);
    if (effect == Qt::IgnoreAction) {
        event.ignore();
        return;
    }
    event.setDropAction(effect);
    event.accept();
}

void CDragDropManager::Drop(QDropEvent& event) const
{
    const Qt::DropAction effect = EffectOver(event);
    if (effect == Qt::IgnoreAction) {
        event.ignore();
        return;
    }
    event.setDropAction(effect);
    event.accept();
    if (handler_ == nullptr || !event.mimeData()->hasFormat(format_)) return;  // a file list: nothing to do
    if (const std::optional<TransferPayload> payload = DecodeFromMime(event.mimeData(), format_)) {
        handler_->DropData(event.position().toPoint(), *payload, effect);
    }
}
