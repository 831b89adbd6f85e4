/*
 * Turns a browse description and the edit's present text into an open-file prompt, and the answer
 * into the edit's next text.
 */
#include "dialogs/importlibrarybrowse.h"

#include "globalinclude/userpromptregistry.h"

#include <optional>

std::wstring BrowseLibraryFile(const LibraryFileBrowse& browse, std::wstring_view currentText)
{
    FileChoice choice;
    choice.title = browse.title;
    choice.filter = browse.filter;
    choice.defaultSuffix = browse.defaultSuffix;
    choice.fileName = currentText;
    const std::optional<std::wstring> chosen = UserPromptRegistry::Current().ChooseFileToOpen(choice);
    // Falling back to the old text lets a caller set the result without testing for Cancel.
    return chosen ? *chosen : std::wstring(currentText);
}
