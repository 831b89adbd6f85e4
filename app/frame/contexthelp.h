#pragma once

#include "app/frame/helptopics.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

// The topic of the window a key came to: that of the nearest of the widget
// and its parents whose class, or one of its base classes, has a topic; none
// when none has.
std::optional<HelpTopic> ContextHelpTopic(const QWidget* widget);

// F1 in any of the program's windows (a dialog, an item form, the main
// window's panes) opens the topic of the window it came to, or the contents
// where that has none. Installed on the application, it takes F1 before the
// main window's shortcut, so the key is context help everywhere while the
// Help menu's entry opens the contents.
class ContextHelpKey final : public QObject {
    Q_OBJECT

public:
    // Opens a topic for the window the key came to.
    using OpenTopic = std::function<void(const HelpTopic& topic, QWidget* window)>;
    explicit ContextHelpKey(OpenTopic open, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OpenTopic open_;
};
