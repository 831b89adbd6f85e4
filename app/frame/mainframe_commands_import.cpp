/*
 * Runs the import, merge and mapping commands on the open library. ExecuteImportCommand gives up
 * without a document; otherwise it either asks for files through the dialogs and hands the choice
 * to an import command, or passes the store or the root library straight to the migration calls.
 */
#include "app/frame/mainframe.h"

#include "shell/iuidialogs.h"
#include "shell/librarydocument.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/waitcursor.h"
#include "import/importcommands.h"
#include "import/translatemappedroutes.h"
#include "objectmodel/omvxclasslibrary.h"

// File > Import: each operation on the open library shows its own errors;
// import and merge tell of their completion only when they succeeded.

namespace {

void ImportChosenLegacyLibrary(IUiDialogs& dialogs, QPointer<LibraryDocument>& document, QWidget* owner)
{
    const std::optional<ImportLibraryChoice> choice = dialogs.RunImportLibraryDialog(owner);
    // An empty choice means there is nothing to import. The document is a reference to the frame's
    // own pointer, so one that went away while the dialog was up is noticed here.
    if (!choice || document.isNull()) return;
    // Made only after the dialog has returned, so the user does not choose files under a wait
    // cursor.
    CWaitCursor wait;
    (void)RunImport121LibraryCommand(document->GetClassStore(), choice->libraryPath, choice->uomPath, owner);
}

void MergeChosenOtherLibrary(IUiDialogs& dialogs, QPointer<LibraryDocument>& document, QWidget* owner)
{
    const std::optional<MergeLibraryChoice> choice = dialogs.RunMergeLibraryDialog(owner);
    // The caller's test of the document was made before the dialog ran, so it has to be repeated.
    if (!choice || document.isNull()) return;
    CWaitCursor wait;
    (void)RunMergeLibraryCommand(document->GetClassStore(), choice->path, choice->overwrite, owner);
}

} // namespace

void CMainFrame::ExecuteImportCommand(Cmd id)
{
    if (document_.isNull()) return;
    // May be null: the datasheet import is then skipped, while LoadMappingFiles passes the null on
    // to the document.
    COMVXClassLibrary* root = document_->GetClassStore().GetRootLibrary();
    switch (id) {
    case Cmd::Import121Library:
        if (dialogs_ != nullptr) ImportChosenLegacyLibrary(*dialogs_, document_, this);
        return;
    case Cmd::MergeLibrary:
        if (dialogs_ != nullptr) MergeChosenOtherLibrary(*dialogs_, document_, this);
        return;
    case Cmd::ImportDatasheetMigration:
        if (root != nullptr) document_->ImportDatasheetMigrationFile(*root);
        return;
    case Cmd::ImportMappingFiles:
        TranslateMappedRoutes(document_->GetClassStore(), document_->GetMigrationService(),
                              static_cast<QWidget*>(this));
        return;
    case Cmd::LoadMappingFiles:
        // The load shows its failures itself.
        (void)document_->ImportMigrationMappingFile(root);
        return;
    case Cmd::QueryRouteMapping:
        if (dialogs_ != nullptr) dialogs_->RunRouteQueryDialog(*document_, this);
        return;
    default: return;
    }
}
