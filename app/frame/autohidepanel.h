#pragma once

#include "app/frame/autohiderules.h"

#include <QWidget>

class PaneTitleBar;
class QFrame;
class QVBoxLayout;

// An unpinned pane while it slides in over the central area: its title bar
// with the pin and close buttons above the pane's own widget. The panel shows
// the part of the pane that is in so far; the pane keeps its full size inside
// it, so that sliding does not lay the pane's lists out again.
class AutoHidePanel : public QWidget {
    Q_OBJECT

public:
    AutoHidePanel(const QString& caption, QWidget* parent);

    // Puts the pane's widget in; the panel owns it until it is taken back.
    void SetContent(QWidget* content);
    QWidget* TakeContent();
    QWidget* GetContent() const { return content_; }
    PaneTitleBar& GetTitleBar() const { return *title_; }

    // Places the panel at the rectangle, the pane inside it aligned with the
    // edge it comes from and as large as it is fully in.
    void Place(const QRect& rect, PaneEdge edge, int fullExtent);

signals:
    void pointerLeft();

protected:
    void leaveEvent(QEvent* event) override;

private:
    QFrame* body_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    PaneTitleBar* title_ = nullptr;
    QWidget* content_ = nullptr;
};
