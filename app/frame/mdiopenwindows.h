#pragma once

#include "shell/openwindows.h"

#include <QList>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

// The MDI area's windows as the Windows dialog works on them: those not
// closed, in the order they opened.
class MdiOpenWindows final : public IOpenWindows {
public:
    struct Services {
        // Whether the window shows the document and the document has changes.
        std::function<bool(const QMdiSubWindow&)> hasChanges;
        // Saves the document.
        std::function<void()> save;
        // Makes the window the active one, its view the active view.
        std::function<void(QMdiSubWindow*)> activate;
    };

    MdiOpenWindows(QMdiArea& area, Services services);

    std::vector<OpenWindow> List() const override;
    std::optional<std::size_t> ActiveWindow() const override;
    void Act(WindowAction action, const std::vector<std::size_t>& windows) override;

private:
    QList<QMdiSubWindow*> Windows() const;

    QMdiArea& area_;
    Services services_;
};
