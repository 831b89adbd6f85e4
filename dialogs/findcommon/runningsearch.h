#pragma once

#include "globalinclude/waitcursor.h"

class QWidget;

// Where a find dialog's Cancel goes: to the cancel flag of the search that
// runs, or, with none running, to closing the dialog.
class RunningSearchLink {
public:
    bool IsRunning() const { return cancel_ != nullptr; }
    // Asks the running search to stop before its next item; false, doing
    // nothing, when no search runs.
    bool Cancel();

private:
    friend class RunningSearch;
    bool* cancel_ = nullptr;
};

// A find dialog while it searches: the start button off, the wait cursor on,
// and Cancel linked to the search's cancel flag. Everything is undone on the
// way out, an error included, so the dialog never stays busy.
class RunningSearch {
public:
    RunningSearch(QWidget& startButton, RunningSearchLink& link, bool& cancelFlag);
    ~RunningSearch();
    RunningSearch(const RunningSearch&) = delete;
    RunningSearch& operator=(const RunningSearch&) = delete;

private:
    QWidget& startButton_;
    RunningSearchLink& link_;
    CWaitCursor wait_;
};
