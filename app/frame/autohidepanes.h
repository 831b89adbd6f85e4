#pragma once

#include "app/frame/autohiderules.h"
#include "app/settings/panepins.h"

#include <QObject>

#include <map>
#include <memory>
#include <string>
#include <vector>

class AutoHidePanel;
class AutoHideTab;
class AutoHideTabStrip;
class PaneTitleBar;
class QDockWidget;
class QMainWindow;

// The panes of a main window that can be unpinned from their docks. A
// managed dock gets a title bar with a pin; unpinned, the pane leaves its dock
// for a tab on the window edge it was docked at, the central area takes the
// room, and a click on the tab (or the pointer resting on it) slides the pane
// in over the central area. Pinned again, it docks where it was.
class AutoHidePanes : public QObject {
    Q_OBJECT

public:
    // The window must outlive it.
    explicit AutoHidePanes(QMainWindow& frame);
    ~AutoHidePanes() override;

    // Takes the dock of the window into the panes; defaultExtent is its width
    // (on the left or right) or height (at the top or bottom) when it is
    // unpinned before it was ever shown.
    void Manage(QDockWidget& dock, int defaultExtent);
    // Puts the pane's widget in the dock, or in its slide-in panel while it
    // is unpinned.
    void SetContent(QDockWidget& dock, QWidget* content);

    bool IsPinned(const QDockWidget& dock) const;
    void SetPinned(QDockWidget& dock, bool pinned);
    AutoHideState GetState(const QDockWidget& dock) const;

    // The View menu's switch of a widget: a pinned pane shows as its dock
    // does, an unpinned one while its tab is there; other widgets as they are.
    bool IsShown(const QWidget& widget) const;
    void SetShown(QWidget& widget, bool shown);
    // Shows the pane: a pinned one is shown and raised in its dock, an
    // unpinned one slides in with the focus in it.
    void ShowPane(QDockWidget& dock);

    // By the docks' object names.
    std::vector<std::wstring> GetPaneNames() const;
    PanePins GetPins() const;
    void SetPins(const PanePins& pins);

    AutoHideTab* GetTab(const QDockWidget& dock) const;
    AutoHidePanel* GetPanel(const QDockWidget& dock) const;
    PaneTitleBar* GetTitleBar(const QDockWidget& dock) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pane;

    Pane* Find(const QWidget& widget) const;
    void ConnectTitleBar(Pane& pane);
    void ConnectPanel(Pane& pane);
    void Apply(Pane& pane, AutoHideInput input);
    void Unpin(Pane& pane);
    void Pin(Pane& pane);
    void Slide(Pane& pane, bool in);
    void SetShownPart(Pane& pane, double part);
    void FocusPane(Pane& pane);
    bool HasFocus(const Pane& pane) const;
    void OnFocusChanged(QWidget* old, QWidget* now);
    // The pointer left the tab or the pane; once it has settled, a pane that
    // only peeks goes when the pointer is on neither.
    void OnPointerLeft(Pane& pane);
    AutoHideTabStrip& StripFor(PaneEdge edge);

    QMainWindow& frame_;
    std::vector<std::unique_ptr<Pane>> panes_;
    std::map<PaneEdge, AutoHideTabStrip*> strips_;
};
