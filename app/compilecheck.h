#pragma once

class CVXClassStore;

// The check that a compile runs first when the user asks for it: the whole
// working store into a fresh report list, with warnings listed when
// showWarnings is set. Until the main window has a report pane of its own,
// every line of the report goes to the log (errors in red), so that the user
// learns why a compile stopped. True when no error was found.
bool CheckStoreBeforeCompile(CVXClassStore& store, bool showWarnings);
