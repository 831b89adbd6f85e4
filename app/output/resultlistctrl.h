#pragma once

#include "shell/icommandtarget.h"
#include "app/output/resultlisttexts.h"

#include <QTreeView>

#include <exception>
#include <memory>
#include <string>
#include <vector>

class IMainFrameServices;
class IResultsViewOpener;
class QMenu;
class ResultListModel;
class ResultListSortProxy;

// A result list of the Output pane: one row per entry, sortable by a header
// click, a double click opens the row's item, and its context menu copies the
// rows into a new results view. The list itself belongs to the pane; the
// three kinds below differ only in the list they show.
class CResultListCtrl : public QTreeView, public ICommandTarget {
public:
    ~CResultListCtrl() override;

    // The window that opens items, and the opener of results views; either
    // may be null, and what needs it then does nothing.
    void SetServices(IMainFrameServices* services) { services_ = services; }
    void SetResultsViewOpener(IResultsViewOpener* opener) { opener_ = opener; }

    // Shows the list's entries in order (unsorted) under the list's title.
    void Fill();
    // Drops every row; the owner empties the list with them.
    void ClearRows();

    ResultListKind Kind() const;
    const std::wstring& Title() const;
    ResultListModel& Model() { return *model_; }
    ResultListSortProxy& SortProxy() { return *proxy_; }

    // The cells of every row in display order.
    std::vector<ResultRowCells> ShownRows() const;

    // The double click: opens the item of the current row.
    void OnDblClk();
    // Command 33100: copies the rows into a new results view.
    void OnOpenComparisonResultsView();
    // The context menu as it would show now.
    std::unique_ptr<QMenu> CreateContextMenu();

    bool Handles(Cmd id) const override;
    void Update(Cmd id, CommandState& state) const override;
    void Execute(Cmd id) override;

protected:
    // methodName names the list in failures reported to the user.
    CResultListCtrl(std::unique_ptr<ResultListModel> model, const wchar_t* methodName, QWidget* parent);

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CopyRowsIntoResultsView();
    void ReportCopyFailure(const std::exception& failure);

    std::unique_ptr<ResultListModel> model_;
    ResultListSortProxy* proxy_;
    const wchar_t* methodName_;
    IMainFrameServices* services_ = nullptr;
    IResultsViewOpener* opener_ = nullptr;
};

class CFindInfo;
class CReportInfo;
class CUsageInfo;

class CReportListCtrl final : public CResultListCtrl {
public:
    explicit CReportListCtrl(const CReportInfo& list, QWidget* parent = nullptr);
};

class CUsageListCtrl final : public CResultListCtrl {
public:
    explicit CUsageListCtrl(const CUsageInfo& list, QWidget* parent = nullptr);
};

class CFindListCtrl final : public CResultListCtrl {
public:
    explicit CFindListCtrl(const CFindInfo& list, QWidget* parent = nullptr);
};
