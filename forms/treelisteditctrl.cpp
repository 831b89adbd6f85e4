#include "forms/treelisteditctrl.h"

#include "forms/inplacekeyfilter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRect>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

enum class EditKey { Enter, Escape, Copy, Paste, Cut, Undo, Dropped, Character, Other };

// A key with Ctrl held: the four clipboard and undo keys act on the box, the
// ones that would type a control character do nothing, the rest (word-wise
// caret moves) take the box's own path.
EditKey KindOfCtrlKey(int key)
{
    switch (key) {
    case Qt::Key_C: return EditKey::Copy;
    case Qt::Key_V: return EditKey::Paste;
    case Qt::Key_X: return EditKey::Cut;
    case Qt::Key_Z: return EditKey::Undo;
    case Qt::Key_Backspace: return EditKey::Dropped;
    default: return (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) ? EditKey::Dropped : EditKey::Other;
    }
}

bool IsControlCharacter(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

EditKey KindOfKey(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Escape) return EditKey::Escape;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return EditKey::Enter;
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier)) return KindOfCtrlKey(key);
    if (key == Qt::Key_Backspace || event.text().isEmpty()) return EditKey::Other;
    return IsControlCharacter(event.text().front()) ? EditKey::Dropped : EditKey::Character;
}

} // namespace

CTreeListEditCtrl::CTreeListEditCtrl(QWidget& list, QWidget& host, const QRect& cellRect,
                                     const std::wstring& initialText, InPlaceEditEnd onEnd)
    : QLineEdit(&host), list_(list), initialText_(initialText), onEnd_(std::move(onEnd))
{
    setObjectName(QStringLiteral("inplaceEditor"));
    setFont(list.font());
    setGeometry(cellRect);
    setText(QString::fromStdWString(initialText));
    CInPlaceKeyFilter::Install(*this);
    show();
    setFocus(Qt::OtherFocusReason);
    deselect();
    setCursorPosition(0);
}

void CTreeListEditCtrl::keyPressEvent(QKeyEvent* event)
{
    switch (KindOfKey(*event)) {
    case EditKey::Escape:
        cancelled_ = true;
        ReturnFocus();
        break;
    case EditKey::Enter: ReturnFocus(); break;
    case EditKey::Copy: copy(); break;
    case EditKey::Paste: paste(); break;
    case EditKey::Cut: cut(); break;
    case EditKey::Undo: undo(); break;
    case EditKey::Dropped: break;
    case EditKey::Character: Insert(event); break;
    case EditKey::Other: QLineEdit::keyPressEvent(event); break;
    }
    // No key goes on to the list: Up would move its current cell and F2
    // would open another editor under this one.
    event->accept();
}

void CTreeListEditCtrl::Insert(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    WidenToText();
}

void CTreeListEditCtrl::WidenToText()
{
    const int wanted = fontMetrics().horizontalAdvance(text()) + 5;
    const int room = parentWidget()->width() - x();
    const int widened = std::min(wanted, room);
    if (widened > width()) resize(widened, height());
}

// The focus leaving ends the edit; when the list cannot take it (its window
// is not the active one), the edit ends all the same.
void CTreeListEditCtrl::ReturnFocus()
{
    list_.setFocus(Qt::OtherFocusReason);
    if (!ended_) End();
}

void CTreeListEditCtrl::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The box's own context menu takes the focus only while it is open.
    if (event->reason() == Qt::PopupFocusReason || ended_) return;
    End();
}

void CTreeListEditCtrl::End()
{
    ended_ = true;
    std::optional<std::wstring> result;
    std::wstring edited = text().toStdWString();
    if (!cancelled_ && edited != initialText_) result = std::move(edited);
    deleteLater();
    onEnd_(std::move(result));
}
