/*
 * Runs a library import or merge and announces success. Each command passes its operation's result
 * as an argument to one shared helper, so the operation has ended before the notice can appear.
 */
#include "import/importcommands.h"

#include "globalinclude/userpromptregistry.h"
#include "import/import121library.h"
#include "import/mergelibrary.h"

namespace {

HRESULT TellCompleted(HRESULT result, std::wstring_view text)
{
    if (Failed(result)) return result;
    // An information notice has only its OK button.
    (void)UserPromptRegistry::Current().Ask({text, {}, PromptIcon::Information, PromptButtons::Ok});
    // The operation's own code goes back, not the prompt's answer, so a success code other than
    // S_OK survives.
    return result;
}

} // namespace

HRESULT RunImport121LibraryCommand(CVXClassStore& working, std::wstring_view libraryPath, std::wstring_view uomPath,
                                   WindowHandle owner)
{
    return TellCompleted(Import121Library(working, libraryPath, uomPath, owner), L"Import completed");
}

HRESULT RunMergeLibraryCommand(CVXClassStore& working, std::wstring_view libraryPath, bool overwrite,
                               WindowHandle owner)
{
    return TellCompleted(MergeLibrary(working, libraryPath, overwrite, owner), L"Merge completed");
}
