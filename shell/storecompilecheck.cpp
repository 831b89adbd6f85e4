/*
 * Collects the entries of a store check in a local report, copies them in order to the module's
 * log, and reduces the outcome to whether the error count is zero.
 */
#include "shell/storecompilecheck.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/reportlinetext.h"
#include "globalinclude/vxbxrmodule.h"

namespace {

LogSeverity LogSeverityOf(ReportSeverity severity)
{
    // Relies on the order of ReportSeverity: Error and whatever ranks above it log as Warning,
    // lower ones as Progress.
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
