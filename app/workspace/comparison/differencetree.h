#pragma once

#include "search/compare/difftree.h"
#include "platform/hresult.h"
#include "shell/icomparisontree.h"

#include <QPointer>
#include <QTreeWidget>

#include <exception>
#include <memory>
#include <string>

class ICommandTarget;
class IResultsViewOpener;
class IUiDialogs;
class QMenu;

// The "Compare Library" tab: the differences between the open library and
// the library file last chosen, shown in the comparison's own sorted order.
// The path outlives document changes, so Refresh compares the next document
// with the same file. Its context menu belongs to the pane, which passes the
// chosen command back here.
class CVXBXRDifferenceTree final : public QTreeWidget, public IComparisonTree {
    Q_OBJECT

public:
    // Each node's picture index, as the comparison gave it.
    static constexpr int kImageRole = Qt::UserRole + 1;

    // The menu owner and the dialogs outlive the tab.
    CVXBXRDifferenceTree(ICommandTarget& menuOwner, IUiDialogs& dialogs);
    ~CVXBXRDifferenceTree() override;

    // Where Open Results View puts the text; none: the command does nothing.
    void SetResultsViewOpener(IResultsViewOpener* opener) { opener_ = opener; }

    const std::wstring& ComparisonPath() const { return path_; }
    const std::wstring& ResultsText() const { return resultsText_; }

    // The menu of the node at the point (viewport coordinates), which is
    // selected first; null where none shows.
    std::unique_ptr<QMenu> ContextMenuAt(QPoint point);

    // IComparisonTree
    QWidget* Widget() override { return this; }
    void SetDocument(LibraryDocument* document) override;
    // Empties the tree; with a document, offers the comparison again
    // ("Select a comparison library").
    void ResetTree() override;
    bool HandlesCommand(Cmd id) const override;
    bool IsCommandEnabled(Cmd id) const override;
    void ExecuteCommand(Cmd id) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnComparisonSettings();
    void OnRefreshComparisonResults();
    void OnOpenComparisonResultsView();
    void OnClearComparisonResults();
    void RunComparison();
    void ShowInitialTree();
    void ShowFailure(HRESULT result);
    void ShowException(const std::exception& failure, const wchar_t* methodName);

    // The mirror of the comparison's nodes.
    void ShowDiffTree();
    QTreeWidgetItem* MakeItem(const DiffNode& node);

    ICommandTarget& menuOwner_;
    IUiDialogs& dialogs_;
    IResultsViewOpener* opener_ = nullptr;
    QPointer<LibraryDocument> document_;
    DiffTree diff_;
    std::wstring path_;
    std::wstring resultsText_;
};
