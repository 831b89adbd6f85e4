/*
 * Fills the Output pane's report and usage lists for a single item, for one library or for the
 * whole store. A run in the pane clears the list, lets the check or search write into the object
 * the pane hands out, sets a title and only then fills the list from that object.
 * CheckBeforeCompile also turns the error count into the answer a compile waits for.
 */
#include "app/frame/mainframe.h"

#include "shell/storecompilecheck.h"
#include "shell/ioutputpane.h"
#include "shell/librarydocument.h"
#include "shell/itemoperations.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/usageinfo.h"
#include "globalinclude/waitcursor.h"
#include "objectmodel/omvxclasslibrary.h"

#include <QDockWidget>

void CMainFrame::CheckConstruct(std::int32_t kind, ItemPtr item)
{
    if (output_ == nullptr) return;
    CWaitCursor wait;
    output_->ClearReportList();
    CReportInfo& report = output_->GetReportInfo();
    const bool warnings = ShowWarnings();
    if (kind == ItemLibrary) {
        COMVXClassLibrary* const* library = std::get_if<COMVXClassLibrary*>(&item);
        CVXClassStore* store = GetActiveStore();
        // The report list is already cleared here, so an item that holds no library, or a missing
        // store, leaves without a title or a new fill.
        if (library == nullptr || *library == nullptr || store == nullptr) return;
        store->RunCheck(report, warnings, *library, false);
        report.SetTitle((*library)->Name.view());
        output_->FillReportList();
        return;
    }
    const std::wstring name = ItemNameOf(item);
    CheckItem(kind, item, report, warnings);
    // Both counts are read while the arguments are built, before this entry goes in, so the
    // summary does not count itself.
    report.AddReportText(CLocationObject{}, name, ReportSeverity::Information, L"",
                         CheckSummaryText(report.GetErrorCount(), report.GetCount(), warnings), kind);
    report.SetTitle(name);
    output_->FillReportList();
}

bool CMainFrame::CheckBeforeCompile()
{
    CVXClassStore* store = GetActiveStore();
    // With no store there is nothing to check, and that does not hold up the caller.
    if (store == nullptr) return true;
    // A window without an Output pane (the automation server's) still tells
    // why a compile stopped, in the log.
    if (output_ == nullptr) return CheckStoreBeforeCompile(*store, ShowWarnings());
    output_->ClearReportList();
    if (outputDock_->isHidden()) ShowOutputPane();
    CReportInfo& report = output_->GetReportInfo();
    {
        CWaitCursor wait;
        store->RunCheck(report, ShowWarnings(), nullptr, false);
        report.SetTitle(L"the Library");
        output_->FillReportList();
    }
    // Only the error count decides: with 0 errors the answer is true, however many other entries
    // the report holds.
    return report.GetErrorCount() <= 0;
}

void CMainFrame::OnCheckLibrary()
{
    // The answer matters to a compile only.
    (void)CheckBeforeCompile();
}

void CMainFrame::ShowUsage(std::int32_t kind, ItemPtr item)
{
    if (output_ == nullptr) return;
    CWaitCursor wait;
    output_->ClearUsageList();
    CUsageInfo& usages = output_->GetUsageInfo();
    const std::wstring name = ItemNameOf(item);
    FindItemUsages(kind, item, usages);
    usages.AddUsage(CLocationObject{}, L"", UsageSummaryText(usages.GetCount()), kind);
    usages.SetTitle(name);
    output_->FillUsageList();
}
