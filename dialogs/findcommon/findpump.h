#pragma once

#include "search/searchpump.h"

// The pump a find dialog hands its search: it dispatches what is pending, so
// that the dialog paints and its Cancel and Escape are seen while the search
// runs, however slow each item is to test. A find dialog is
// application modal while it searches, so the rest of the program's windows
// take no input, and the automation server leaves its queued requests waiting
// while a modal window is up: nothing dispatched here changes the store.
SearchPump FindDialogPump();
