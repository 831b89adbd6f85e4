/*
 * Implements the document object's members: its application, its class store, saving, and the root
 * library's file and folder names. Each runs through RunMethod with a record naming the method and
 * gets the document from Open, so a closed object raises an error before any document data is
 * read.
 */
#include "app/automation/covxbxrapp.h"
#include "app/automation/covxbxrdoc.h"
#include "shell/librarydocument.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omvxclasslibrary.h"

namespace {

// The class store must have a root library, as its pointer is dereferenced directly.
const COMVXClassLibrary& RootOf(LibraryDocument& document) { return *document.GetClassStore().GetRootLibrary(); }

} // namespace

HRESULT CoVXBXRDoc::get_Application(IBXRApplication** application)
{
    VXComException record;
    record.methodName = L"CoVXBXRDoc::get_Application";
    return RunMethod(record, [&] {
        // Called for its check alone: a closed document object does not lead to the application
        // either.
        Open(record);
        CheckOutPointer(record, application);
        void* linked = nullptr;
        // The id asked for is IBXRApplication's, which makes the cast from void* below valid; the
        // reference that comes with it passes to the caller.
        RaiseOnFailure(record, CoVXBXRApp::CreateObject(nullptr, IBXRApplication::kIID, &linked));
        *application = static_cast<IBXRApplication*>(linked);
    });
}

HRESULT CoVXBXRDoc::get_ClassStore(IBXRClassStore** classStore)
{
    VXComException record;
    record.methodName = L"CoVXBXRDoc::get_ClassStore";
    return RunMethod(record, [&] {
        CheckOutPointer(record, classStore);
        RaiseOnFailure(record, Open(record).GetClassStore().GetInterface(classStore));
    });
}

HRESULT CoVXBXRDoc::Save()
{
    VXComException record;
    record.methodName = L"CoVXBXRDoc::Save";
    return RunMethod(record, [&] { RaiseOnFailure(record, Open(record).SaveWithoutQuestions()); });
}

HRESULT CoVXBXRDoc::get_FileName(vx::com::Bstr* fileName)
{
    VXComException record;
    record.methodName = L"CoVXBXRDoc::get_FileName";
    return RunMethod(record, [&] {
        // Opening comes before the pointer check, so a closed object given a null pointer reports
        // the closed document; get_ClassStore checks the pointer first.
        LibraryDocument& document = Open(record);
        CheckOutPointer(record, fileName);
        *fileName = vx::com::Bstr(RootOf(document).GetFileName().view());
    });
}

HRESULT CoVXBXRDoc::get_FolderName(vx::com::Bstr* folderName)
{
    VXComException record;
    record.methodName = L"CoVXBXRDoc::get_FolderName";
    return RunMethod(record, [&] {
        LibraryDocument& document = Open(record);
        // Neither this member nor get_FileName clears the string beforehand, so after an error the
        // caller's value is as it was.
        CheckOutPointer(record, folderName);
        *folderName = vx::com::Bstr(RootOf(document).GetFolder());
    });
}
