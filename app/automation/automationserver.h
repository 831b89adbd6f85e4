#pragma once

#include "app/automation/protocoldescriptors.h"
#include "app/automation/protocollinesplitter.h"

#include <QObject>
#include <QSocketNotifier>

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

class AutomationSession;

// Serves one automation client on the protocol's descriptors, on the
// user-interface thread: lines are read as they arrive and queued, and served
// one at a time in order, each from the event loop itself, never from a
// nested loop that a request or a modal dialog runs; every reply is written
// as one line at once. The end of the input, or a reply the client can no
// longer take, releases whatever the client holds.
class CAutomationServer : public QObject {
    Q_OBJECT

public:
    // Owns the descriptors from now on. A request line longer than maxLineBytes
    // gets one failure reply naming the limit, and serving goes on.
    CAutomationServer(AutomationSession& session, ProtocolDescriptors descriptors, QObject* parent = nullptr,
                      std::size_t maxLineBytes = kMaxRequestLineBytes);
    ~CAutomationServer() override;
    CAutomationServer(const CAutomationServer&) = delete;
    CAutomationServer& operator=(const CAutomationServer&) = delete;

    // Writes the ready line and starts reading.
    void Start();
    // Stops reading and serves nothing more; the client's handles are released.
    void Stop();

    bool InputEnded() const { return inputEnded_; }

signals:
    // After each reply is written.
    void requestServed();
    // Once, when the input has ended and the client's handles are released.
    void inputEnded();

private:
    void OnReadable();
    void ScheduleServe(int delayMs = 0);
    void ServeNext();
    bool WriteLine(std::string_view line);
    void CloseInput();
    void EndInput();

    AutomationSession& session_;
    ProtocolDescriptors descriptors_;
    int inputFlags_ = -1;
    QSocketNotifier notifier_;
    ProtocolLineSplitter splitter_;
    std::deque<ProtocolLine> queue_;
    bool started_ = false;
    bool scheduled_ = false;
    bool serving_ = false;
    bool inputClosed_ = false;  // nothing more to read; the queue may still hold lines
    bool inputEnded_ = false;   // the client is gone: nothing more is served
};
