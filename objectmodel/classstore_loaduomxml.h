#pragma once

#include "globalinclude/errordisplay.h"
#include "platform/hresult.h"

#include <memory>

class COMVXClassLibrary;
class ILibraryOwner;

// The name and file name of the library that holds a class store's UOM
// definitions.
inline constexpr wchar_t kCustomUOMLibraryName[] = L"CustomUOMs";
inline constexpr wchar_t kCustomUOMLibraryFile[] = L"CustomUOMs.vxci";

// The class store's load of a UOM definitions file, once the store has let go of
// its previous custom-UOM library; the store keeps what this gives as its new one.
//
// An empty or null path gives no library and logs nothing. Otherwise the file
// is read into a new library of the store named "CustomUOMs" (file and path
// "CustomUOMs.vxci", Format 1), and its quantity types are post-processed. When
// the file cannot be read, is not well-formed, holds a number that is not one,
// or holds no UOM definitions, the error (led by "Unable to load UOM XMl file"
// and the path, with the parser's position) is shown to the user through
// ReportError with the owner window, left on the thread and returned, and no
// library is given. The progress lines are logged as Progress either way.
[[nodiscard]] HRESULT LoadUOMDefinitionsLibrary(ILibraryOwner* store, const wchar_t* path, WindowHandle owner,
                                  std::unique_ptr<COMVXClassLibrary>& library);
