/*
 * Presents the MDI area's unhidden windows as a numbered list and carries out actions on the
 * numbers chosen from it. List, ActiveWindow and Act each gather the windows afresh, so a place is
 * an index in creation order that holds only until a window opens, closes or hides. A service left
 * unset is skipped.
 */
#include "app/frame/mdiopenwindows.h"

#include "app/frame/subwindowarrangement.h"
#include "shell/qstringwide.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>
#include <utility>

MdiOpenWindows::MdiOpenWindows(QMdiArea& area, Services services) : area_(area), services_(std::move(services)) {}

QList<QMdiSubWindow*> MdiOpenWindows::Windows() const
{
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* window : area_.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isHidden()) open.push_back(window);
    }
    return open;
}

std::vector<OpenWindow> MdiOpenWindows::List() const
{
    std::vector<OpenWindow> list;
    for (const QMdiSubWindow* window : Windows()) {
        QString caption = window->windowTitle();
        // Qt writes a literal "[*]" in a window title as "[*][*]", so "A[*][*]" is listed as
        // "A[*]".
        caption.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
        list.push_back({ToWide(caption), services_.hasChanges && services_.hasChanges(*window)});
    }
    return list;
}

std::optional<std::size_t> MdiOpenWindows::ActiveWindow() const
{
    // With no current window, or a hidden one, indexOf gives -1 and the result is empty.
    const qsizetype at = Windows().indexOf(area_.currentSubWindow());
    if (at < 0) return std::nullopt;
    return static_cast<std::size_t>(at);
}

void MdiOpenWindows::Act(WindowAction action, const std::vector<std::size_t>& places)
{
    const QList<QMdiSubWindow*> open = Windows();
    QList<QMdiSubWindow*> chosen;
    for (const std::size_t place : places) {
        // Places past the end are dropped; the rest keep the caller's order, so Activate takes the
        // first valid one.
        if (place < static_cast<std::size_t>(open.size())) chosen.push_back(open[static_cast<qsizetype>(place)]);
    }
    if (chosen.isEmpty()) return;
    // Subwindows are children of the viewport, so its own rectangle gives the coordinates they are
    // arranged in.
    const QRect area = area_.viewport()->rect();
    switch (action) {
    case WindowAction::Activate:
        if (services_.activate) services_.activate(chosen.front());
        return;
    case WindowAction::Save:
        // Saving is for the document, not per window: one changed window among those chosen
        // triggers a single save.
        if (services_.save && std::any_of(chosen.begin(), chosen.end(), [this](const QMdiSubWindow* window) {
                return services_.hasChanges && services_.hasChanges(*window);
            })) {
            services_.save();
        }
        return;
    case WindowAction::Close: {
        // A closing view may close others of its own.
        const QList<QPointer<QMdiSubWindow>> closing(chosen.begin(), chosen.end());
        for (const QPointer<QMdiSubWindow>& window : closing) {
            // Null here means the window was destroyed while an earlier one closed.
            if (window != nullptr) window->close();
        }
        return;
    }
    case WindowAction::Minimise:
        for (QMdiSubWindow* window : chosen) window->showMinimized();
        return;
    case WindowAction::Cascade: CascadeSubWindows(chosen, area); return;
    case WindowAction::TileHorizontally: TileSubWindows(chosen, area, Qt::Horizontal); return;
    case WindowAction::TileVertically: TileSubWindows(chosen, area, Qt::Vertical); return;
    }
}
