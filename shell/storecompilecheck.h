#pragma once

class CVXClassStore;

// The check that a compile runs first when the user asks for it: the whole
// working store into a fresh report list, with warnings listed when
// showWarnings is set. Where no main window shows a Report list (a window
// without an Output pane, a document without a window), every line of the
// report goes to the log (errors in red), so that the user learns why a
// compile stopped. True when no error was found.
bool CheckStoreBeforeCompile(CVXClassStore& store, bool showWarnings);
