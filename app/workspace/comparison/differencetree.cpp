#include "app/workspace/comparison/differencetree.h"

#include "app/workspace/diagramtabcommands.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/vxcomexception.h"
#include "globalinclude/waitcursor.h"
#include "platform/format.h"
#include "search/compare/startcomparison.h"
#include "shell/iresultsview.h"
#include "shell/iuidialogs.h"
#include "shell/librarydocument.h"

#include <QStyle>

#include <new>
#include <optional>

namespace {

constexpr wchar_t kComparisonResultsTitle[] = L"ComparisonResults";

} // namespace

CVXBXRDifferenceTree::CVXBXRDifferenceTree(ICommandTarget& menuOwner, IUiDialogs& dialogs)
    : menuOwner_(menuOwner), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("comparisonTree"));
    setHeaderHidden(true);
    setColumnCount(1);
    setSortingEnabled(false);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(iconSize, iconSize));
    ShowInitialTree();
}

CVXBXRDifferenceTree::~CVXBXRDifferenceTree() = default;

// The store of the old document went with it; the path stays for the next.
void CVXBXRDifferenceTree::SetDocument(LibraryDocument* document) { document_ = document; }

// Without a document the tab stays empty; with one it offers the comparison.
// The path and the results text stay, so that Refresh compares the new
// document with the library chosen last.
void CVXBXRDifferenceTree::ResetTree()
{
    if (document_) {
        ShowInitialTree();
    } else {
        diff_.Clear();
        clear();
    }
}

void CVXBXRDifferenceTree::ShowInitialTree()
{
    diff_.Reset();
    ShowDiffTree();
}

bool CVXBXRDifferenceTree::HandlesCommand(Cmd id) const { return IsComparisonCommand(id); }

bool CVXBXRDifferenceTree::IsCommandEnabled(Cmd id) const
{
    if (id == Cmd::ComparisonSettings) return true;
    return HandlesCommand(id) && !resultsText_.empty();
}

void CVXBXRDifferenceTree::ExecuteCommand(Cmd id)
{
    switch (id) {
    case Cmd::ComparisonSettings: OnComparisonSettings(); break;
    case Cmd::RefreshComparisonResults: OnRefreshComparisonResults(); break;
    case Cmd::OpenResultsView: OnOpenComparisonResultsView(); break;
    case Cmd::ClearComparisonResults: OnClearComparisonResults(); break;
    default: break;
    }
}

// The mapping file the dialog also offers plays no part in the comparison.
void CVXBXRDifferenceTree::OnComparisonSettings()
{
    const std::optional<std::wstring> path = dialogs_.RunComparisonSettingsDialog(this);
    if (!path) return;
    path_ = *path;
    if (!path_.empty()) RunComparison();
}

void CVXBXRDifferenceTree::OnRefreshComparisonResults()
{
    if (!path_.empty()) RunComparison();
}

void CVXBXRDifferenceTree::OnOpenComparisonResultsView()
{
    if (opener_ == nullptr) return;
    try {
        IResultsView* view = opener_->OpenResultsView(kComparisonResultsTitle);
        if (view == nullptr) return;
        resultsText_ = diff_.ResultsText();
        view->SetResultsText(resultsText_);
        view->SetFrameTitle(kComparisonResultsTitle);
    } catch (const std::exception& failure) {
        ShowException(failure, L"CVXBXRDifferenceTree::OnOpenComparisonResultsView");
    }
}

void CVXBXRDifferenceTree::OnClearComparisonResults()
{
    const CWaitCursor wait;
    if (document_) document_->ReleaseComparisonLibrary();
    path_.clear();
    resultsText_.clear();
    ShowInitialTree();
}

// The load shows why a file did not load; the comparison then says that it
// has no library to compare with. The tree shows whatever was found before a
// failure.
void CVXBXRDifferenceTree::RunComparison()
{
    if (!document_) return;
    const CWaitCursor wait;
    LibraryDocument* document = document_;
    const ComparisonLoad load = [document](std::wstring_view path) -> const CVXClassStore* {
        if (Failed(document->LoadComparisonLibrary(path))) return nullptr;
        return document->GetComparisonStore();
    };
    try {
        const ComparisonOutcome outcome = StartComparison(diff_, document->GetClassStore(), path_, load);
        resultsText_ = outcome.resultsText;
        ShowDiffTree();
        if (Failed(outcome.result)) ShowFailure(outcome.result);
    } catch (const std::exception& failure) {
        ShowDiffTree();
        ShowException(failure, L"CVXBXRDifferenceTree::StartComparison");
    }
}

void CVXBXRDifferenceTree::ShowFailure(HRESULT result)
{
    VXComException record;
    record.hr = result;
    ReportError(record, static_cast<WindowHandle>(window()));
}

void CVXBXRDifferenceTree::ShowException(const std::exception& failure, const wchar_t* methodName)
{
    VXComException record;
    record.methodName = methodName;
    const HRESULT result = dynamic_cast<const std::bad_alloc*>(&failure) != nullptr ? E_OUTOFMEMORY : E_FAIL;
    record.SetErrorWithSource(nullptr, result, vx::Format(L"%ls", failure.what()));
    ReportError(record, static_cast<WindowHandle>(window()));
}
