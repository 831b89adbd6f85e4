#pragma once

#include "globalinclude/errordisplay.h"
#include "platform/hresult.h"

#include <string_view>

class CVXClassStore;

// Brings another library (a root with its includes, or a compiled class
// store) into the working store: read into a temporary store (a legacy library
// upgraded first, so that its bindings come along), combined there, then every
// item copied or merged. With overwrite, the merged library's category names
// replace the working store's and its descriptions fill empty ones. A library
// that cannot be read, or that did not load whole with its includes, is shown
// through the error display and fails, with nothing merged.
[[nodiscard]] HRESULT MergeLibrary(CVXClassStore& working, std::wstring_view libraryPath, bool overwrite,
                                   WindowHandle owner = nullptr);
