#pragma once

#include "shell/cmd.h"

class LibraryDocument;
class QWidget;

// The "Compare Library" tab of the workspace pane: the differences between the
// open library and another library file. The pane hands it the document and
// forwards the comparison commands to it unchanged.
class IComparisonTree {
public:
    virtual QWidget* Widget() = 0;
    virtual void SetDocument(LibraryDocument* document) = 0;
    // Empties the tree, keeping the library to compare with.
    virtual void ResetTree() = 0;
    virtual bool HandlesCommand(Cmd id) const = 0;
    virtual bool IsCommandEnabled(Cmd id) const = 0;
    virtual void ExecuteCommand(Cmd id) = 0;

    // The pane owns the tab it shows.
    virtual ~IComparisonTree() = default;
};
