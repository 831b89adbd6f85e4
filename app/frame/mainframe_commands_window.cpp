#include "app/frame/mainframe.h"

#include "shell/qstringwide.h"
#include "globalinclude/userpromptregistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

// The Window menu: arranging the item views, closing them, and a list of them
// to activate one from.

namespace {

QList<QMdiSubWindow*> ShownSubWindows(const QMdiArea& area)
{
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (window->isVisible() && !window->isMinimized()) shown.push_back(window);
    }
    return shown;
}

} // namespace

void CMainFrame::ExecuteWindowCommand(Cmd id)
{
    switch (id) {
    case Cmd::Cascade: mdiArea_->cascadeSubWindows(); return;
    case Cmd::TileHorizontally: TileSubWindows(Qt::Horizontal); return;
    case Cmd::TileVertically: TileSubWindows(Qt::Vertical); return;
    case Cmd::ArrangeIcons: ArrangeMinimisedSubWindows(); return;
    case Cmd::CloseAllWindows:
        if (closeAllWindows_) closeAllWindows_();
        return;
    case Cmd::WindowList: ShowWindowList(); return;
    default: return;
    }
}

// Horizontal: full-width bands from top to bottom; vertical: full-height
// columns from left to right, in the order the windows were opened.
void CMainFrame::TileSubWindows(Qt::Orientation bands)
{
    const QList<QMdiSubWindow*> windows = ShownSubWindows(*mdiArea_);
    if (windows.isEmpty()) return;
    const QRect area = mdiArea_->viewport()->rect();
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized()) window->showNormal();
        if (bands == Qt::Horizontal) {
            const int top = area.height() * i / count;
            window->setGeometry(0, top, area.width(), area.height() * (i + 1) / count - top);
        } else {
            const int left = area.width() * i / count;
            window->setGeometry(left, 0, area.width() * (i + 1) / count - left, area.height());
        }
    }
}

// Minimised windows line up along the bottom, left to right.
void CMainFrame::ArrangeMinimisedSubWindows()
{
    const QRect area = mdiArea_->viewport()->rect();
    int left = 0;
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        window->move(left, area.height() - size.height());
        left += size.width();
    }
}

void CMainFrame::ShowWindowList()
{
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty()) return;
    std::vector<std::wstring> titles;
    for (const QMdiSubWindow* window : windows) titles.push_back(ToWide(window->windowTitle()));
    const QMdiSubWindow* active = mdiArea_->activeSubWindow();
    const std::wstring initial = active != nullptr ? ToWide(active->windowTitle()) : std::wstring();
    const std::optional<std::wstring> chosen = UserPromptRegistry::Current().ChooseItem(L"Windows", titles, initial);
    if (!chosen) return;
    const auto at = std::find(titles.begin(), titles.end(), *chosen);
    if (at != titles.end()) ActivateSubWindow(windows[static_cast<int>(at - titles.begin())]);
}

void CMainFrame::ActivateSubWindow(QMdiSubWindow* window)
{
    if (activateSubWindow_) {
        activateSubWindow_(window);
    } else {
        mdiArea_->setActiveSubWindow(window);
    }
}
