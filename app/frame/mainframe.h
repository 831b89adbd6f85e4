#pragma once

#include "shell/commandrouter.h"
#include "shell/formview.h"
#include "shell/icommandtarget.h"
#include "shell/imainframeservices.h"
#include "shell/itemref.h"
#include "shell/menuentry.h"
#include "app/frame/mainframecommandrules.h"
#include "app/frame/mainframerules.h"
#include "app/settings/statusbarhost.h"
#include "classstore/itemhandle.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AutoHidePanes;
class BasicMenus;
class CCSBase;
class CChildFrame;
class FrameCustomization;
class FormMenuBar;
class IOutputPane;
class IUiDialogs;
class IWorkspacePane;
class LibraryDocument;
class LockKeyPanes;
class MaximisedFrameControls;
class MenuBarToolBar;
class QCloseEvent;
class QDockWidget;
class QLabel;
class QMenu;
class QMenuBar;
class QMdiArea;
class QMdiSubWindow;
class QSettings;
class QToolBar;
struct Preferences;

// The main window and the switchboard that the panes, lists and views call:
// item views open in its MDI area, the "Workspace" dock on the left and the
// "Output" dock at the bottom hold the panes the caller puts in, and its
// services check, list usages, delete and locate items of the open library.
// Whoever owns the program's lifetime decides whether a close request closes
// it. Its title names the open library's file before the program's title.
class CMainFrame : public QMainWindow,
                   public IMainFrameServices,
                   public IStatusBarHost,
                   private ICommandTarget {
    Q_OBJECT

public:
    // Opens the form view of the item for the kind (a class, binding,
    // composite view, class view or enumeration form), or brings its open one
    // forward; the name is its caption.
    using FormViewOpener = std::function<void(std::int32_t kind, const ItemHandle& item, std::wstring_view name)>;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Asked on every close request; false keeps the window (the handler may
    // have hidden it). Without a handler the window closes.
    void SetCloseHandler(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

    // The panes, not owned; their widgets go into the docks, which own them.
    // Without a pane the services that need it do nothing, except the check
    // before a compile, which then reports to the log.
    void SetOutputPane(IOutputPane* pane, QWidget* widget);
    void SetWorkspacePane(IWorkspacePane* pane, QWidget* widget);
    // The property dialogs, not owned; none: no dialog runs.
    void SetUiDialogs(IUiDialogs* dialogs) { dialogs_ = dialogs; }
    void SetFormViewOpener(FormViewOpener opener) { openFormView_ = std::move(opener); }
    // Close All Windows closes the item views through this; none: it does nothing.
    void SetCloseAllWindows(std::function<void()> closeAll) { closeAllWindows_ = std::move(closeAll); }
    // A window chosen from the Window menu or its list is activated through
    // this; none: the MDI area activates it.
    using SubWindowActivator = std::function<void(QMdiSubWindow* window)>;
    void SetSubWindowActivator(SubWindowActivator activate) { activateSubWindow_ = std::move(activate); }
    // The File menu's recent files, newest first, and how one is opened.
    using RecentFiles = std::function<std::vector<std::wstring>()>;
    using RecentFileOpener = std::function<void(const std::wstring& path)>;
    void SetRecentFiles(RecentFiles files, RecentFileOpener open);
    // The user's preferences, not owned: ShowWarnings is read at each check,
    // ShowStatusBar shows or hides the status bar now.
    void SetPreferences(const Preferences& preferences);
    // The folder of the help pages, asked at each help command; none: the
    // pages are looked for in "help".
    void SetHelpFolderSource(std::function<std::wstring()> folder) { helpFolder_ = std::move(folder); }

    QMdiArea* GetMdiArea() const { return mdiArea_; }
    CommandRouter& GetCommandRouter() { return router_; }
    QDockWidget* GetWorkspaceDock() const { return workspaceDock_; }
    QDockWidget* GetOutputDock() const { return outputDock_; }
    // Pins and unpins the two docks' panes.
    AutoHidePanes& GetAutoHidePanes() const { return *autoHide_; }
    QToolBar* GetStandardToolBar() const { return standardToolBar_; }
    QToolBar* GetAttributesToolBar() const { return attributesToolBar_; }
    // The menu bar lives in a bar of its own, which docks and floats.
    QToolBar* GetMenuToolBar() const;
    QMenuBar* GetMenuBar() const;
    // The maximised item view's buttons at the end of the menu bar.
    MaximisedFrameControls& GetMaximisedFrameControls() const { return *maximisedControls_; }
    // Status panes 2 to 4, the lock-key indicators.
    LockKeyPanes& GetLockKeyPanes() const { return *lockKeys_; }
    // The toolbars' buttons and the shortened menus, as customised; the
    // settings, which must outlive the window, give what was customised before
    // and keep every change. Without them nothing is kept.
    void SetCustomizationSettings(QSettings& settings);
    FrameCustomization& GetCustomization() const { return *customization_; }
    BasicMenus& GetBasicMenus() const { return *basicMenus_; }
    // A menu of the menu bar by its title ("&File" ...); null for none.
    QMenu* GetMenu(std::string_view title) const;
    // The menu bar shows the menus of the active item form; None: no form is
    // active.
    void ShowFormMenus(FormView form);
    // The status bar label of index 0 (pane id 0) or 1 (pane id 123).
    QLabel* GetStatusLabel(int index) const { return statusLabels_.at(static_cast<std::size_t>(index)); }

    // IMainFrameServices
    CVXClassStore* GetActiveStore() override;
    void ShowItemProperties(std::int32_t kind, ItemPtr item) override;
    void ShowPropertiesDialog(std::int32_t kind, ItemPtr item) override;
    void CheckConstruct(std::int32_t kind, ItemPtr item) override;
    bool CheckBeforeCompile() override;
    void OnCheckLibrary() override;
    void ShowUsage(std::int32_t kind, ItemPtr item) override;
    bool DeleteItem(std::int32_t kind, ItemPtr item) override;
    void DuplicateItem(std::int32_t kind, ItemPtr item) override;
    void LocateItem(std::int32_t kind, ItemPtr item) override;
    void LocateItem(std::int32_t kind, const CLocationObject& location) override;
    void OnItemChanged(std::int32_t kind, ItemPtr item) override;
    void SetStatusText(std::int32_t paneId, std::wstring_view text) override;
    void ShowOutputPane() override;
    // IMainFrameServices and IStatusBarHost (the preferences dialog)
    void ShowStatusBar(bool show) override;

    // Selects the library in the workspace pane's tree and adds the new item
    // under its kind's folder there.
    void AddLibraryTreeItem(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name, ItemPtr item);

    // The toolbars' context menu: a check mark on each visible toolbar, and
    // Customize; none while the toolbars are being customised.
    QMenu* createPopupMenu() override;

public slots:
    // The open document changed (null: none is open). Connect it directly:
    // the old document is gone once the emit returns.
    void OnDocumentChanged(LibraryDocument* document);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Input to the window may change the selection that commands follow.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ICommandTarget: the frame's own commands.
    bool Handles(Cmd id) const override;
    void Update(Cmd id, CommandState& state) const override;
    void Execute(Cmd id) override;

    void CreateToolBars();
    void CreateStatusBar();
    void CreateDocks();
    void CreateCommands();
    void CreateMenus();
    void CreateCustomization();
    void ShowCustomizeDialog();
    QMenu* AddMainMenu(std::string_view title, std::span<const MenuEntry> entries);
    void FillRecentFiles(QMenu& fileMenu);
    void FillWindowList(QMenu& windowMenu);
    QWidget* ViewToggleWidget(Cmd id) const;
    MainFrameCommandFacts CommandFacts() const;

    // The frame's command handlers by menu.
    void ExecuteFileCommand(Cmd id);
    void ExecuteImportCommand(Cmd id);
    void ExecuteToolsCommand(Cmd id);
    void ExecuteWindowCommand(Cmd id);
    void ExecuteHelpCommand(Cmd id);
    void ExecutePaneCommand(Cmd id);
    void OnCheckSelectedConstruct();
    void OnEditFind();
    void ShowOutputPaneWhenHidden();
    void TileSubWindows(Qt::Orientation bands);
    void ArrangeMinimisedSubWindows();
    void ShowWindowList();
    bool ShowsChangedDocument(const QMdiSubWindow& window) const;
    void SaveDocument();
    void ActivateSubWindow(QMdiSubWindow* window);
    // Pane 123 takes the text the active view gives it, when the view gives
    // one; while the workspace pane has the commands, the text of the form
    // that wrote it, so that a rename shows there; once that form's frame has
    // closed, the idle text.
    void ShowViewStatus();
    // The open library's name, the program's and the maximised view's caption.
    void ShowWindowTitle();
    void ShowStatusOf(const ICommandTarget& view);
    const ICommandTarget* ActiveView() const;
    // The frame of a view in the MDI area; null for the library view or none.
    CChildFrame* FrameOfView(const ICommandTarget* view) const;
    void NoteStatusWriter(CChildFrame* frame);

    void OnItemAdded(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name, CCSBase* item);
    bool ShowWarnings() const;
    // The dialog of the kind for the item; true when it ended with OK.
    bool RunPropertiesDialog(std::int32_t kind, const ItemPtr& item);
    void OpenFormView(std::int32_t kind, const ItemPtr& item);
    // The item is edited: the pane and the document's views refresh it.
    void BroadcastItemChanged(std::int32_t kind, const ItemPtr& item);
    ItemHandle HandleOf(const ItemPtr& item) const;

    QPointer<LibraryDocument> document_;
    IOutputPane* output_ = nullptr;
    IWorkspacePane* workspace_ = nullptr;
    IUiDialogs* dialogs_ = nullptr;
    const Preferences* preferences_ = nullptr;
    FormViewOpener openFormView_;
    std::function<bool()> mayClose_;
    std::function<void()> closeAllWindows_;
    std::function<std::wstring()> helpFolder_;
    SubWindowActivator activateSubWindow_;
    RecentFiles recentFiles_;
    RecentFileOpener openRecentFile_;
    std::vector<QAction*> recentFileActions_;
    std::vector<QAction*> windowActions_;
    FormMenuBar* formMenus_ = nullptr;
    QMenu* toolbarsMenu_ = nullptr;
    BasicMenus* basicMenus_ = nullptr;
    FrameCustomization* customization_ = nullptr;
    CommandRouter router_;
    QMdiArea* mdiArea_ = nullptr;
    MenuBarToolBar* menuToolBar_ = nullptr;
    QToolBar* standardToolBar_ = nullptr;
    QToolBar* attributesToolBar_ = nullptr;
    QDockWidget* workspaceDock_ = nullptr;
    QDockWidget* outputDock_ = nullptr;
    std::array<QLabel*, 2> statusLabels_{};
    // The frame whose view wrote pane 123 last, and whether one did: the
    // frame may be gone since.
    QPointer<CChildFrame> statusWriter_;
    bool statusFromFrame_ = false;
    LockKeyPanes* lockKeys_ = nullptr;
    MaximisedFrameControls* maximisedControls_ = nullptr;
    // The file name of the open library; empty: none is open.
    std::wstring documentTitle_;
    // Goes first, while the window is whole: it watches the window's events.
    std::unique_ptr<AutoHidePanes> autoHide_;
};

// Tells the application's main window that an item was added to the library.
void NotifyItemAddedToLibrary(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name, ItemPtr item);
