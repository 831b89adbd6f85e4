#pragma once

// Runs the program as the automation server of one client on stdin and
// stdout ("/Automation", and "/Embedding", which nothing else could reach):
// the main window is made but not shown, no file is opened, and the server
// ends when the client has let go of everything and the user has no control
// of the window. Returns the exit status: 0 once it has served, 1 when it
// could not take over its descriptors.
int RunAutomationServer(int& argc, char** argv);
