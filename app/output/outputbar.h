#pragma once

#include "shell/ioutputpane.h"
#include "globalinclude/findinfo.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/usageinfo.h"

#include <QWidget>

class CFindListCtrl;
class COutputList;
class CReportListCtrl;
class CResultListCtrl;
class CUsageListCtrl;
class IMainFrameServices;
class IResultsViewOpener;
class QFont;
class QTabWidget;

// The Output pane: tabs "Report", "Usage" and "Find" with the three result
// lists it owns, and "Output" with the log. Producers fill a list and then the
// pane's Fill; the log receives the program's log lines as the pane sink.
//
// Showing the pane is the main window's business (it owns the dock): a fill
// asks IMainFrameServices::ShowOutputPane, so the pane needs no callback of
// its own; without services a fill still fills and brings its tab forward.
class COutputBar final : public QWidget, public IOutputPane {
    // F1 finds the pane's help by its class name.
    Q_OBJECT

public:
    enum Tab { ReportTab = 0, UsageTab = 1, FindTab = 2, OutputTab = 3 };

    explicit COutputBar(QWidget* parent = nullptr);
    ~COutputBar() override;

    // The window behind the lists' double clicks and the fills' showing, and
    // the opener of the lists' results views; either may be null.
    void SetServices(IMainFrameServices* services);
    void SetResultsViewOpener(IResultsViewOpener* opener);

    CReportInfo& GetReportInfo() override { return report_; }
    CUsageInfo& GetUsageInfo() override { return usage_; }
    CFindInfo& GetFindInfo() override { return find_; }

    void FillReportList() override;
    void FillUsageList() override;
    void FillFindList() override;

    void ClearReportList() override;
    void ClearUsageList() override;
    void ClearFindList() override;

    void AppendOutput(std::wstring_view text, bool bringToFront, const QTextCharFormat* format) override;
    void OutputColoredText(std::wstring_view text, bool bringToFront, Rgb colour) override;

    QTabWidget& Tabs() { return *tabs_; }
    CReportListCtrl& ReportList() { return *reportList_; }
    CUsageListCtrl& UsageList() { return *usageList_; }
    CFindListCtrl& FindList() { return *findList_; }
    COutputList& Log() { return *log_; }

    // "Tahoma" 8.5 pt, the pane's font (a sans-serif stands in where it is missing).
    static QFont PaneFont();

private:
    void Fill(CResultListCtrl& list, Tab tab);

    // The lists come before the views that show them, and go after them.
    CReportInfo report_;
    CUsageInfo usage_;
    CFindInfo find_;
    IMainFrameServices* services_ = nullptr;
    QTabWidget* tabs_;
    CReportListCtrl* reportList_;
    CUsageListCtrl* usageList_;
    CFindListCtrl* findList_;
    COutputList* log_;
};
