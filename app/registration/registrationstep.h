#pragma once

#include "app/headless/startmode.h"

// The run of /RegServer or /UnregServer: writes or removes the registration
// files under the user's data folder and refreshes the desktop's caches. No
// window and no display are needed. Returns the exit status: 0 when every
// file was written or removed, 1 after a failure, which stderr names.
int RunRegistrationStep(StartMode mode, int& argc, char** argv);
