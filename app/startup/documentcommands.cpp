/*
 * Enables and runs Save and Close on whichever library document the application holds at the
 * moment of the call.
 */
#include "app/startup/documentcommands.h"

#include "app/startup/vxbxrapp.h"
#include "shell/librarydocument.h"

bool CDocumentCommands::Handles(Cmd id) const
{
    return id == Cmd::Save || id == Cmd::Close;
}

void CDocumentCommands::Update(Cmd id, CommandState& state) const
{
    const LibraryDocument* document = application_.GetLibraryDocument();
    // The null test comes first, as IsModified is read only for Save on an open document.
    state.enabled = document != nullptr && (id != Cmd::Save || document->IsModified());
}

void CDocumentCommands::Execute(Cmd id)
{
    LibraryDocument* document = application_.GetLibraryDocument();
    if (document == nullptr) return;
    if (id == Cmd::Save) {
        // A failed or declined save has told the user and keeps the document modified.
        (void)document->Save();
        return;
    }
    if (application_.SaveModified()) application_.CloseDocument();
}
