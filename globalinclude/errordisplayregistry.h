#pragma once

#include "globalinclude/errordisplay.h"

// The one error display of the process. It starts empty, and errors then go
// unseen, as when the display component is not installed; the shell installs a
// message box, headless runs a display that writes to stderr.
class ErrorDisplayRegistry {
public:
    // The display is not owned; returns the one it replaces.
    static IErrorDisplay* Install(IErrorDisplay* display);
    static IErrorDisplay* Current();
};
