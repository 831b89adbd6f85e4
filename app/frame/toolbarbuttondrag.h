#pragma once

#include "shell/cmd.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <cstddef>
#include <optional>

class FrameCustomization;
class QDropEvent;
class QMimeData;
class QToolBar;
class QWidget;

// A button on its way to a toolbar: its command, and where it comes from (a
// toolbar's slot), none for the Customize dialog's command list.
struct DraggedButton {
    Cmd id{};
    std::optional<std::size_t> toolbar;
    std::size_t slot = 0;

    friend bool operator==(const DraggedButton&, const DraggedButton&) = default;
};

inline constexpr char kDraggedButtonMimeType[] = "application/x-vxbxr-toolbar-button";

// "<command number> <toolbar> <slot>", "-" for the toolbar and slot of the
// command list.
QByteArray DraggedButtonData(const DraggedButton& button);
// None for data of another shape or a number no command has.
std::optional<DraggedButton> ParseDraggedButton(const QByteArray& data);
std::optional<DraggedButton> DraggedButtonOf(const QMimeData* mime);

// The drags that customise the toolbars: a button dragged with Alt held (or
// any drag while the Customize dialog is open) moves to where it is dropped
// on a toolbar, or goes when dropped anywhere else; a command dragged from the
// Customize dialog's list becomes a button where it is dropped. The changes
// wait for the drag to be over, so that no button goes while it is dragged.
class ToolbarButtonDrag final : public QObject {
    Q_OBJECT

public:
    // The customisation must outlive this.
    explicit ToolbarButtonDrag(FrameCustomization& customization, QObject* parent = nullptr);

    // What a drop of the button at the point (in the toolbar's coordinates)
    // does, once the drag is over.
    void Drop(std::size_t toolbar, const DraggedButton& button, const QPoint& point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchButtons();
    void WatchButton(QObject* child);
    bool OnToolbarEvent(std::size_t toolbar, QEvent& event);
    bool OnButtonEvent(QWidget& button, QEvent& event);
    void StartDrag(std::size_t toolbar, std::size_t slot);

    FrameCustomization& customization_;
    // The button pressed to be dragged, and where.
    QPointer<QWidget> pressed_;
    QPoint pressedAt_;
};
