/*
 * Replaces the custom UOM library; the old one goes before the load, so a failed load can leave
 * the store without one.
 */
#include "classstore/vxclassstore.h"
#include "objectmodel/classstore_loaduomxml.h"
#include "objectmodel/omvxclasslibrary.h"

HRESULT CVXClassStore::LoadUOMDefinitions(const wchar_t* path)
{
    SetCustomUOMLibrary(nullptr);
    std::unique_ptr<COMVXClassLibrary> library;
    const HRESULT result = LoadUOMDefinitionsLibrary(this, path, errorOwner_, library);
    // Depends on the library, not on the result: one that came with a failure is kept too.
    if (library) SetCustomUOMLibrary(std::move(library));
    return result;
}
