#pragma once

#include "app/workspace/iworkspaceselection.h"
#include "app/workspace/iworkspaceview.h"
#include "shell/icommandtarget.h"
#include "shell/iworkspacepane.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class CVXBXRDifferenceTree;
class IInheritanceView;
class IResultsViewOpener;
class IMainFrameServices;
class IUiDialogs;
class ItemListCtrl;
class LibraryDocument;
class CVXBXRTree;
class QTabWidget;
class Seeder;
class CVXBXRUOMTree;
class WorkspaceCommands;

// The "Workspace" pane: the library tree, the five item lists, the unit tree,
// the library comparison and the inheritance diagram on nine tabs. It keeps no
// model data of its own: every tab is filled from the open document's store.
// It owns its children's context menus, so their commands come here and go
// on to the item commands, the seeding, the tree or the two diagram tabs.
class CWorkspaceBar final : public QWidget,
                            public IWorkspacePane,
                            public IWorkspaceSelection,
                            public IWorkspaceView,
                            public ICommandTarget {
    Q_OBJECT

public:
    // The frame and the dialogs outlive the pane.
    CWorkspaceBar(IMainFrameServices& frame, IUiDialogs& dialogs, QWidget* parent = nullptr);
    ~CWorkspaceBar() override;

    // Brings the open library's own view forward; called on every mouse press
    // in the pane.
    void SetActivateLibraryView(std::function<void()> activate) { activateLibraryView_ = std::move(activate); }

    // Where the comparison tab opens its results views.
    void SetResultsViewOpener(IResultsViewOpener* opener);

    QTabWidget& Tabs() { return *tabs_; }
    CVXBXRTree& Tree() { return *tree_; }
    ItemListCtrl& List(WorkspaceTab tab);
    CVXBXRUOMTree& Units() { return *uomTree_; }
    CVXBXRDifferenceTree& Comparison() { return *comparison_; }
    LibraryDocument* Document() const;

    // IWorkspacePane
    void SetDocument(LibraryDocument* document) override;
    void RefreshAll() override;
    void RefreshItem(std::int32_t kind, ItemPtr item) override;
    void DuplicateItem(std::int32_t kind, ItemPtr item) override;
    COMVXClassLibrary* GetSelectedLibrary() override { return SelectedLibrary(); }
    void AddLibraryTreeItem(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name,
                            ItemPtr item) override;
    ItemPtr GetSelectedItem() override { return SelectedItem(); }
    std::int32_t GetSelectedKind() override { return SelectedKind(); }
    void InsertItemOfKind(std::int32_t kind) override;
    bool HandlesCommand(Cmd id) const override { return Handles(id); }
    bool IsCommandEnabled(Cmd id) const override;
    void ExecuteCommand(Cmd id) override { Execute(id); }

    // IWorkspaceSelection
    WorkspaceTab ActiveTab() const override;
    std::int32_t SelectedKind() const override;
    ItemPtr SelectedItem() const override;
    COMVXClassLibrary* SelectedLibrary() const override;
    std::optional<COMVXClassLibrary*> ParentNodeLibrary() const override;

    // IWorkspaceView
    void AddTreeNode(std::int32_t kind, std::wstring_view name, ItemPtr item) override;
    void RemoveTreeNodes(const ItemHandle& item) override;
    void RemoveTreeNodeUnder(const ItemHandle& item, const ItemHandle& library) override;
    std::uint64_t SelectedTreeNode() const override;
    void SelectTreeNode(std::uint64_t nodeId) override;
    void AddListRow(std::int32_t kind, std::wstring_view name, ItemPtr item) override;
    void DeleteListRow(std::int32_t kind, const ItemHandle& item) override;
    void AddUomNode(std::int32_t kind, ItemPtr item) override;
    void RemoveUomNode(const ItemHandle& item) override;
    void ShowClassInDiagram(const ItemHandle& item) override;
    void ShowDiagramTab() override;
    void RebuildDiagram() override;
    void StartRename() override;

    // ICommandTarget: the pane's command table.
    bool Handles(Cmd id) const override;
    void Update(Cmd id, CommandState& state) const override;
    void Execute(Cmd id) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateTabs();
    void WireChildren();
    void WatchKeysAndMouse(QWidget& control);
    void FillAll();
    void EmptyAll();
    void OnRenamed(std::int32_t kind, const ItemPtr& item, std::wstring_view name);
    void OnDocumentHint(const struct UpdateHint& hint);
    ItemListCtrl* ListOfKind(std::int32_t kind) const;
    ItemHandle HandleOf(const ItemPtr& item) const;
    bool IsTransferEnabled(Cmd id) const;
    void ExecuteTransfer(Cmd id);

    IMainFrameServices& frame_;
    IUiDialogs& dialogs_;
    QPointer<LibraryDocument> document_;
    std::function<void()> activateLibraryView_;
    QTabWidget* tabs_ = nullptr;
    CVXBXRTree* tree_ = nullptr;
    ItemListCtrl* classList_ = nullptr;
    ItemListCtrl* associationList_ = nullptr;
    ItemListCtrl* enumerationList_ = nullptr;
    ItemListCtrl* classViewList_ = nullptr;
    ItemListCtrl* compositeViewList_ = nullptr;
    CVXBXRUOMTree* uomTree_ = nullptr;
    std::unique_ptr<CVXBXRDifferenceTree> comparison_;
    std::unique_ptr<IInheritanceView> inheritance_;
    std::unique_ptr<WorkspaceCommands> commands_;
    std::unique_ptr<Seeder> seeder_;
};
