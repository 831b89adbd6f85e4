#include "app/frame/mainwindowplacement.h"

#include "app/frame/windowplacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>

#include <vector>

namespace {

// The free areas of the screens, the primary one first.
std::vector<QRect> ScreenAreas()
{
    std::vector<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) areas.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) areas.push_back(screen->availableGeometry());
    }
    return areas;
}

// The width the bars need side by side, with the window's margins and the
// spacing the toolbar area puts between them.
int RowWidth(const QMainWindow& window, std::span<QToolBar* const> row)
{
    const QMargins margins = window.contentsMargins();
    const int spacing = window.layout() != nullptr ? window.layout()->spacing() : 0;
    int width = margins.left() + margins.right();
    for (const QToolBar* bar : row) width += bar->sizeHint().width() + spacing;
    return width;
}

} // namespace

void ShowMainWindowWhereItWas(QMainWindow& window, const std::optional<MainWindowLayout>& layout,
                    std::span<QToolBar* const> topRow)
{
    const std::vector<QRect> screens = ScreenAreas();
    bool maximised = false;
    if (layout) {
        // Bars and panes the state does not know keep their first-start places.
        (void)window.restoreState(layout->docking);
        window.setGeometry(BringOnScreen(layout->geometry, screens));
        maximised = layout->maximised;
    } else {
        const QRect available = screens.empty() ? QRect(QPoint(0, 0), kFirstWindowSize) : screens.front();
        const FirstWindowPlacement first = FirstWindowPlacementFor(available, RowWidth(window, topRow));
        window.setGeometry(first.geometry);
        maximised = first.maximised;
    }
    if (maximised) {
        window.showMaximized();
    } else {
        window.show();
    }
}

MainWindowLayout CaptureMainWindowLayout(const QMainWindow& window)
{
    MainWindowLayout layout;
    layout.maximised = window.isMaximized();
    layout.geometry = layout.maximised ? window.normalGeometry() : window.geometry();
    layout.docking = window.saveState();
    return layout;
}
