#include "app/frame/mainframe.h"

#include "app/frame/formmenubar.h"
#include "app/frame/toolbarcustomizer.h"
#include "shell/menus.h"
#include "shell/qstringwide.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <span>

// The menu bar, the toolbars and the lists a menu fills as it opens. Every
// entry is the one action of its command, so menus, buttons and keys share
// its state; states are computed again whenever a menu opens.

namespace {

void AddRoutedActions(QWidget& target, const CommandRouter& router, std::span<const MenuEntry> entries)
{
    for (const MenuEntry& entry : entries) {
        if (entry.separator) {
            auto* separator = new QAction(&target);
            separator->setSeparator(true);
            target.addAction(separator);
        } else {
            target.addAction(router.Action(entry.id));
        }
    }
}

// "&1 <text>" ... as the framework numbers its lists; the number is the key.
QString NumberedEntryText(int index, const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(escaped);
}

} // namespace

QMenu* CMainFrame::AddMainMenu(std::string_view title, std::span<const MenuEntry> entries)
{
    QMenu* menu = GetMenuBar()->addMenu(QString::fromUtf8(title));
    menu->setObjectName(QString::fromUtf8(title).remove(QLatin1Char('&')));
    AddRoutedActions(*menu, router_, entries);
    connect(menu, &QMenu::aboutToShow, &router_, &CommandRouter::UpdateActions);
    return menu;
}

void CMainFrame::CreateMenus()
{
    for (const MainMenu& main : kMainMenus) AddMainMenu(main.title, main.entries);

    QMenu* file = GetMenu("&File");
    QMenu* import = file->addMenu(QStringLiteral("&Import"));
    import->setObjectName(QStringLiteral("Import"));
    AddRoutedActions(*import, router_, kFileImportMenu);
    connect(import, &QMenu::aboutToShow, &router_, &CommandRouter::UpdateActions);
    file->addSeparator();
    file->addAction(router_.Action(Cmd::Exit));
    connect(file, &QMenu::aboutToShow, this, [this, file] { FillRecentFiles(*file); });

    QMenu* view = GetMenu("&View");
    toolbarsMenu_ = view->addMenu(QStringLiteral("&Toolbars"));
    toolbarsMenu_->setObjectName(QStringLiteral("Toolbars"));
    AddRoutedActions(*toolbarsMenu_, router_, kToolbarsMenu);
    connect(toolbarsMenu_, &QMenu::aboutToShow, &router_, &CommandRouter::UpdateActions);
    connect(toolbarsMenu_, &QMenu::aboutToShow, this, [this] { customization_->ListOwnToolbars(*toolbarsMenu_); });
    // The toolbars' menu stays shut while they are being customised.
    connect(view, &QMenu::aboutToShow, this,
            [this] { toolbarsMenu_->menuAction()->setEnabled(!customization_->IsCustomizing()); });

    QMenu* window = GetMenu("&Window");
    connect(window, &QMenu::aboutToShow, this, [this, window] { FillWindowList(*window); });
    formMenus_ = new FormMenuBar(*GetMenuBar(), router_, this);

    // Every key works from the whole window, also those without an entry
    // (rename, the forms' Insert After) or on a hidden toolbar.
    for (const CommandInfo& command : kCommandTable) {
        if (!command.keys.empty()) addAction(router_.Action(command.id));
    }
}

QMenu* CMainFrame::GetMenu(std::string_view title) const
{
    const QString text = QString::fromUtf8(title);
    for (QAction* action : GetMenuBar()->actions()) {
        if (action->menu() != nullptr && action->text() == text) return action->menu();
    }
    return nullptr;
}

void CMainFrame::ShowFormMenus(FormView form)
{
    formMenus_->Show(form);
}

void CMainFrame::SetRecentFiles(RecentFiles files, RecentFileOpener open)
{
    recentFiles_ = std::move(files);
    openRecentFile_ = std::move(open);
}

// The recent files go between Library Properties and Exit, as they are now.
void CMainFrame::FillRecentFiles(QMenu& fileMenu)
{
    for (QAction* action : recentFileActions_) delete action;
    recentFileActions_.clear();
    if (!recentFiles_) return;
    QAction* exit = router_.Action(Cmd::Exit);
    const std::vector<std::wstring> files = recentFiles_();
    for (std::size_t i = 0; i < files.size() && i < 4; ++i) {
        const std::wstring path = files[i];
        auto* action = new QAction(NumberedEntryText(static_cast<int>(i), ToQString(path)), &fileMenu);
        connect(action, &QAction::triggered, this, [this, path] {
            if (openRecentFile_) openRecentFile_(path);
        });
        fileMenu.insertAction(exit, action);
        recentFileActions_.push_back(action);
    }
    if (!recentFileActions_.empty()) recentFileActions_.push_back(fileMenu.insertSeparator(exit));
}

// The open windows after the menu's commands, the active one checked.
void CMainFrame::FillWindowList(QMenu& windowMenu)
{
    for (QAction* action : windowActions_) delete action;
    windowActions_.clear();
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    if (!windows.isEmpty()) windowActions_.push_back(windowMenu.addSeparator());
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        auto* action = windowMenu.addAction(NumberedEntryText(i, window->windowTitle()));
        action->setCheckable(true);
        action->setChecked(window == mdiArea_->activeSubWindow());
        QPointer<QMdiSubWindow> target = window;
        connect(action, &QAction::triggered, this, [this, target] {
            if (target != nullptr) ActivateSubWindow(target);
        });
        windowActions_.push_back(action);
    }
}

QMenu* CMainFrame::createPopupMenu()
{
    if (customization_->IsCustomizing()) return nullptr;
    // The states are computed for this menu now, not at the next idle pass.
    router_.UpdateActions();
    auto* menu = new QMenu(this);
    AddRoutedActions(*menu, router_, kToolbarsMenu);
    customization_->ListOwnToolbars(*menu);
    return menu;
}
