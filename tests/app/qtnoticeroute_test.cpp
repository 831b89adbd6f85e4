/*
 * Checks that a route, while it lives, sends Qt's debug, info and warning messages to the module's
 * debug output and hands critical ones to the handler that was installed before it. A recording
 * handler stands at the bottom and a capture collects the debug output; the routes are made after
 * both, and their scopes decide who gets a message.
 */
#include "app/startup/qtnoticeroute.h"

#include "globalinclude/capturingsinks.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Passed = std::vector<std::pair<QtMsgType, QString>>;

// Global because a Qt message handler is a plain function pointer and can capture no state; the
// RecordingHandler constructor empties it for the next test.
Passed passed;

void Record(QtMsgType type, const QMessageLogContext&, const QString& message) { passed.emplace_back(type, message); }

// Stands for the handler a route finds installed: Qt's own, which writes to stderr.
class RecordingHandler {
public:
    RecordingHandler() : previous_(qInstallMessageHandler(&Record)) { passed.clear(); }
    ~RecordingHandler() { qInstallMessageHandler(previous_); }
    RecordingHandler(const RecordingHandler&) = delete;
    RecordingHandler& operator=(const RecordingHandler&) = delete;

private:
    QtMessageHandler previous_;
};

TEST(QtNoticeRoute, NoticesGoToTheDebugOutputAndCriticalMessagesPassOn)
{
    // Must be installed before the route, which passes critical messages to the handler it finds.
    const RecordingHandler handler;
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
    {
        const CQtNoticeRoute route;
        qDebug("a debug line");
        qInfo("an info line");
        qWarning("This plugin does not support raise()");
        qCritical("a critical line");
    }
    qWarning("a warning after the route");
    EXPECT_EQ(capture.debug.lines, (std::vector<std::wstring>{L"Qt: a debug line\n", L"Qt: an info line\n",
                                                              L"Qt: This plugin does not support raise()\n"}));
    EXPECT_TRUE(capture.pane.lines.empty());
    EXPECT_EQ(passed, (Passed{{QtCriticalMsg, "a critical line"}, {QtWarningMsg, "a warning after the route"}}));
}

TEST(QtNoticeRoute, ARouteInsideAnotherPassesCriticalMessagesOnOnce)
{
    const RecordingHandler handler;
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
    const CQtNoticeRoute outer;
    {
        const CQtNoticeRoute inner;
        qCritical("inside both");
    }
    // With the inner route gone the outer one is in force again, so this line is captured once.
    qWarning("inside the outer");
    EXPECT_EQ(passed, (Passed{{QtCriticalMsg, "inside both"}}));
    EXPECT_EQ(capture.debug.lines, std::vector<std::wstring>{L"Qt: inside the outer\n"});
}

} // namespace
