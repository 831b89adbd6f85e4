/*
 * Watches for a plain F1 and finds its topic by two nested walks: outwards through the widget's
 * parents and, at each of them, up through its base classes. The first hit wins, so a topic of a
 * near widget's base class comes before one of its parent's own class. The filter then hands the
 * topic, or the contents, to the callback it was built with.
 */
#include "app/frame/contexthelp.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QWidget>

#include <utility>

namespace {

std::optional<HelpTopic> TopicOfClassOrBase(const QMetaObject* type)
{
    for (; type != nullptr; type = type->superClass()) {
        if (const std::optional<HelpTopic> topic = HelpTopicOfClass(type->className())) return topic;
    }
    return std::nullopt;
}

bool IsHelpKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier;
}

} // namespace

std::optional<HelpTopic> ContextHelpTopic(const QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (const std::optional<HelpTopic> topic = TopicOfClassOrBase(widget->metaObject())) return topic;
    }
    return std::nullopt;
}

ContextHelpKey::ContextHelpKey(OpenTopic open, QObject* parent) : QObject(parent), open_(std::move(open)) {}

bool ContextHelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsHelpKey(event) || !watched->isWidgetType()) return false;
    // Claimed here, F1 reaches the window as a key instead of as the main
    // window's shortcut, which would open the contents.
    event->accept();
    // One press can arrive as a ShortcutOverride and then as a KeyPress; opening on the second
    // alone keeps the topic from opening twice.
    if (event->type() == QEvent::KeyPress) {
        auto* widget = static_cast<QWidget*>(watched);
        open_(ContextHelpTopic(widget).value_or(kContentsTopic), widget->window());
    }
    return true;
}
