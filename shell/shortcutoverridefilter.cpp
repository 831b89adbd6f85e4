/*
 * Watches a control's events and claims the ShortcutOverride of keys that a test function picks;
 * the install functions supply the tests for a log and a tree.
 */
#include "shell/shortcutoverridefilter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

ShortcutOverrideFilter::ShortcutOverrideFilter(QWidget& control, KeyTest takesKey)
    : QObject(&control), takesKey_(std::move(takesKey))
{
    control.installEventFilter(this);
}

ShortcutOverrideFilter* ShortcutOverrideFilter::InstallForLog(QWidget& log)
{
    return new ShortcutOverrideFilter(log, &ShortcutOverrideFilter::IsCtrlKey);
}

ShortcutOverrideFilter* ShortcutOverrideFilter::InstallForTree(QWidget& tree)
{
    return new ShortcutOverrideFilter(tree, &ShortcutOverrideFilter::IsDeleteOrEscape);
}

bool ShortcutOverrideFilter::IsCtrlKey(const QKeyEvent& key)
{
    // Pressing Ctrl by itself does not count.
    return key.modifiers().testFlag(Qt::ControlModifier) && key.key() != Qt::Key_Control;
}

bool ShortcutOverrideFilter::IsDeleteOrEscape(const QKeyEvent& key)
{
    // The keypad flag is masked out, so the keypad's Delete counts as well, while Shift+Delete
    // does not.
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (key.key() == Qt::Key_Delete || key.key() == Qt::Key_Escape);
}

bool ShortcutOverrideFilter::eventFilter(QObject* watched, QEvent* event)
{
    // The type check comes first because the cast is valid only for a key event.
    if (event->type() == QEvent::ShortcutOverride && takesKey_(static_cast<const QKeyEvent&>(*event))) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
