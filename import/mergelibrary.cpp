/*
 * Loads a library into a store of its own and imports that store into the working one only when
 * the load succeeded.
 */
#include "import/mergelibrary.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/waitcursor.h"
#include "import/importcontext.h"
#include "import/importsourcestore.h"

#include <memory>

HRESULT MergeLibrary(CVXClassStore& working, std::wstring_view libraryPath, bool overwrite, WindowHandle owner)
{
    const CWaitCursor wait;
    CVXBXRModule::Instance().OutputColoredText(L"", true, kRgbBlack);
    // Owns the loaded store until the function returns, so it outlives the import that reads from
    // it.
    std::unique_ptr<CVXClassStore> source;
    const ImportSourceFiles files{libraryPath, {}, L"Merging Library %ls\n"};
    const HRESULT loaded = LoadImportSourceStore(working, files, owner, source);
    if (Failed(loaded)) return loaded;
    ImportContext context;
    // The one overwrite flag sets both overrides; they are not chosen apart here.
    context.overrideDescription = overwrite;
    context.overrideCategoryName = overwrite;
    ImportIntoWorkingStore(context, *source, working);
    return S_OK;
}
