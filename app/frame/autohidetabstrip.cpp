#include "app/frame/autohidetabstrip.h"

#include "app/frame/autohidetab.h"

#include <QAction>
#include <QBoxLayout>

AutoHideTabStrip::AutoHideTabStrip(const QString& name, Qt::Orientation orientation, QWidget* parent)
    : QToolBar(name, parent)
{
    // The window's saved state finds bars by their object names.
    setObjectName(name);
    setOrientation(orientation);
    setMovable(false);
    setFloatable(false);
    toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The tabs sit in one box of their own, so that a tab moves from strip to
    // strip without the toolbar's actions owning it.
    tabs_ = new QWidget(this);
    const auto direction = orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    auto* layout = new QBoxLayout(direction, tabs_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    addWidget(tabs_);
    QToolBar::setVisible(false);
}

void AutoHideTabStrip::AddTab(AutoHideTab& tab)
{
    tab.SetVertical(orientation() == Qt::Vertical);
    tabs_->layout()->addWidget(&tab);
    tab.show();
    setVisible(true);
}

void AutoHideTabStrip::RemoveTab(AutoHideTab& tab)
{
    if (tab.parentWidget() != tabs_) return;
    tabs_->layout()->removeWidget(&tab);
    // The window keeps it, hidden, for the pane to put it on another edge.
    tab.setParent(parentWidget());
    tab.hide();
    setVisible(HoldsTabs());
}

bool AutoHideTabStrip::HoldsTabs() const
{
    return tabs_->layout()->count() > 0;
}

void AutoHideTabStrip::setVisible(bool visible)
{
    QToolBar::setVisible(visible && HoldsTabs());
}
