#pragma once

#include "globalinclude/errordisplay.h"
#include "platform/hresult.h"

#include <string_view>

class CVXClassStore;

// Brings a 12.1 library (".qcl", with its includes) and a 12.1 UOM definitions
// file into the working store; either path may be empty. Both are read into a
// temporary store, upgraded and combined there, then every item is copied or
// merged into the working store, except those the import's fixed skip keys
// name. A library that cannot be read, or that did not load whole with its
// includes, is shown through the error display and fails, with nothing
// imported.
[[nodiscard]] HRESULT Import121Library(CVXClassStore& working, std::wstring_view libraryPath,
                                       std::wstring_view uomPath, WindowHandle owner = nullptr);
