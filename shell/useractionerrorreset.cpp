/*
 * Clears the thread's error info when user input arrives, before the event goes on to its target,
 * so errors that its handling sets are kept.
 */
#include "shell/useractionerrorreset.h"

#include "platform/errorinfo.h"

bool IsUserActionEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::TouchBegin: return true;
    default: return false;
    }
}

bool UserActionErrorReset::eventFilter(QObject* watched, QEvent* event)
{
    if (IsUserActionEvent(event->type())) vx::com::SetErrorInfo(nullptr);
    // The base filter returns false, so the input is observed here and not consumed.
    return QObject::eventFilter(watched, event);
}
