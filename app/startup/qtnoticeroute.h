#pragma once

#include <QtGlobal>

// Where no user sees a window (the batch compile, an automation server on the
// offscreen or minimal platform), Qt's debug, info and warning messages are
// notices about the platform, not errors of the run, and a client that reads
// stderr would take them for errors. For the route's lifetime they go to the
// debug output; Qt's critical and fatal messages still go where they went
// before. Our own errors never pass through Qt's messages.
class CQtNoticeRoute {
public:
    CQtNoticeRoute();
    ~CQtNoticeRoute();
    CQtNoticeRoute(const CQtNoticeRoute&) = delete;
    CQtNoticeRoute& operator=(const CQtNoticeRoute&) = delete;

private:
    QtMessageHandler previous_;
};
