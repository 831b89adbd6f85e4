/*
 * Carries out the Window menu's commands on the MDI area. Tiling and lining up compute positions
 * inside the viewport, while closing and activating go through callbacks given to the frame. For
 * the Windows dialog, the area is wrapped in an MdiOpenWindows whose functions call back into this
 * class to save, activate and ask about changes.
 */
#include "app/frame/mainframe.h"

#include "app/frame/mdiopenwindows.h"
#include "app/frame/subwindowarrangement.h"
#include "app/output/resultsview.h"
#include "shell/iuidialogs.h"
#include "shell/librarydocument.h"

#include <QMdiArea>
#include <QMdiSubWindow>

// The Window menu: arranging the item views, closing them, and the Windows
// dialog that works on the ones chosen there.

namespace {

// Hidden and minimised windows are left out, so they take up no share of the tiled space.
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
        // Without a callback the command does nothing; there is no fallback here as there is in
        // ActivateSubWindow.
        if (closeAllWindows_) closeAllWindows_();
        return;
    case Cmd::WindowList: ShowWindowList(); return;
    default: return;
    }
}

// In the order the windows were opened.
void CMainFrame::TileSubWindows(Qt::Orientation bands)
{
    ::TileSubWindows(ShownSubWindows(*mdiArea_), mdiArea_->viewport()->rect(), bands);
}

// Minimised windows line up along the bottom, left to right.
void CMainFrame::ArrangeMinimisedSubWindows()
{
    const QRect area = mdiArea_->viewport()->rect();
    int left = 0;
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        // Positions are relative to the viewport. With a height of 600 and three windows of 160 by
        // 30, the tops are all at 570 and the left edges at 0, 160 and 320.
        window->move(left, area.height() - size.height());
        left += size.width();
    }
}

void CMainFrame::ShowWindowList()
{
    if (dialogs_ == nullptr) return;
    // This is a local object passed by reference, so the dialog must be done with it when
    // RunWindowsDialog returns.
    MdiOpenWindows windows(*mdiArea_, {
                                          .hasChanges = [this](const QMdiSubWindow& window) {
                                              return ShowsChangedDocument(window);
                                          },
                                          .save = [this] { SaveDocument(); },
                                          .activate = [this](QMdiSubWindow* window) { ActivateSubWindow(window); },
                                      });
    dialogs_->RunWindowsDialog(windows, this);
}

// Results views show no document.
bool CMainFrame::ShowsChangedDocument(const QMdiSubWindow& window) const
{
    // The modified flag belongs to the whole document, so after one edit, two open forms both
    // count as changed and a results view beside them does not.
    return !document_.isNull() && document_->IsModified() && qobject_cast<CResultsView*>(window.widget()) == nullptr;
}

void CMainFrame::SaveDocument()
{
    if (!document_.isNull()) (void)document_->Save();
}

void CMainFrame::ActivateSubWindow(QMdiSubWindow* window)
{
    // The callback takes precedence when one is set. The window list in the menu comes through
    // here as well, so both ways of choosing a window act alike.
    if (activateSubWindow_) {
        activateSubWindow_(window);
    } else {
        mdiArea_->setActiveSubWindow(window);
    }
}
