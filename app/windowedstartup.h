#pragma once

// Runs the program as the editor: the main window shows, with no library
// open, until the user closes it. Returns the exit status; without a platform
// to show the window on it says so and returns the usage status.
int RunWindowedEditor(int& argc, char** argv);
