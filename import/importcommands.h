#pragma once

#include "globalinclude/errordisplay.h"
#include "platform/hresult.h"

#include <string_view>

class CVXClassStore;

// The main window's Import 12.1 Library and Merge Library commands once their
// dialogs have given the files: the operation, then its completion notice
// through the user prompt, only when it succeeded. A failure was shown already
// and is returned.
[[nodiscard]] HRESULT RunImport121LibraryCommand(CVXClassStore& working, std::wstring_view libraryPath,
                                                 std::wstring_view uomPath, WindowHandle owner);
[[nodiscard]] HRESULT RunMergeLibraryCommand(CVXClassStore& working, std::wstring_view libraryPath, bool overwrite,
                                             WindowHandle owner);
