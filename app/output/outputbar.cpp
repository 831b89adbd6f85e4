/*
 * Builds the four tabs and routes the producers' calls to them. A producer fills one of the pane's
 * lists through its getter, then calls the matching fill, which shows the pane, rebuilds the rows
 * and selects the tab. Clearing drops both rows and entries. Log text bypasses the lists and goes
 * straight to the log control.
 */
#include "app/output/outputbar.h"

#include "shell/imainframeservices.h"
#include "app/output/outputlist.h"
#include "app/output/resultlistctrl.h"

#include <QFont>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QVBoxLayout>

// The list controls keep references to the info members, which are declared earlier and so already
// exist here. The controls start without a parent; adding them as tabs gives them one.
COutputBar::COutputBar(QWidget* parent)
    : QWidget(parent),
      tabs_(new QTabWidget(this)),
      reportList_(new CReportListCtrl(report_)),
      usageList_(new CUsageListCtrl(usage_)),
      findList_(new CFindListCtrl(find_)),
      log_(new COutputList)
{
    setObjectName(QStringLiteral("OutputBar"));
    tabs_->setTabPosition(QTabWidget::South);
    tabs_->setDocumentMode(true);
    // The order of these calls must match the Tab enum, because its values are used directly as
    // tab indexes: FindTab is 2, so Find must be added third.
    tabs_->addTab(reportList_, QStringLiteral("Report"));
    tabs_->addTab(usageList_, QStringLiteral("Usage"));
    tabs_->addTab(findList_, QStringLiteral("Find"));
    tabs_->addTab(log_, QStringLiteral("Output"));
    const QFont font = PaneFont();
    for (QWidget* control : {static_cast<QWidget*>(reportList_), static_cast<QWidget*>(usageList_),
                             static_cast<QWidget*>(findList_), static_cast<QWidget*>(log_)}) {
        control->setFont(font);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
}

COutputBar::~COutputBar()
{
    // The views read the lists: they go first.
    delete tabs_;
}

QFont COutputBar::PaneFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.5);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void COutputBar::SetServices(IMainFrameServices* services)
{
    // The log gets no services, as it opens no items.
    services_ = services;
    reportList_->SetServices(services);
    usageList_->SetServices(services);
    findList_->SetServices(services);
}

void COutputBar::SetResultsViewOpener(IResultsViewOpener* opener)
{
    reportList_->SetResultsViewOpener(opener);
    usageList_->SetResultsViewOpener(opener);
    findList_->SetResultsViewOpener(opener);
}

void COutputBar::Fill(CResultListCtrl& list, Tab tab)
{
    // The pane is shown before the rows are built, and the tab is selected last, so the filled
    // list ends up in front whichever tab was open.
    if (services_ != nullptr) services_->ShowOutputPane();
    list.Fill();
    tabs_->setCurrentIndex(tab);
}

void COutputBar::FillReportList() { Fill(*reportList_, ReportTab); }

void COutputBar::FillUsageList() { Fill(*usageList_, UsageTab); }

void COutputBar::FillFindList() { Fill(*findList_, FindTab); }

void COutputBar::ClearReportList()
{
    // Rows go before entries, so the view never shows rows whose entries are already gone. The
    // other two clears keep the same order.
    reportList_->ClearRows();
    report_.RemoveAll();
}

void COutputBar::ClearUsageList()
{
    usageList_->ClearRows();
    usage_.RemoveAll();
}

void COutputBar::ClearFindList()
{
    findList_->ClearRows();
    find_.RemoveAll();
}

void COutputBar::AppendOutput(std::wstring_view text, bool bringToFront, const QTextCharFormat* format)
{
    if (bringToFront) tabs_->setCurrentIndex(OutputTab);
    log_->AppendOutput(text, format);
}

void COutputBar::OutputColoredText(std::wstring_view text, bool bringToFront, Rgb colour)
{
    // Only the foreground is set here; the log settles the font weight. The format lives on the
    // stack, which is enough because the log copies it during the call.
    QTextCharFormat format;
    format.setForeground(QColor(colour.red, colour.green, colour.blue));
    // An empty line that asks for the front only raises the tab.
    if (text.empty()) {
        if (bringToFront) tabs_->setCurrentIndex(OutputTab);
        return;
    }
    AppendOutput(text, bringToFront, &format);
}
