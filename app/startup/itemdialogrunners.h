#pragma once

#include <functional>

class IUiDialogs;
class LibraryDocument;
class QtUiDialogs;

// Gives each item kind that has a property dialog its runner. The dialogs
// work on the document open when they run (none: not accepted) and open
// their own nested dialogs through `dialogs`, which tests may replace.
void InstallItemDialogRunners(QtUiDialogs& runners, IUiDialogs& dialogs, std::function<LibraryDocument*()> document);
