#include "app/startup/qtnoticeroute.h"

#include "shell/qstringwide.h"
#include "globalinclude/vxbxrmodule.h"

#include <QString>

#include <atomic>

namespace {

// Qt takes a plain function, so the handler it replaced is kept here.
std::atomic<QtMessageHandler> passedOn{nullptr};

void RouteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        passedOn.load()(type, context, message);
        return;
    }
    CVXBXRModule::Instance().WriteDebugOutput(L"Qt: " + ToWide(qFormatLogMessage(type, context, message)) + L"\n");
}

} // namespace

CQtNoticeRoute::CQtNoticeRoute() : previous_(qInstallMessageHandler(&RouteMessage))
{
    // A route inside another passes on what the outer one replaced.
    if (previous_ != &RouteMessage) passedOn = previous_;
}

CQtNoticeRoute::~CQtNoticeRoute()
{
    qInstallMessageHandler(previous_);
}
