#pragma once

class ApplicationColumnSets;
class IMainFrameServices;
class IPrintDialogs;
class IUiDialogs;
class LibraryDocument;

// What every item form reaches of the window around it, for its whole life:
// the open document (its store, its hints), the main window's services, the
// dialogs, the printer, the application's column layouts, and whether the
// lists keep the tree column fixed while the others scroll. The factory
// gives a form a copy when it makes it; none of it is owned.
struct FormContext {
    LibraryDocument& document;
    IMainFrameServices& services;
    IUiDialogs& dialogs;
    IPrintDialogs& printing;
    ApplicationColumnSets& columnSets;
    bool fixedColumnScrolling = true;
};
