#include "shell/librarydocument.h"

#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/waitcursor.h"
#include "import/vxclassviewmigrationparser.h"

#include <optional>
#include <string>

// A reader that fails has either told the user itself (E_ABORT) or left its
// reason on the thread, which is shown here; in both cases the views are not
// refreshed, as nothing was imported.
void LibraryDocument::ImportDatasheetMigrationFile(COMVXClassLibrary& library)
{
    FileChoice choice;
    choice.filter = L"Tolvik Ferrano Class Library Files (*.vxmf)";
    choice.defaultSuffix = L"vxmf";
    choice.mayNotExist = true;
    const std::optional<std::wstring> path = UserPromptRegistry::Current().ChooseFileToOpen(choice);
    if (!path) return;

    CWaitCursor wait;
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"    Importing Datasheet Migration File %ls\n", *path);
    const HRESULT imported = datasheetReader_ ? datasheetReader_(*path, library) : ReadMigrationFile(*path, library);
    if (imported == E_ABORT) return;
    if (Failed(imported)) {
        ShowThreadError(imported);
        return;
    }
    UpdateAllViews();
}

HRESULT LibraryDocument::ReadMigrationFile(std::wstring_view path, COMVXClassLibrary& library)
{
    return VXClassViewMigrationParser::ImportMigrationFile(library, store_, path, migrationService_.Get(), owner_);
}
