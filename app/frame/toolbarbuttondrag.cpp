/*
 * Turns mouse and drag events on toolbars and their buttons into changes of the customisation. An
 * event filter notes a press on a button, starts a drag once the mouse has moved far enough, and
 * recognises the dragged button again when it reaches a toolbar. The button travels as a short
 * text in the drag's MIME data, so a command from the Customize dialog's list takes the same path.
 * The changes themselves are posted with zero-delay timers instead of being made inside the event
 * handlers.
 */
#include "app/frame/toolbarbuttondrag.h"

#include "app/frame/commandnumbertext.h"
#include "app/frame/toolbarcustomizer.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <charconv>
#include <string_view>
#include <vector>

namespace {

// The whole text must be a number: "12" gives 12, while an empty text, "-1", "12x" or a number too
// large for the type gives none.
std::optional<std::size_t> DraggedSizeOfText(std::string_view text)
{
    std::size_t value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The range check comes first, as the slot number may come from a drag that started elsewhere. A
// separator in the slot does not match.
bool IsSlotOf(const ToolbarButtons& buttons, std::size_t slot, Cmd id)
{
    return slot < buttons.size() && buttons[slot] == ToolbarSlot{id, false};
}

} // namespace

// Single spaces join exactly three parts, which is the shape ParseDraggedButton demands. Command
// 57 in slot 3 of toolbar 1 gives "57 1 3"; from the command list it gives "57 - -".
QByteArray DraggedButtonData(const DraggedButton& button)
{
    const QByteArray command = QByteArray::number(static_cast<std::int32_t>(button.id));
    if (!button.toolbar) return command + " - -";
    return command + ' ' + QByteArray::number(static_cast<qulonglong>(*button.toolbar)) + ' ' +
           QByteArray::number(static_cast<qulonglong>(button.slot));
}

std::optional<DraggedButton> ParseDraggedButton(const QByteArray& data)
{
    // Splitting keeps empty parts, so a doubled or trailing space makes more than three and the
    // data is refused.
    const QList<QByteArray> parts = data.split(' ');
    if (parts.size() != 3) return std::nullopt;
    const std::optional<Cmd> id = CommandOfNumberText(QString::fromLatin1(parts[0]).toStdWString());
    if (!id) return std::nullopt;
    // Both places must be dashes. A mixed text such as "57 - 3" falls through to the number
    // parsing, which refuses the dash.
    if (parts[1] == "-" && parts[2] == "-") return DraggedButton{*id, std::nullopt, 0};
    const std::optional<std::size_t> toolbar = DraggedSizeOfText(parts[1].toStdString());
    const std::optional<std::size_t> slot = DraggedSizeOfText(parts[2].toStdString());
    if (!toolbar || !slot) return std::nullopt;
    return DraggedButton{*id, *toolbar, *slot};
}

std::optional<DraggedButton> DraggedButtonOf(const QMimeData* mime)
{
    if (mime == nullptr || !mime->hasFormat(QString::fromLatin1(kDraggedButtonMimeType))) return std::nullopt;
    return ParseDraggedButton(mime->data(QString::fromLatin1(kDraggedButtonMimeType)));
}

ToolbarButtonDrag::ToolbarButtonDrag(FrameCustomization& customization, QObject* parent)
    : QObject(parent), customization_(customization)
{
    WatchButtons();
    // A change makes new buttons, or a new toolbar.
    connect(&customization_, &ToolbarCustomization::changed, this, &ToolbarButtonDrag::WatchButtons);
}

// Watching again what is watched already changes nothing.
void ToolbarButtonDrag::WatchButtons()
{
    for (std::size_t toolbar = 0; toolbar < customization_.ToolbarCount(); ++toolbar) {
        QToolBar* bar = customization_.Toolbar(toolbar);
        bar->setAcceptDrops(true);
        bar->installEventFilter(this);
        // A bar's children include objects that are no buttons, such as its layout; WatchButton
        // picks out the tool buttons.
        for (QObject* child : bar->children()) WatchButton(child);
    }
}

void ToolbarButtonDrag::WatchButton(QObject* child)
{
    // The extension button that shows the buttons beyond the edge moves nothing.
    const bool extension = child->objectName() == QStringLiteral("qt_toolbar_ext_button");
    if (qobject_cast<QToolButton*>(child) != nullptr && !extension) child->installEventFilter(this);
}

void ToolbarButtonDrag::Drop(std::size_t toolbar, const DraggedButton& button, const QPoint& point)
{
    // The position and the choice between moving and adding are settled now, while the buttons
    // still stand where the user saw them. The timer's call just applies them.
    const std::size_t position = customization_.DropPosition(toolbar, point);
    // A button that is not where the drag says (dragged from another window
    // of the program) comes as a command.
    const bool moves = button.toolbar && *button.toolbar < customization_.ToolbarCount() &&
                       IsSlotOf(customization_.Buttons(*button.toolbar), button.slot, button.id);
    QPointer<FrameCustomization> customization = &customization_;
    // The call is dropped if this object goes first, and the weak pointer covers the
    // customisation.
    QTimer::singleShot(0, this, [customization, toolbar, button, position, moves] {
        if (customization == nullptr) return;
        if (moves) {
            customization->MoveButton(*button.toolbar, button.slot, toolbar, position);
        } else {
            customization->AddButton(toolbar, button.id, position);
        }
    });
}

bool ToolbarButtonDrag::OnToolbarEvent(std::size_t toolbar, QEvent& event)
{
    switch (event.type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The events for entering and moving derive from QDropEvent, so one cast serves both. A
        // drag of any other kind is left to the toolbar's own handling.
        auto& drag = static_cast<QDropEvent&>(event);
        if (!DraggedButtonOf(drag.mimeData())) return false;
        drag.acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto& drop = static_cast<QDropEvent&>(event);
        const std::optional<DraggedButton> button = DraggedButtonOf(drop.mimeData());
        if (!button) return false;
        Drop(toolbar, *button, drop.position().toPoint());
        // An accepted drop makes the drag's exec return something other than IgnoreAction, which
        // keeps StartDrag from removing the button that was just moved.
        drop.acceptProposedAction();
        return true;
    }
    default: return false;
    }
}

// A press arms the drag, a long enough move starts it, and a release before that disarms it.
// Events that belong to this sequence return true and so do not reach the button.
bool ToolbarButtonDrag::OnButtonEvent(QWidget& button, QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = static_cast<QMouseEvent&>(event);
        const bool moving = press.modifiers().testFlag(Qt::AltModifier) || customization_.IsCustomizing();
        if (press.button() != Qt::LeftButton || !moving) return false;
        pressed_ = &button;
        pressedAt_ = press.position().toPoint();
        event.accept();
        // Swallowing the press keeps the button from going down and running its command when
        // released.
        return true;
    }
    case QEvent::MouseMove: {
        if (pressed_ != &button) return false;
        const auto& move = static_cast<QMouseEvent&>(event);
        if ((move.position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
            return true;
        }
        // Disarmed before the drag starts, because exec runs an event loop of its own and the
        // button may not see the release. A press left armed could start a second drag.
        pressed_ = nullptr;
        const auto* bar = qobject_cast<const QToolBar*>(button.parentWidget());
        const std::optional<std::size_t> toolbar = customization_.ToolbarIndex(bar);
        // A button that stands for no slot of its bar gives none here, and no drag starts.
        const std::optional<std::size_t> slot = toolbar ? customization_.SlotOfButton(*toolbar, &button)
                                                        : std::nullopt;
        event.accept();
        if (slot) StartDrag(*toolbar, *slot);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (pressed_ != &button) return false;
        pressed_ = nullptr;
        event.accept();
        return true;
    default: return false;
    }
}

// The drag's source is the toolbar, which outlives the buttons it rebuilds.
void ToolbarButtonDrag::StartDrag(std::size_t toolbar, std::size_t slot)
{
    const ToolbarButtons buttons = customization_.Buttons(toolbar);
    // Separators cannot be dragged, and the range check covers a slot that no longer exists.
    if (slot >= buttons.size() || buttons[slot].separator) return;
    const DraggedButton dragged{buttons[slot].id, toolbar, slot};
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kDraggedButtonMimeType), DraggedButtonData(dragged));
    QToolBar* bar = customization_.Toolbar(toolbar);
    auto* drag = new QDrag(bar);
    drag->setMimeData(mime);
    if (QWidget* button = bar->widgetForAction(customization_.CommandAction(dragged.id))) {
        drag->setPixmap(button->grab());
    }
    const Qt::DropAction done = drag->exec(Qt::MoveAction);
    drag->deleteLater();
    if (done != Qt::IgnoreAction) return;
    // Dropped off every toolbar: the button goes.
    QPointer<FrameCustomization> customization = &customization_;
    QTimer::singleShot(0, this, [customization, toolbar, slot] {
        if (customization != nullptr) customization->RemoveButton(toolbar, slot);
    });
}

bool ToolbarButtonDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* bar = qobject_cast<QToolBar*>(watched)) {
        // Looked up for each event, since deleting a toolbar shifts the indexes after it. A bar
        // the customisation does not know gets its normal handling.
        if (const std::optional<std::size_t> toolbar = customization_.ToolbarIndex(bar)) {
            if (OnToolbarEvent(*toolbar, *event)) return true;
        }
    } else if (auto* button = qobject_cast<QToolButton*>(watched)) {
        if (OnButtonEvent(*button, *event)) return true;
    }
    return QObject::eventFilter(watched, event);
}
