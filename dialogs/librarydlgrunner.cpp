/*
 * Resolves the request's item to a library and runs its sheet modally, handing back an empty
 * result when document or library is missing.
 */
#include "dialogs/librarydlgrunner.h"

#include "dialogs/librarydlg.h"
#include "shell/librarydocument.h"

ItemDialogResult RunLibraryDialog(LibraryDocument* document, const ItemDialogRequest& request)
{
    if (document == nullptr) return {};
    COMVXClassLibrary* library = document->GetClassStore().Resolve(request.item).library;
    if (library == nullptr) return {};
    CLibraryDlg sheet(*library, request.parent);
    return {.accepted = sheet.exec() == QDialog::Accepted, .created = {}};
}
