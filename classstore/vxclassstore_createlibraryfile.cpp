#include "classstore/createdirectorypath.h"
#include "classstore/newlibraryparameters.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"

namespace {

// The library that the file is to hold: its header and includes, no items.
void FillNewLibrary(COMVXClassLibrary& library, const NewLibraryParameters& parameters)
{
    library.Name = OwnedString(parameters.Name);
    library.Comments = OwnedString(parameters.Comments);
    library.Author = OwnedString(parameters.Author);
    library.Company = OwnedString(parameters.Company);
    library.Format = 1;
    library.SetPath(parameters.Path);
    for (const OwnedString& name : parameters.ClassStoreNames) {
        COMInclude& include = library.AddInclude();
        include.Library = &library;
        include.FileName.Assign(name.c_str());
    }
}

} // namespace

HRESULT CVXClassStore::CreateLibraryFile(const NewLibraryParameters& parameters)
{
    VXComException record;
    return RunMethod(record, [&] {
        // The library is written the way a store saves its own, through a store
        // of its own that goes again at once.
        CVXClassStore store;
        COMVXClassLibrary& library = store.AddLibrary();
        FillNewLibrary(library, parameters);
        // A library never writes a class store file: the save would succeed
        // with no file.
        if (library.Compiled) {
            ThrowVXComException(record, E_INVALIDARG, L"A new library cannot be the class store file %ls",
                                parameters.Path);
        }
        record.SetResult(CreateDirectoryPath(parameters.Path));
        if (Failed(record.hr)) Rethrow(record);
        OMLibraryFileWriter writer;
        record.SetResult(library.Save(writer));
        if (Failed(record.hr)) Rethrow(record);
    });
}
