/*
 * Moves panes between their docks and slide-in panels at the window's edges. Clicks, pointer
 * moves, focus changes and presses in the central area become inputs to Apply, which asks
 * NextAutoHideState for the new state and then moves the content, the tab and the panel to match
 * it. The content widget sits in the dock while the state is Pinned and in the panel otherwise.
 * Docks must be handed to Manage first; one that was not is treated as pinned.
 */
#include "app/frame/autohidepanes.h"

#include "app/frame/autohidepanel.h"
#include "app/frame/autohidetab.h"
#include "app/frame/autohidetabstrip.h"
#include "app/frame/panetitlebar.h"
#include "shell/qstringwide.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>

// What belongs to one managed dock. The title bar is a child of the dock, the panel and the tab
// are created as children of the frame, and the animation belongs to the AutoHidePanes object, so
// the struct deletes nothing itself. Signal handlers keep references to it, so it must stay at one
// address: the unique_ptr sees to that when the vector grows.
struct AutoHidePanes::Pane {
    QDockWidget* dock = nullptr;
    PaneTitleBar* title = nullptr;
    AutoHidePanel* panel = nullptr;
    AutoHideTab* tab = nullptr;
    QVariantAnimation* slide = nullptr;
    AutoHideState state = AutoHideState::Pinned;
    // Set when the pane is unpinned and left alone until the next time, so that the tab is taken
    // from the same strip it was added to.
    PaneEdge edge = PaneEdge::Left;
    // Across the edge: the width on the left or right, the height at the top
    // or bottom.
    int extent = 0;
    // How far the pane is in, 0 to 1.
    double shownPart = 0.0;
};

namespace {

// A dock that the window does not hold has no area and falls to the left with the default.
PaneEdge PaneEdgeOfDockArea(Qt::DockWidgetArea area)
{
    switch (area) {
    case Qt::RightDockWidgetArea: return PaneEdge::Right;
    case Qt::TopDockWidgetArea: return PaneEdge::Top;
    case Qt::BottomDockWidgetArea: return PaneEdge::Bottom;
    default: return PaneEdge::Left;
    }
}

Qt::ToolBarArea ToolBarAreaOfPaneEdge(PaneEdge edge)
{
    switch (edge) {
    case PaneEdge::Right: return Qt::RightToolBarArea;
    case PaneEdge::Top: return Qt::TopToolBarArea;
    case PaneEdge::Bottom: return Qt::BottomToolBarArea;
    case PaneEdge::Left: break;
    }
    return Qt::LeftToolBarArea;
}

QString AutoHideStripName(PaneEdge edge)
{
    switch (edge) {
    case PaneEdge::Right: return QStringLiteral("AutoHideRight");
    case PaneEdge::Top: return QStringLiteral("AutoHideTop");
    case PaneEdge::Bottom: return QStringLiteral("AutoHideBottom");
    case PaneEdge::Left: break;
    }
    return QStringLiteral("AutoHideLeft");
}

bool IsAcrossPaneEdge(PaneEdge edge)
{
    return edge == PaneEdge::Left || edge == PaneEdge::Right;
}

// The widget of the pane that takes the focus when it slides in: the one
// that had it last, else the first that takes it by the Tab key.
QWidget* PaneFocusTarget(QWidget& content)
{
    if (QWidget* last = content.focusWidget()) return last;
    if (content.focusPolicy() & Qt::TabFocus) return &content;
    for (QWidget* child : content.findChildren<QWidget*>()) {
        // Visibility is asked relative to the content, so that a hidden panel or window around it
        // does not rule out every child.
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(&content) && child->isEnabled()) return child;
    }
    return &content;
}

} // namespace

AutoHidePanes::AutoHidePanes(QMainWindow& frame) : frame_(frame)
{
    connect(qApp, &QApplication::focusChanged, this, &AutoHidePanes::OnFocusChanged);
    // The filter sits on the application because a press in the central area goes to whichever
    // child is under the pointer, not to the central widget itself.
    qApp->installEventFilter(this);
}

// Defaulted here, where Pane is a complete type, because the unique_ptr needs that to delete it.
AutoHidePanes::~AutoHidePanes() = default;

void AutoHidePanes::Manage(QDockWidget& dock, int defaultExtent)
{
    auto pane = std::make_unique<Pane>();
    pane->dock = &dock;
    pane->extent = defaultExtent;
    pane->title = new PaneTitleBar(dock.windowTitle(), &dock);
    dock.setTitleBarWidget(pane->title);
    pane->panel = new AutoHidePanel(dock.windowTitle(), &frame_);
    pane->tab = new AutoHideTab(dock.windowTitle(), &frame_);
    pane->tab->hide();
    pane->slide = new QVariantAnimation(this);
    ConnectTitleBar(*pane);
    ConnectPanel(*pane);
    panes_.push_back(std::move(pane));
}

// Wires the title bar seen while the pane is docked. Floating and closing act on the dock directly
// and leave the state Pinned; only the pin goes through Apply.
void AutoHidePanes::ConnectTitleBar(Pane& pane)
{
    QDockWidget* dock = pane.dock;
    connect(pane.title, &PaneTitleBar::pinClicked, this, [this, &pane] { Apply(pane, AutoHideInput::Unpin); });
    connect(pane.title, &PaneTitleBar::floatClicked, dock, [dock] { dock->setFloating(!dock->isFloating()); });
    connect(pane.title, &PaneTitleBar::closeClicked, dock, &QDockWidget::close);
    connect(dock, &QDockWidget::topLevelChanged, pane.title,
            [title = pane.title](bool floating) { title->SetPinShown(ShowsPinButton(floating)); });
}

// Wires the parts used while the pane is unpinned. The pin sends Pin where the dock's sends Unpin,
// and closing is a change of state, since the dock is hidden already. Each step of the animation
// comes back through SetShownPart.
void AutoHidePanes::ConnectPanel(Pane& pane)
{
    PaneTitleBar& title = pane.panel->GetTitleBar();
    connect(&title, &PaneTitleBar::pinClicked, this, [this, &pane] { Apply(pane, AutoHideInput::Pin); });
    connect(&title, &PaneTitleBar::closeClicked, this, [this, &pane] { Apply(pane, AutoHideInput::CloseRequested); });
    connect(pane.tab, &AutoHideTab::clicked, this, [this, &pane] { Apply(pane, AutoHideInput::TabClicked); });
    connect(pane.tab, &AutoHideTab::pointerEntered, this, [this, &pane] { Apply(pane, AutoHideInput::TabHovered); });
    connect(pane.tab, &AutoHideTab::pointerLeft, this, [this, &pane] { OnPointerLeft(pane); });
    connect(pane.panel, &AutoHidePanel::pointerLeft, this, [this, &pane] { OnPointerLeft(pane); });
    connect(pane.slide, &QVariantAnimation::valueChanged, this,
            [this, &pane](const QVariant& part) { SetShownPart(pane, part.toDouble()); });
}

void AutoHidePanes::SetContent(QDockWidget& dock, QWidget* content)
{
    Pane* pane = Find(dock);
    if (pane == nullptr || pane->state == AutoHideState::Pinned) {
        dock.setWidget(content);
        return;
    }
    // The old content must be taken out before SetContent overwrites the panel's pointer to it. It
    // is not deleted: it becomes a child of the dock, and changing the parent hides it.
    if (QWidget* old = pane->panel->TakeContent()) old->setParent(&dock);
    pane->panel->SetContent(content);
}

// Takes any widget, so that the View menu's calls can pass ones that are no pane; null then sends
// the callers down their path for pinned panes.
AutoHidePanes::Pane* AutoHidePanes::Find(const QWidget& widget) const
{
    for (const auto& pane : panes_) {
        if (pane->dock == &widget) return pane.get();
    }
    return nullptr;
}

bool AutoHidePanes::IsPinned(const QDockWidget& dock) const
{
    return GetState(dock) == AutoHideState::Pinned;
}

void AutoHidePanes::SetPinned(QDockWidget& dock, bool pinned)
{
    if (Pane* pane = Find(dock)) Apply(*pane, pinned ? AutoHideInput::Pin : AutoHideInput::Unpin);
}

AutoHideState AutoHidePanes::GetState(const QDockWidget& dock) const
{
    const Pane* pane = Find(dock);
    return pane != nullptr ? pane->state : AutoHideState::Pinned;
}

bool AutoHidePanes::IsShown(const QWidget& widget) const
{
    const Pane* pane = Find(widget);
    // Asked relative to the frame, so the answer does not depend on whether the window itself is
    // on screen yet.
    if (pane == nullptr || pane->state == AutoHideState::Pinned) return widget.isVisibleTo(&frame_);
    return pane->state != AutoHideState::Closed;
}

void AutoHidePanes::SetShown(QWidget& widget, bool shown)
{
    Pane* pane = Find(widget);
    if (pane == nullptr || pane->state == AutoHideState::Pinned) {
        widget.setVisible(shown);
        return;
    }
    Apply(*pane, shown ? AutoHideInput::ShowRequested : AutoHideInput::CloseRequested);
}

void AutoHidePanes::ShowPane(QDockWidget& dock)
{
    Pane* pane = Find(dock);
    if (pane == nullptr || pane->state == AutoHideState::Pinned) {
        dock.show();
        dock.raise();
        return;
    }
    Apply(*pane, AutoHideInput::ShowRequested);
}

std::vector<std::wstring> AutoHidePanes::GetPaneNames() const
{
    std::vector<std::wstring> names;
    for (const auto& pane : panes_) names.push_back(ToWide(pane->dock->objectName()));
    return names;
}

PanePins AutoHidePanes::GetPins() const
{
    PanePins pins;
    for (const auto& pane : panes_) pins[ToWide(pane->dock->objectName())] = pane->state == AutoHideState::Pinned;
    return pins;
}

void AutoHidePanes::SetPins(const PanePins& pins)
{
    for (const auto& pane : panes_) {
        const auto pin = pins.find(ToWide(pane->dock->objectName()));
        // A dock without an entry keeps its present state, and a name that matches no dock is
        // ignored.
        if (pin != pins.end()) SetPinned(*pane->dock, pin->second);
    }
}

AutoHideTab* AutoHidePanes::GetTab(const QDockWidget& dock) const
{
    const Pane* pane = Find(dock);
    return pane != nullptr ? pane->tab : nullptr;
}

AutoHidePanel* AutoHidePanes::GetPanel(const QDockWidget& dock) const
{
    const Pane* pane = Find(dock);
    return pane != nullptr ? pane->panel : nullptr;
}

PaneTitleBar* AutoHidePanes::GetTitleBar(const QDockWidget& dock) const
{
    const Pane* pane = Find(dock);
    return pane != nullptr ? pane->title : nullptr;
}

// The one place where a pane's state changes. An input that leaves the state as it is has no
// effect at all, so callers may send inputs without checking first.
void AutoHidePanes::Apply(Pane& pane, AutoHideInput input)
{
    const AutoHideState before = pane.state;
    const AutoHideState after = NextAutoHideState(before, input);
    if (after == before) return;
    // Stored before the steps below because SetShownPart reads it to decide whether a part of zero
    // hides the panel.
    pane.state = after;
    // Comes before the tab is added: Unpin finds the edge, and the edge picks the strip.
    if (before == AutoHideState::Pinned) Unpin(pane);
    if (after == AutoHideState::Pinned) {
        Pin(pane);
        return;
    }
    if (ShowsTab(after) != ShowsTab(before)) {
        AutoHideTabStrip& strip = StripFor(pane.edge);
        if (ShowsTab(after)) {
            strip.AddTab(*pane.tab);
        } else {
            strip.RemoveTab(*pane.tab);
        }
    }
    Slide(pane, IsSlidIn(after));
    // Last, because Slide has shown the panel by now, and the content has to be in it to be given
    // the focus.
    if (TakesFocus(before, after, HasFocus(pane))) FocusPane(pane);
}

// The pane leaves its dock for the panel; the dock hides but keeps its place
// in the window's layout for the pin that brings it back.
void AutoHidePanes::Unpin(Pane& pane)
{
    QDockWidget& dock = *pane.dock;
    if (dock.isFloating()) dock.setFloating(false);
    pane.edge = PaneEdgeOfDockArea(frame_.dockWidgetArea(&dock));
    // A hidden dock's size says nothing useful, so the extent from before stays, at first the
    // default. A visible dock of 240 by 600 gives 240 at the left and 600 at the bottom.
    if (dock.isVisible()) pane.extent = IsAcrossPaneEdge(pane.edge) ? dock.width() : dock.height();
    pane.panel->SetContent(dock.widget());
    dock.hide();
}

void AutoHidePanes::Pin(Pane& pane)
{
    // A running slide would go on setting the shown part and could bring the emptied panel back.
    pane.slide->stop();
    SetShownPart(pane, 0.0);
    StripFor(pane.edge).RemoveTab(*pane.tab);
    pane.dock->setWidget(pane.panel->TakeContent());
    pane.dock->show();
}

void AutoHidePanes::Slide(Pane& pane, bool in)
{
    // Stopping keeps the part reached so far, and the new slide starts from it. A pane 0.4 in that
    // is sent away goes from 0.4 to 0 without jumping to fully in.
    pane.slide->stop();
    const double target = in ? 1.0 : 0.0;
    const int milliseconds = SlideMilliseconds(QApplication::isEffectEnabled(Qt::UI_General));
    if (milliseconds == 0 || pane.shownPart == target) {
        SetShownPart(pane, target);
        if (in) pane.panel->raise();
        return;
    }
    // Shows the panel at its present part before the first step of the animation, because Apply
    // may give it the focus as soon as this returns.
    if (in) {
        SetShownPart(pane, pane.shownPart);
        pane.panel->raise();
    }
    pane.slide->setDuration(milliseconds);
    pane.slide->setStartValue(pane.shownPart);
    pane.slide->setEndValue(target);
    pane.slide->start();
}

void AutoHidePanes::SetShownPart(Pane& pane, double part)
{
    pane.shownPart = part;
    // A pane on its way in shows from the start, so that it can take the
    // focus at once.
    if (part <= 0.0 && !IsSlidIn(pane.state)) {
        pane.panel->hide();
        return;
    }
    const QWidget* central = frame_.centralWidget();
    // Without a central widget the whole window is the area to slide over.
    const QRect area = central != nullptr ? central->geometry() : frame_.rect();
    pane.panel->Place(SlidePanelRect(area, pane.edge, pane.extent, part), pane.edge,
                      SlidePanelExtent(area, pane.edge, pane.extent));
    pane.panel->show();
}

bool AutoHidePanes::HasFocus(const Pane& pane) const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && pane.panel->isAncestorOf(focus);
}

void AutoHidePanes::FocusPane(Pane& pane)
{
    QWidget* content = pane.panel->GetContent();
    // A dock may have been managed without a widget; the panel itself then takes the focus.
    QWidget* target = content != nullptr ? PaneFocusTarget(*content) : pane.panel;
    target->setFocus(Qt::OtherFocusReason);
}

void AutoHidePanes::OnFocusChanged(QWidget* old, QWidget* now)
{
    for (const auto& pane : panes_) {
        if (!IsSlidIn(pane->state)) continue;
        const bool inPane = now != nullptr && pane->panel->isAncestorOf(now);
        // Focus in a dialog has another window than the frame, so it counts as outside. A null old
        // or now means that the focus came from or went to no widget of the program, as when
        // another program is activated; the rules are told of both.
        const bool inWindow = now != nullptr && now->window() == &frame_;
        Apply(*pane, FocusInputFor(old == nullptr, now == nullptr, inPane, inWindow));
    }
}

void AutoHidePanes::OnPointerLeft(Pane& pane)
{
    if (pane.state != AutoHideState::Peeking) return;
    // Leaving the tab for the pane enters the pane only after the tab has
    // heard of the leave.
    QTimer::singleShot(0, pane.panel, [this, &pane] {
        // Runs once control is back in the event loop, when underMouse is up to date for both
        // widgets. The state may have changed by then, so Apply judges the input by the state it
        // finds.
        if (!pane.tab->underMouse() && !pane.panel->underMouse()) Apply(pane, AutoHideInput::PointerLeft);
    });
}

AutoHideTabStrip& AutoHidePanes::StripFor(PaneEdge edge)
{
    // A reference to the map's own entry, which is added as null on first use; assigning to it
    // below stores the new strip. Each edge thus gets its strip, and the toolbar for it, only when
    // a tab needs one.
    AutoHideTabStrip*& strip = strips_[edge];
    if (strip == nullptr) {
        const Qt::Orientation orientation = IsAcrossPaneEdge(edge) ? Qt::Vertical : Qt::Horizontal;
        strip = new AutoHideTabStrip(AutoHideStripName(edge), orientation, &frame_);
        frame_.addToolBar(ToolBarAreaOfPaneEdge(edge), strip);
    }
    return *strip;
}

// A pane that is in follows the central area as the window changes size, and
// goes when the user presses a button on that area.
bool AutoHidePanes::eventFilter(QObject* watched, QEvent* event)
{
    const QWidget* central = frame_.centralWidget();
    if (central == nullptr) return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (watched == central && (type == QEvent::Resize || type == QEvent::Move)) {
        for (const auto& pane : panes_) {
            // Places the pane again at the part it has reached: one that is half in stays half in,
            // measured against the new area.
            if (pane->shownPart > 0.0) SetShownPart(*pane, pane->shownPart);
        }
    } else if (type == QEvent::MouseButtonPress) {
        // The application's filter also sees objects that are not widgets, for which the cast
        // gives null.
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && (widget == central || central->isAncestorOf(widget))) {
            for (const auto& pane : panes_) Apply(*pane, AutoHideInput::PressInCentralArea);
        }
    }
    // The base returns false, so the press still reaches the widget it was meant for.
    return QObject::eventFilter(watched, event);
}
