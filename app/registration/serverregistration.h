#pragma once

#include "app/startup/moduleidentity.h"
#include "platform/hresult.h"

#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// A file the registration owns under the data folder, the resource holding
// its text, and whether that text names things as "%Name%" to be replaced
// (an image is copied as it is).
struct RegistrationFile {
    std::wstring_view relativePath;
    std::wstring_view resource;
    bool isTemplate = true;
};

// The shared-mime-info package of the three file types, the desktop entry
// that opens libraries and class stores, the automation file that names the
// ProgIDs and the server's command line, and the program's icon in the user's
// icon theme, which the desktop entry names; written in this order.
std::span<const RegistrationFile> RegistrationFiles();

// Where and for which program the registration runs.
struct RegistrationSetup {
    ModuleIdentity module;
    std::wstring dataHome;  // the XDG data folder the files go under
    // Brings the desktop's caches up to date once every file was written or
    // removed; none when left empty.
    std::function<void(const std::wstring& dataHome)> refreshDatabases;
    std::FILE* messages = stderr;  // where a failure is told, naming the file
};

// Writes the registration files (doRegister) or removes them, and nothing
// else. Each file is replaced safely, so a failure leaves no half-written file;
// it is told on the messages stream and returned, and the steps after it are
// not taken. Files already absent count as removed.
[[nodiscard]] HRESULT UpdateRegistry(const RegistrationSetup& setup, bool doRegister);
