/*
 * Shows one result list as a sortable tree view without branches. The model reads the entries in
 * list order and the proxy sorts them for display, so a row number from the view must be mapped to
 * the source before it reaches the model. Fill takes a fresh look at the list, a double click
 * opens the entry's location, and the menu command copies the rows as displayed into a results
 * view.
 */
#include "app/output/resultlistctrl.h"

#include "shell/fontscaledpixels.h"
#include "shell/imainframeservices.h"
#include "shell/iresultsview.h"
#include "shell/menus.h"
#include "shell/ownercontextmenu.h"
#include "app/output/resultlistmodel.h"
#include "app/output/resultlistopen.h"
#include "app/output/resultlistsortproxy.h"
#include "globalinclude/findinfo.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/usageinfo.h"
#include "globalinclude/vxcomexception.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>

#include <new>

// The proxy is built from the model, which works because model_ is declared before proxy_. Only
// the pointer to the method name is kept, so it must outlive the control; the subclasses pass
// literals.
CResultListCtrl::CResultListCtrl(std::unique_ptr<ResultListModel> model, const wchar_t* methodName, QWidget* parent)
    : QTreeView(parent),
      model_(std::move(model)),
      proxy_(new ResultListSortProxy(*model_, this)),
      methodName_(methodName)
{
    // The model must be set before the column widths below, as the header has no sections until it
    // knows the model's columns.
    setModel(proxy_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // This lets the view measure one row and reuse the height, which holds only while all rows are
    // equally high.
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Enabling sorting sorts at once by the indicator's column: with none,
    // the rows keep the order they were added in until a header click.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    header()->setStretchLastSection(false);
    const auto columns = ResultListColumns(model_->Kind());
    for (std::size_t i = 0; i < columns.size(); ++i) SetFontScaledColumnWidth(*this, static_cast<int>(i), columns[i].width);
    // The index in the signal is ignored, since the double-clicked row is also the current one
    // that OnDblClk reads.
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { OnDblClk(); });
}

CResultListCtrl::~CResultListCtrl()
{
    // The view lets go of the proxy before the source model under it goes.
    setModel(nullptr);
}

ResultListKind CResultListCtrl::Kind() const { return model_->Kind(); }

const std::wstring& CResultListCtrl::Title() const { return model_->Title(); }

void CResultListCtrl::Fill()
{
    // The sort a header click left is cleared before the refill, so the new entries appear in the
    // order they were added instead of by the old column.
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    proxy_->sort(-1);
    model_->Refill();
}

void CResultListCtrl::ClearRows() { model_->Clear(); }

std::vector<ResultRowCells> CResultListCtrl::ShownRows() const
{
    std::vector<ResultRowCells> rows;
    const int count = proxy_->rowCount();
    rows.reserve(static_cast<std::size_t>(count));
    // Walks the display rows and maps each to its source row. If sorting puts entry 4 on top,
    // shown row 0 fetches the cells of source row 4.
    for (int shown = 0; shown < count; ++shown) rows.push_back(model_->RowCells(proxy_->SourceRow(shown)));
    return rows;
}

void CResultListCtrl::OnDblClk()
{
    // Without services, a current row or an entry behind that row, the double click does nothing.
    if (services_ == nullptr) return;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    const CLocationObject* location = model_->LocationAt(proxy_->mapToSource(current).row());
    if (location == nullptr) return;
    // The look-up may open a dialog that changes the list: it works on a copy.
    const CLocationObject copy = *location;
    OpenResultLocation(*services_, copy);
}

void CResultListCtrl::OnOpenComparisonResultsView()
{
    // Standard exceptions end here as a message to the user instead of passing on to whoever ran
    // the command.
    try {
        CopyRowsIntoResultsView();
    } catch (const std::exception& failure) {
        ReportCopyFailure(failure);
    }
}

void CResultListCtrl::CopyRowsIntoResultsView()
{
    // The rows are gathered only once a view has opened, so a missing opener or a view that fails
    // to open costs no work and raises no message.
    if (opener_ == nullptr) return;
    IResultsView* view = opener_->OpenResultsView(kResultsViewTitle);
    if (view == nullptr) return;
    // The text follows the display order, so the copy keeps the sorting the user sees.
    const std::vector<ResultRowCells> rows = ShownRows();
    view->SetResultsText(ResultsViewText(Kind(), rows));
    view->SetFrameTitle(ResultsFrameTitle(Kind(), Title()));
}

void CResultListCtrl::ReportCopyFailure(const std::exception& failure)
{
    VXComException record;
    record.methodName = methodName_;
    // Running out of memory keeps its own result code; all other exceptions become E_FAIL.
    const HRESULT result = dynamic_cast<const std::bad_alloc*>(&failure) != nullptr ? E_OUTOFMEMORY : E_FAIL;
    record.SetErrorWithSource(nullptr, result, vx::Format(L"%ls", failure.what()));
    ReportError(record, static_cast<WindowHandle>(window()));
}

std::unique_ptr<QMenu> CResultListCtrl::CreateContextMenu()
{
    return BuildOwnerContextMenu(*this, kResultListMenu, this);
}

void CResultListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu = CreateContextMenu();
    menu->exec(event->globalPos());
}

bool CResultListCtrl::Handles(Cmd id) const { return id == Cmd::OpenResultsView; }

void CResultListCtrl::Update(Cmd id, CommandState& state) const
{
    // The model's row count decides, not the list's, so entries added since the last fill do not
    // enable the command while no rows are shown.
    if (id == Cmd::OpenResultsView) state.enabled = model_->rowCount() > 0;
}

void CResultListCtrl::Execute(Cmd id)
{
    if (id == Cmd::OpenResultsView) OnOpenComparisonResultsView();
}

// The model refers to the list without owning it, so the list must outlive the control. The same
// goes for the two classes below.
CReportListCtrl::CReportListCtrl(const CReportInfo& list, QWidget* parent)
    : CResultListCtrl(std::make_unique<ResultListModel>(list), L"CReportListCtrl::OnOpenComparisonResultsView", parent)
{
}

CUsageListCtrl::CUsageListCtrl(const CUsageInfo& list, QWidget* parent)
    : CResultListCtrl(std::make_unique<ResultListModel>(list), L"CUsageListCtrl::OnOpenComparisonResultsView", parent)
{
}

CFindListCtrl::CFindListCtrl(const CFindInfo& list, QWidget* parent)
    : CResultListCtrl(std::make_unique<ResultListModel>(list), L"CFindListCtrl::OnOpenComparisonResultsView", parent)
{
}
