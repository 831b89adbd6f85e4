#pragma once

class CMainFrame;
class CVXBXRApp;

// The start-up steps that the editor and the automation server share, once the
// Qt application exists: the help folder from the program's own path, and
// the user's preferences, then the item forms' column layouts.
void StartApplicationObject(CVXBXRApp& application);

// The main window owns the documents' messages, shows which library is open,
// reads the user's preferences and checks the documents before a compile.
void ConnectMainFrame(CVXBXRApp& application, CMainFrame& frame);
