#pragma once

#include <QEvent>
#include <QObject>

// Whether the event is the user's own input, with which a command or a
// dialog's action begins: a key, a mouse button, a wheel turn, a context menu
// or a drop. Movements and what the window system sends by itself are not.
bool IsUserActionEvent(QEvent::Type type);

// Installed on the application, it empties the thread's error info at each of
// the user's inputs, so that an error box shows the errors of the action it
// reports and nothing a failure before it left on the thread (an open that
// failed or loaded only in part does leave its error there). It must be the
// filter installed last, so that it sees a key before a filter that takes it.
class UserActionErrorReset final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
