#pragma once

#include <string>

class QSettings;

// The base folder the new library dialog proposes. It lives for the program's
// run and is stored nowhere: empty at start, filled by the first dialog from
// the machine, and set by every OK to the folder the user entered.
class NewLibraryBaseFolder {
public:
    // The folder a dialog starts with: the remembered one, taken from the
    // machine first when there is none yet.
    static std::wstring Initial();
    static const std::wstring& Remembered();
    static void Remember(std::wstring folder);
};

// The data model folder of the machine's setup ("DataModel" below the
// workspace folder it recorded), else the standard model folder under the
// user's home, which stands in for the drive of the current folder. The
// automation has a fallback of its own.
std::wstring NewLibraryMachineFolder();
// The same, read from the given machine settings.
std::wstring NewLibraryMachineFolder(const QSettings& machine);
