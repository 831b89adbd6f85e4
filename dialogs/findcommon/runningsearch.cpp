/*
 * Links a dialog's Cancel to the search's flag for as long as a RunningSearch lives.
 */
#include "dialogs/findcommon/runningsearch.h"

#include <QWidget>

bool RunningSearchLink::Cancel()
{
    if (cancel_ == nullptr) return false;
    *cancel_ = true;
    return true;
}

RunningSearch::RunningSearch(QWidget& startButton, RunningSearchLink& link, bool& cancelFlag)
    : startButton_(startButton), link_(link)
{
    startButton_.setEnabled(false);
    link_.cancel_ = &cancelFlag;
}

RunningSearch::~RunningSearch()
{
    // From here Cancel returns false and no longer touches the flag.
    link_.cancel_ = nullptr;
    startButton_.setEnabled(true);
}
