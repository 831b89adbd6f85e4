#pragma once

#include "app/workspace/iworkspaceselection.h"
#include "app/workspace/workspacetabform.h"

#include <QIcon>
#include <QObject>
#include <QStringList>

#include <optional>

class QTabWidget;

// The icon of a tab of the pane: the kind its page lists, the library for the
// library tree, and images of their own for the comparison and the diagram.
QIcon WorkspaceTabIcon(WorkspaceTab tab);

// Keeps every tab of the pane in view: gives each tab its icon and its name
// as tool tip, and whenever the pane's size, font or style changes shows the
// tabs in the form that fits (ChooseWorkspaceTabForm). Owned by the tab widget.
class WorkspaceTabStrip final : public QObject {
public:
    explicit WorkspaceTabStrip(QTabWidget& tabs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WorkspaceTabExtents Extents();
    void Show(WorkspaceTabForm form);

    QTabWidget& tabs_;
    QStringList labels_;
    // Measured on first need and again after a font or style change.
    std::optional<WorkspaceTabExtents> extents_;
    // The form shown; none before the pane first had a size.
    std::optional<WorkspaceTabForm> form_;
};
