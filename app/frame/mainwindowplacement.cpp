#include "app/frame/mainwindowplacement.h"

#include "app/frame/windowplacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>

#include <algorithm>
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

// The width of the bars side by side, and of the widest alone, with the
// window's margins and the spacing the toolbar area puts beside each bar.
struct RowWidths {
    int row = 0;
    int widest = 0;
};

RowWidths MeasureRow(const QMainWindow& window, std::span<QToolBar* const> row)
{
    const QMargins margins = window.contentsMargins();
    const int spacing = window.layout() != nullptr ? window.layout()->spacing() : 0;
    const int edges = margins.left() + margins.right();
    RowWidths widths{edges, edges};
    for (const QToolBar* bar : row) {
        const int width = bar->sizeHint().width() + spacing;
        widths.row += width;
        widths.widest = std::max(widths.widest, edges + width);
    }
    return widths;
}

// The window's own bars, not those of the windows inside it.
QList<QToolBar*> BarsOf(const QMainWindow& window)
{
    return window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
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
        // The docking alone brings a floating bar back hidden.
        if (layout->shownBars) {
            for (QToolBar* bar : BarsOf(window)) bar->setVisible(layout->shownBars->contains(bar->objectName()));
        }
        window.setGeometry(BringOnScreen(layout->geometry, screens));
        maximised = layout->maximised;
    } else {
        const QRect available = screens.empty() ? QRect(QPoint(0, 0), kFirstWindowSize) : screens.front();
        const RowWidths widths = MeasureRow(window, topRow);
        const FirstWindowPlacement first = FirstWindowPlacementFor(available, widths.row, widths.widest);
        if (first.toolBarsStacked) {
            for (QToolBar* bar : topRow.subspan(std::min<std::size_t>(1, topRow.size()))) {
                window.insertToolBarBreak(bar);
            }
        }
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
    layout.shownBars.emplace();
    for (const QToolBar* bar : BarsOf(window)) {
        if (!bar->isHidden()) layout.shownBars->push_back(bar->objectName());
    }
    return layout;
}
