/*
 * Fits the tabs of the workspace pane to its size. The constructor records the labels and sets
 * icons and tool tips, then watches the tab widget's events. A resize, or a font or style change
 * while visible, leads from eventFilter through Extents, which measures each form once and caches
 * it, to the choice of a form and on to Show, which applies it.
 */
#include "app/workspace/workspacetabstrip.h"

#include "classstore/csitemtype.h"
#include "shell/itemtypeicons.h"
#include "shell/resourceicon.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

QIcon WorkspaceTabIcon(WorkspaceTab tab)
{
    switch (tab) {
    case WorkspaceTab::Library: return WorkspaceNodeIcon(ItemLibrary);
    case WorkspaceTab::Classes: return WorkspaceNodeIcon(ItemClass);
    case WorkspaceTab::Associations: return WorkspaceNodeIcon(ItemAssociation);
    case WorkspaceTab::Enumerations: return WorkspaceNodeIcon(ItemEnumeration);
    case WorkspaceTab::ClassViews: return WorkspaceNodeIcon(ItemClassView);
    case WorkspaceTab::CompositeViews: return WorkspaceNodeIcon(ItemCompositeView);
    case WorkspaceTab::QuantityTypes: return WorkspaceNodeIcon(ItemQuantityType);
    case WorkspaceTab::CompareLibrary: return ResourceIcon("tabs/compare-library");
    case WorkspaceTab::ClassInheritance: return ResourceIcon("tabs/class-inheritance");
    }
    // A value that matches no case gets a null icon.
    return {};
}

// The tabs must all be in place by now, as later loops run over the labels recorded here. Being a
// child of the tab widget, the strip is deleted with it.
WorkspaceTabStrip::WorkspaceTabStrip(QTabWidget& tabs) : QObject(&tabs), tabs_(tabs)
{
    for (int tab = 0; tab < tabs_.count(); ++tab) {
        // Show blanks the tab texts in the icon forms, so this copy is what brings the names back.
        labels_.push_back(tabs_.tabText(tab));
        tabs_.setTabIcon(tab, WorkspaceTabIcon(static_cast<WorkspaceTab>(tab)));
        tabs_.setTabToolTip(tab, labels_.back());
    }
    tabs_.installEventFilter(this);
}

bool WorkspaceTabStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &tabs_) return QObject::eventFilter(watched, event);
    const bool restyled = event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
    // Dropped even while hidden, so that the next resize measures anew.
    if (restyled) extents_.reset();
    // A hidden pane gets its size when shown.
    if (event->type() == QEvent::Resize || (restyled && tabs_.isVisible())) {
        Show(ChooseWorkspaceTabForm(Extents(), tabs_.width(), tabs_.height()));
    }
    // The event passes on, so the tab widget still does its own handling.
    return QObject::eventFilter(watched, event);
}

// A tab bar of the pane's font and style that is never shown holds the tabs in
// each form in turn, so the pane's own bar does not change while measured.
WorkspaceTabExtents WorkspaceTabStrip::Extents()
{
    if (extents_) return *extents_;
    QTabBar probe;
    probe.setStyle(tabs_.style());
    probe.setFont(tabs_.tabBar()->font());
    probe.setIconSize(tabs_.iconSize());
    for (int tab = 0; tab < labels_.size(); ++tab) {
        probe.addTab(WorkspaceTabIcon(static_cast<WorkspaceTab>(tab)), labels_[tab]);
    }
    WorkspaceTabExtents extents;
    extents.labelledWidth = probe.sizeHint().width();
    // The labelled width had to be read before this, since the same probe now loses its texts.
    for (int tab = 0; tab < labels_.size(); ++tab) probe.setTabText(tab, QString());
    extents.iconsWidth = probe.sizeHint().width();
    // A west bar stacks its tabs, so the height becomes the extent that matters.
    probe.setShape(QTabBar::RoundedWest);
    extents.iconColumnHeight = probe.sizeHint().height();
    extents_ = extents;
    return extents;
}

void WorkspaceTabStrip::Show(WorkspaceTabForm form)
{
    // A pane resized by dragging its edge asks at every step.
    if (form_ == form) return;
    form_ = form;
    const bool labelled = form == WorkspaceTabForm::Labelled;
    const bool column = form == WorkspaceTabForm::IconColumn;
    tabs_.setTabPosition(column ? QTabWidget::West : QTabWidget::North);
    for (int tab = 0; tab < labels_.size(); ++tab) {
        tabs_.setTabText(tab, labelled ? labels_[tab] : QString());
        const QIcon icon = WorkspaceTabIcon(static_cast<WorkspaceTab>(tab));
        // Qt draws the tabs of a west bar sideways, so the icon is turned to make up for it.
        tabs_.setTabIcon(tab, column ? QuarterTurnedIcon(icon) : icon);
    }
}
