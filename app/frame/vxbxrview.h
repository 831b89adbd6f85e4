#pragma once

#include "shell/icommandtarget.h"

class IPrintDialogs;
class QPrinter;
class QWidget;

// The library document's own view. It shows nothing and has no window; it is
// the active view while the library is open and no item or results view is
// active (after an open, and after the workspace pane was clicked). It then
// takes the print commands, which print an empty page and preview nothing,
// and keeps the forms' own commands from reaching a form that is not active.
class CVXBXRView final : public ICommandTarget {
public:
    // The parent owns the print dialogs while they show.
    CVXBXRView(IPrintDialogs& printing, QWidget* dialogParent);

    bool Handles(Cmd id) const override;
    void Update(Cmd id, CommandState& state) const override;
    void Execute(Cmd id) override;

    // What the library view prints: one empty page.
    static void PrintEmptyPage(QPrinter& printer);

private:
    IPrintDialogs& printing_;
    QWidget* dialogParent_;
};
