#pragma once

#include <QSettings>

#include <string>

// The folder a client's new libraries go to when it names none: the
// workspace folder the machine's setup recorded, with "DataModel" below it;
// without one a folder under the user's home. The new library dialog has its
// own fallback; this one is the automation's.
std::wstring GetDefaultDataModelFolder();
// The same, read from the given machine settings.
std::wstring GetDefaultDataModelFolder(const QSettings& machine);
