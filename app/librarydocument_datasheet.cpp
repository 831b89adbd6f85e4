#include "app/librarydocument.h"

#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "globalinclude/waitcursor.h"

#include <optional>
#include <string>

namespace {

[[nodiscard]] HRESULT NoDatasheetReader(std::wstring_view /*path*/, COMVXClassLibrary& /*library*/)
{
    VXComException record;
    record.SetErrorFormat(E_NOTIMPL, L"The datasheet migration file reader is not available");
    return record.GetResult();
}

} // namespace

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
    const HRESULT imported = datasheetReader_ ? datasheetReader_(*path, library) : NoDatasheetReader(*path, library);
    if (imported == E_ABORT) return;
    if (Failed(imported)) {
        ShowThreadError(imported);
        return;
    }
    UpdateAllViews();
}
