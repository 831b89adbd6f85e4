#pragma once

#include <string_view>

// Runs the program as the editor: the main window shows, with the library
// named on the command line open (none when fileName is empty), until the
// user closes it. Returns the exit status: 0 after the window closed; the
// open-failed status when the named library did not open, after telling the
// user and without showing the window; the usage status, after saying so,
// without a platform to show the window on.
int RunWindowedEditor(int& argc, char** argv, std::wstring_view fileName);
