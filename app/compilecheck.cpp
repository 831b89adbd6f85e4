/*
 * Runs the store's check and turns each report entry into a log line; the error count alone
 * decides whether the compile may go on.
 */
#include "app/compilecheck.h"

#include "app/mainframe.h"
#include "app/reportlinetext.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/vxbxrmodule.h"

#include <QPointer>

namespace {

LogSeverity LogSeverityOf(ReportSeverity severity)
{
    return severity >= ReportSeverity::Error ? LogSeverity::Warning : LogSeverity::Progress;
}

} // namespace

bool CheckStoreBeforeCompile(CVXClassStore& store, bool showWarnings)
{
    CReportInfo report;
    store.RunCheck(report, showWarnings, nullptr, false);
    CVXBXRModule& module = CVXBXRModule::Instance();
    for (const CReportEntry& entry : report.GetEntries()) {
        module.LogText(LogSeverityOf(entry.severity), ReportLineText(entry));
    }
    return report.GetErrorCount() == 0;
}

std::function<bool(CVXClassStore& store)> MainFrameCompileCheck(CMainFrame& frame)
{
    // The function may outlive the window: QPointer turns null when the frame is destroyed, and
    // the check then goes to the log without warnings.
    return [window = QPointer<CMainFrame>(&frame)](CVXClassStore& store) {
        return !window.isNull() ? window->CheckBeforeCompile() : CheckStoreBeforeCompile(store, false);
    };
}
