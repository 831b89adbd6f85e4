/*
 * Claims keys for an in-place editor at the moment Qt asks whether a key press should bypass the
 * shortcuts.
 */
#include "forms/inplacekeyfilter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

CInPlaceKeyFilter::CInPlaceKeyFilter(QWidget& editor) : QObject(&editor)
{
    editor.installEventFilter(this);
}

void CInPlaceKeyFilter::Install(QWidget& editor)
{
    new CInPlaceKeyFilter(editor);
}

bool CInPlaceKeyFilter::IsEditorKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return true;
    // Pressing Ctrl itself may carry the Ctrl modifier, so it is excluded before the default case.
    case Qt::Key_Control:
        return false;
    default:
        return key.modifiers().testFlag(Qt::ControlModifier);
    }
}

bool CInPlaceKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && IsEditorKey(static_cast<const QKeyEvent&>(*event))) {
        // Accepting makes Qt deliver the key as an ordinary key press.
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
