#pragma once

#include "classstore/transferpayload.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class CDragDropHandler;
class QDropEvent;
class QMimeData;

// The drop target of a control, and the start of drags from it. It watches
// the registered widget's drag events (for an item view, its viewport): data
// in the private format goes to the handler once decoded and accepted by its
// CanDrop; a file list is accepted, and dropping it does nothing; anything
// else is refused. A drag enters whenever its data is of a kind the target
// takes, so that the handler judges every point the drag moves over.
class CDragDropManager final : public QObject {
public:
    explicit CDragDropManager(QObject* parent = nullptr);

    // The widget accepts drops from now on, served by handler in format.
    void Register(QWidget* widget, CDragDropHandler* handler, const QString& format = kTransferMimeType);
    // The picture that follows the pointer while dragging; none by default.
    void SetDragImage(const QPixmap& image) { dragImage_ = image; }
    // Drags the handler's payload from the widget; returns when the drag ends.
    // The drop may only carry one of the allowed effects.
    void BeginDrag(Qt::DropActions allowed);

    // The effect of a drop under the keys held: none moves, Ctrl copies,
    // Ctrl+Shift links; a move that the source does not allow becomes a copy,
    // any other effect it does not allow refuses the drop (IgnoreAction).
    static Qt::DropAction ProposedEffect(Qt::KeyboardModifiers keys, Qt::DropActions allowed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The data is of a kind that some point of the target may take: a
    // payload of this run in the private format, or a file list.
    bool Takes(const QMimeData* data) const;
    // The effect of the data at the event's point; IgnoreAction refuses it.
    Qt::DropAction EffectOver(const QDropEvent& event) const;
    void Enter(QDropEvent& event) const;
    void Over(QDropEvent& event) const;
    void Drop(QDropEvent& event) const;

    QPointer<QWidget> widget_;
    CDragDropHandler* handler_ = nullptr;
    QString format_ = kTransferMimeType;
    QPixmap dragImage_;
};
