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
    case QEvent::DragEnter:
    case QEvent::DragMove: Over(*static_cast<QDropEvent*>(event)); return true;
    case QEvent::DragLeave:
        if (handler_ != nullptr) handler_->DragLeave();
        return true;
    case QEvent::Drop: Drop(*static_cast<QDropEvent*>(event)); return true;
    default: return false;
    }
}

Qt::DropAction CDragDropManager::EffectOver(const QDropEvent& event) const
{
    const QMimeData* data = event.mimeData();
    if (data == nullptr) return Qt::IgnoreAction;
    const bool privateFormat = data->hasFormat(format_);
    if (!privateFormat && !data->hasFormat(kFileListFormat)) return Qt::IgnoreAction;
    if (privateFormat && handler_ != nullptr) {
        const std::optional<TransferPayload> payload = DecodeFromMime(event.mimeData(), format_);
        if (!payload || !handler_->CanDrop(event.position().toPoint(), *payload)) return Qt::IgnoreAction;
    }
    return ProposedEffect(event.modifiers(), event.possibleActions());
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
