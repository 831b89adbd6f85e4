#pragma once

#include <string>

#include "shell/cmd.h"

// The state of a command as its menu item and toolbar button show it.
struct CommandState {
    bool enabled = true;
    bool checked = false;
    // A text that replaces the entry's own while the state holds ("Open Pump",
    // "Insert &Top"), with the same "&" and "\t" marks; empty: the entry's.
    std::wstring text;
};

// Something that handles commands: the active view, the library document, the
// main frame or the application. Handles says which ids it takes; Update
// computes the state of one of them from a state that starts enabled and
// unchecked; Execute runs it and checks its rule again first, as a state can
// be stale by the time a key arrives.
class ICommandTarget {
public:
    virtual bool Handles(Cmd id) const = 0;
    virtual void Update(Cmd id, CommandState& state) const = 0;
    virtual void Execute(Cmd id) = 0;

protected:
    ~ICommandTarget() = default;
};
