#pragma once

#include "globalinclude/errordisplay.h"
#include "platform/hresult.h"

#include <memory>
#include <string_view>

struct ImportContext;
class CVXClassStore;

// What the store that an import or a merge reads from is made of.
struct ImportSourceFiles {
    // The library with its includes; empty for none.
    std::wstring_view library;
    // A UOM definitions file; empty for none.
    std::wstring_view uomDefinitions;
    // Logged at severity 2 with the library's path before it is read.
    const wchar_t* loadingLine = nullptr;
};

// A temporary store with the working store's search path, holding the UOM
// definitions and the library, its legacy libraries upgraded, combined. Its
// lines reach the user only at the "High" level, and then only those of
// severity 2 and 3; the user's threshold is back on every way out. A library
// that cannot be read, or one of whose includes is missing or did not load
// whole, is shown through the error display and fails: no store is given
// then. A UOM file that cannot be read is shown by its loader and the load
// goes on.
[[nodiscard]] HRESULT LoadImportSourceStore(const CVXClassStore& working, const ImportSourceFiles& files,
                                            WindowHandle owner, std::unique_ptr<CVXClassStore>& out);

// The walk of the source store into the working store, then the notice that
// the workspace is to be built again.
void ImportIntoWorkingStore(const ImportContext& context, const CVXClassStore& source, CVXClassStore& working);
