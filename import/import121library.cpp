/*
 * Loads the given files into a separate source store, then imports that store into the working one
 * under a context that first receives its skip keys.
 */
#include "import/import121library.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/waitcursor.h"
#include "import/import121skipkeys.h"
#include "import/importcontext.h"
#include "import/importsourcestore.h"

#include <memory>

HRESULT Import121Library(CVXClassStore& working, std::wstring_view libraryPath, std::wstring_view uomPath,
                         WindowHandle owner)
{
    const CWaitCursor wait;
    CVXBXRModule::Instance().OutputColoredText(L"", true, kRgbBlack);
    std::unique_ptr<CVXClassStore> source;
    const ImportSourceFiles files{libraryPath, uomPath, L"Loading 12.1 Library %ls\n"};
    const HRESULT loaded = LoadImportSourceStore(working, files, owner, source);
    // The source pointer starts out null and is dereferenced below, so a failed load has to leave
    // here.
    if (Failed(loaded)) return loaded;
    ImportContext context;
    AddImport121SkipKeys(context);
    ImportIntoWorkingStore(context, *source, working);
    return S_OK;
}
