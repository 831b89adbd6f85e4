#pragma once

#include "shell/viewcaption.h"

#include <QMdiSubWindow>
#include <QString>

#include <string>
#include <string_view>

class ICommandTarget;

// The frame of every item view and results view in the main window's MDI
// area. Its caption is exactly what its view sets, nothing appended; the
// view's commands reach the router through it while it is active. It is
// deleted when it closes.
class CChildFrame final : public QMdiSubWindow {
    Q_OBJECT

public:
    // The view becomes the frame's widget; the target, usually the view
    // itself, takes the active view's commands. Either may be null.
    CChildFrame(QWidget* view, ICommandTarget* viewTarget, QWidget* parent = nullptr);
    ~CChildFrame() override;

    ICommandTarget* GetViewTarget() const { return viewTarget_; }

    // Shows the caption as given: a "[*]" in an item name is text, not the
    // modified mark.
    void SetCaption(std::wstring_view caption);
    std::wstring GetCaption() const;

signals:
    // The frame closes or goes: whoever routes to its view lets go of it now.
    void frameGoing(CChildFrame* frame);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ICommandTarget* viewTarget_;
};
