/*
 * Builds the workspace pane's tabs, fills them from the open document and keeps them in step with
 * it. SetDocument empties the tabs before it fills them from a new store, and a plain update hint
 * from the document leads to RefreshAll. Opening and renaming in the controls come back through
 * handlers to the frame or to OnRenamed, while an event filter watches keys and mouse presses in
 * the pages. CreateTabs has to run before WireChildren, which sets up the controls it made.
 */
#include "app/workspace/workspacebar.h"

#include "app/workspace/comparison/differencetree.h"
#include "app/workspace/inheritance/inheritanceview.h"
#include "shell/itemhandlelookup.h"
#include "app/workspace/lists/itemlistctrl.h"
#include "app/workspace/librarytree/librarytree.h"
#include "app/workspace/seeding/seeder.h"
#include "app/workspace/unittree/uomtree.h"
#include "app/workspace/commands/workspacecommands.h"
#include "app/workspace/workspacetabs.h"
#include "app/workspace/workspacetabstrip.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/waitcursor.h"
#include "shell/imainframeservices.h"
#include "shell/iinheritanceview.h"
#include "shell/librarydocument.h"
#include "shell/qstringwide.h"
#include "shell/shortcutoverridefilter.h"
#include "shell/updatehint.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

CWorkspaceBar::CWorkspaceBar(IMainFrameServices& frame, IUiDialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      frame_(frame),
      dialogs_(dialogs),
      comparison_(std::make_unique<CVXBXRDifferenceTree>(*this, dialogs_)),
      inheritance_(std::make_unique<CVXBXRInheritanceView>(dialogs_, *this))
{
    setObjectName(QStringLiteral("workspacePane"));
    // comparison_ and inheritance_ already exist here, as CreateTabs puts their widgets on two of
    // the pages.
    CreateTabs();
    commands_ = std::make_unique<WorkspaceCommands>(*this, *this, frame_, dialogs_, CVXBXRModule::Instance());
    commands_->SetDialogParent(this);
    seeder_ = std::make_unique<Seeder>(*this, *this, frame_, dialogs_, this);
    WireChildren();
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares those types.
CWorkspaceBar::~CWorkspaceBar() = default;

void CWorkspaceBar::CreateTabs()
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("workspaceTabs"));
    tabs_->setTabPosition(QTabWidget::North);
    tree_ = new CVXBXRTree(*this);
    // The number given to each list is the item kind under which ListOfKind finds it again.
    classList_ = new ItemListCtrl(1, *this);
    associationList_ = new ItemListCtrl(3, *this);
    enumerationList_ = new ItemListCtrl(4, *this);
    classViewList_ = new ItemListCtrl(6, *this);
    compositeViewList_ = new ItemListCtrl(5, *this);
    uomTree_ = new CVXBXRUOMTree(*this);
    // The position here is the tab index, so the order must match both kWorkspaceTabLabels and the
    // WorkspaceTab values, which are cast to an index elsewhere. Counted from 0, classList_ is
    // page 1 and takes label 1.
    const std::array<QWidget*, 9> pages = {tree_,           classList_, associationList_,       enumerationList_,
                                           classViewList_,  compositeViewList_, uomTree_, comparison_->Widget(),
                                           inheritance_->Widget()};
    for (std::size_t tab = 0; tab < pages.size(); ++tab) tabs_->addTab(pages[tab], ToQString(kWorkspaceTabLabels[tab]));
    new WorkspaceTabStrip(*tabs_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
}

void CWorkspaceBar::WireChildren()
{
    const auto open = [this](std::int32_t kind, const ItemPtr& item) { frame_.ShowItemProperties(kind, item); };
    const auto rename = [this](std::int32_t kind, const ItemPtr& item, std::wstring_view name) {
        OnRenamed(kind, item, name);
    };
    tree_->SetOpenHandler(open);
    tree_->SetRenameHandler(rename);
    tree_->SetDuplicateHandler([this](std::int32_t kind, const ItemPtr& item) { frame_.DuplicateItem(kind, item); });
    // The unit tree gets no rename handler, since its labels cannot be edited.
    uomTree_->SetOpenHandler(open);
    for (ItemListCtrl* list : {classList_, associationList_, enumerationList_, classViewList_, compositeViewList_}) {
        list->SetOpenHandler(open);
        list->SetRenameHandler(rename);
        WatchKeysAndMouse(*list);
    }
    WatchKeysAndMouse(*tree_);
    WatchKeysAndMouse(*uomTree_);
    WatchKeysAndMouse(*comparison_->Widget());
    WatchKeysAndMouse(*inheritance_->Widget());
}

// Escape and Delete reach the focused control (a label editor, say) instead
// of the main window's shortcuts, and first take the tree's cut mark away.
void CWorkspaceBar::WatchKeysAndMouse(QWidget& control)
{
    ShortcutOverrideFilter::InstallForTree(control);
    control.installEventFilter(this);
    // A filter sees only the events of the objects it is installed on, so the children need it
    // too: in a Qt item view, mouse presses arrive at the viewport, which is a child. Widgets
    // created after this call are not covered.
    for (QObject* child : control.findChildren<QWidget*>()) child->installEventFilter(this);
}

bool CWorkspaceBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Runs for both event types, so one keystroke can clear the mark twice.
        if (ShortcutOverrideFilter::IsDeleteOrEscape(key)) tree_->ClearMark();
        // Delete reaches the control instead of the window's key, so that an
        // open label editor keeps it; the control itself deletes the selected
        // item under the rule of Edit > Delete.
        if (event->type() == QEvent::KeyPress && key.key() == Qt::Key_Delete &&
            ShortcutOverrideFilter::IsDeleteOrEscape(key)) {
            // Execute checks whether the command is enabled, so a Delete that is not allowed does
            // nothing. Returning true ends the key press here in either case.
            Execute(Cmd::Delete);
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The clicked control keeps the focus Qt gave it, so that the arrow
        // keys move in it.
        if (activateLibraryView_) activateLibraryView_();
    }
    return QWidget::eventFilter(watched, event);
}

void CWorkspaceBar::SetResultsViewOpener(IResultsViewOpener* opener) { comparison_->SetResultsViewOpener(opener); }

LibraryDocument* CWorkspaceBar::Document() const { return document_; }

ItemListCtrl& CWorkspaceBar::List(WorkspaceTab tab)
{
    // The tab must be one of the five list tabs, because ListOfKind gives null for any other kind
    // and the result is dereferenced.
    return *ListOfKind(ListTabKind(tab));
}

ItemListCtrl* CWorkspaceBar::ListOfKind(std::int32_t kind) const
{
    switch (kind) {
    case 1: return classList_;
    case 3: return associationList_;
    case 4: return enumerationList_;
    case 5: return compositeViewList_;
    case 6: return classViewList_;
    default: return nullptr;
    }
}

void CWorkspaceBar::SetDocument(LibraryDocument* document)
{
    // Without this, a former document that is still alive would keep refreshing the pane. The
    // QPointer is null once the document is destroyed, and Qt has then removed its connections
    // itself.
    if (document_) disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    tree_->SetDocument(document);
    comparison_->SetDocument(document);
    commands_->SetDocument(document);
    commands_->SetErrorOwner(window());
    // Done for a null document too, so that the tabs let go of the former store in both cases.
    EmptyAll();
    if (document != nullptr) {
        // The direct connection runs the handler inside the emit, while the hint passed by
        // reference still exists.
        connect(document, &LibraryDocument::updateHint, this,
                [this](const UpdateHint& hint, QObject*) { OnDocumentHint(hint); }, Qt::DirectConnection);
        FillAll();
        inheritance_->ClearDiagram(false);
        // EmptyAll took the store away from the diagram, so it must be set again before Rebuild.
        inheritance_->SetStore(&document->GetClassStore());
        inheritance_->Rebuild();
        comparison_->ResetTree();
    }
    tabs_->setCurrentIndex(static_cast<int>(WorkspaceTab::Library));
}

void CWorkspaceBar::EmptyAll()
{
    tree_->Fill(nullptr);
    for (ItemListCtrl* list : {classList_, associationList_, enumerationList_, classViewList_, compositeViewList_}) {
        list->Clear();
    }
    uomTree_->Clear();
    comparison_->ResetTree();
    inheritance_->ClearDiagram(false);
    inheritance_->SetStore(nullptr);
}

// In the order the lists have always been filled: the tree first, then the
// lists, then the units.
void CWorkspaceBar::FillAll()
{
    // Needs an open document; SetDocument and RefreshAll check for one before they call.
    CVXClassStore& store = document_->GetClassStore();
    tree_->Fill(&store);
    for (ItemListCtrl* list : {classList_, classViewList_, associationList_, enumerationList_, compositeViewList_}) {
        list->Fill(&store);
    }
    uomTree_->Fill(&store);
}

void CWorkspaceBar::RefreshAll()
{
    if (!document_) return;
    const CWaitCursor wait;
    FillAll();
    // The diagram keeps the store that SetDocument gave it, so clearing and rebuilding is enough.
    // The comparison tab is not reset by a refresh.
    inheritance_->ClearDiagram(true);
    inheritance_->Rebuild();
}

void CWorkspaceBar::OnDocumentHint(const UpdateHint& hint)
{
    // Hints with another number change nothing here.
    if (hint.number == UpdateHint::PlainUpdate) RefreshAll();
}

void CWorkspaceBar::RefreshItem(std::int32_t kind, ItemPtr item)
{
    const ItemHandle handle = HandleOf(item);
    tree_->UpdateItemText(handle);
    // Kinds without a list, 21 for example, give null and skip this step. The row is updated in
    // place, without filling the list again.
    if (ItemListCtrl* list = ListOfKind(kind)) list->UpdateRow(handle);
    // Kind 1, the kind of the class list, is the one for which the diagram is rebuilt as well.
    if (kind == 1) RebuildDiagram();
}

void CWorkspaceBar::RebuildDiagram()
{
    inheritance_->ClearDiagram(true);
    inheritance_->Rebuild();
}

ItemHandle CWorkspaceBar::HandleOf(const ItemPtr& item) const
{
    // Without a document there is no store to ask, and the caller gets an empty handle.
    return document_ ? WorkspaceHandleOf(document_->GetClassStore(), item) : ItemHandle{};
}
