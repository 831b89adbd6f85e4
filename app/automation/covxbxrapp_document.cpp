/*
 * Implements the application object's document members: reaching the open document, creating a
 * library, opening one and starting File New. Each runs its body through RunMethod with a record
 * that names the method, and errors are raised through that record. The members that answer with a
 * document check the out pointer, set it to null, do their work through the document services and
 * finish in AnswerOpenDocument. An error on the way therefore leaves null in a valid out pointer.
 */
#include "app/automation/automationapplication.h"
#include "app/automation/covxbxrapp.h"
#include "app/automation/covxbxrdoc.h"
#include "app/automation/newdocumentarguments.h"
#include "shell/qstringwide.h"
#include "app/startup/vxbxrapp.h"
#include "classstore/newlibraryparameters.h"
#include "globalinclude/utf8output.h"
#include "globalinclude/vxcomexception.h"

#include <QFileInfo>

#include <string>

namespace {

// The object of the open document, or none.
void AnswerOpenDocument(VXComException& record, CVXBXRApp& documents, IBXRDocument** out)
{
    // With no document open, out keeps the null its caller stored and no error is raised; a caller
    // that needs a document must check for one itself.
    if (LibraryDocument* open = documents.GetLibraryDocument()) {
        RaiseOnFailure(record, CoVXBXRDoc::ForDocument(*open, out));
    }
}

} // namespace

HRESULT CoVXBXRApp::get_ActiveDocument(IBXRDocument** document)
{
    VXComException record;
    record.methodName = L"CoVXBXRApp::get_ActiveDocument";
    return RunMethod(record, [&] {
        CheckOutPointer(record, document);
        *document = nullptr;
        AnswerOpenDocument(record, Linked(record).GetDocumentServices(), document);
    });
}

HRESULT CoVXBXRApp::NewDocument(const vx::com::Bstr& strLibraryName, const vx::com::Variant& strBaseFolder,
                                const vx::com::Variant& IncludedClassStores, IBXRDocument** document)
{
    VXComException record;
    record.methodName = L"CoVXBXRApp::NewDocument";
    return RunMethod(record, [&] {
        CheckOutPointer(record, document);
        *document = nullptr;
        CVXBXRApp& documents = Linked(record).GetDocumentServices();
        // The name is checked before it is used as part of a folder and file path.
        CheckNewLibraryName(record, strLibraryName.View());
        NewLibraryParameters parameters;
        parameters.Name = strLibraryName.View();
        // With the base folder /libs and the name Tools, the path is /libs/Tools/Tools.vxcl.
        parameters.Path = NewLibraryPath(NewDocumentBaseFolder(strBaseFolder), strLibraryName.View());
        ReadIncludedClassStores(record, IncludedClassStores, parameters.ClassStoreNames);
        // Raised before CreateNewLibrary is called, so a clash does not reach the open document or
        // its save prompt.
        if (QFileInfo::exists(ToQString(parameters.Path))) {
            ThrowVXComException(record, E_FAIL, L"The file %ls already exists.", parameters.Path);
        }
        RaiseOnFailure(record, documents.CreateNewLibrary(parameters));
        // Without this check a creation that reports success but leaves no document open would
        // pass as a success with a null answer.
        if (documents.GetLibraryDocument() == nullptr) {
            ThrowVXComException(record, E_UNEXPECTED, L"Unexpected error creating new document");
        }
        AnswerOpenDocument(record, documents, document);
    });
}

HRESULT CoVXBXRApp::OpenDocument(const vx::com::Bstr& strFilePath, IBXRDocument** document)
{
    VXComException record;
    record.methodName = L"CoVXBXRApp::OpenDocument";
    return RunMethod(record, [&] {
        CheckOutPointer(record, document);
        *document = nullptr;
        CVXBXRApp& documents = Linked(record).GetDocumentServices();
        // Only null counts as a failure. The returned pointer is not used further: the answer is
        // whichever document is open now, which after a cancelled prompt is the earlier one.
        if (documents.OpenDocumentFile(strFilePath.View()) == nullptr) {
            ThrowVXComException(record, E_FAIL, L"Unable to open document %ls", strFilePath.View());
        }
        AnswerOpenDocument(record, documents, document);
    });
}

HRESULT CoVXBXRApp::DoFileNew()
{
    VXComException record;
    record.methodName = L"CoVXBXRApp::DoFileNew";
    return RunMethod(record, [&] {
        IAutomationApplication& application = Linked(record);
        // A dialog without a user would wait for an answer that never comes and hold up the
        // client's request. That case raises no error, so the line on stderr is the only sign that
        // nothing was done.
        if (application.UserHasControl()) {
            if (!application.GetDocumentServices().RunFileNewCommand()) {
                ThrowVXComException(record, E_NOTIMPL, L"The new library dialog is not available");
            }
            return;
        }
        vx::WriteUtf8(stderr, L"vxbxr: the new library dialog cannot be shown without a user; nothing was created\n");
    });
}
