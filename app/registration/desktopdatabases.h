#pragma once

#include <cstdio>
#include <string>

// Rebuilds the desktop's caches of MIME types and desktop entries under the
// data folder, so that a new or removed registration takes effect at once.
// Each tool runs only when it is installed, with a fixed argument list and no
// shell; its output is dropped and its complaints go to stderr. A missing tool
// or one that fails never fails the registration: the files stand, and the
// desktop reads them when its caches are next rebuilt. A failure is told on
// the messages stream.
void RefreshDesktopDatabases(const std::wstring& dataHome, std::FILE* messages);
