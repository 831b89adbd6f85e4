#pragma once

#include <functional>

class CMainFrame;
class CVXClassStore;

// The check of a document in the main window: the window's own, into its
// Report list. Should the window go before the document, the log's check
// without warnings takes over.
std::function<bool(CVXClassStore& store)> MainFrameCompileCheck(CMainFrame& frame);
