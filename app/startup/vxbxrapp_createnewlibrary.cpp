/*
 * Writes the library file first and opens it only when that succeeded, so a failed creation leaves
 * the open document untouched.
 */
#include "app/startup/vxbxrapp.h"

#include "classstore/newlibraryparameters.h"
#include "classstore/vxclassstore.h"

HRESULT CVXBXRApp::CreateNewLibrary(const NewLibraryParameters& parameters)
{
    const HRESULT created = CVXClassStore::CreateLibraryFile(parameters);
    if (Failed(created)) return created;
    if (LibraryDocument* document = OpenDocumentFile(parameters.Path)) emit documentChanged(document);
    return S_OK;
}
