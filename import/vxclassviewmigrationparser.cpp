/*
 * Runs the import of one migration file from parsing to clean-up. The file element makes the class
 * view and passes its content to root_, whose handlers share context_, where both views are
 * recorded. When parsing fails, the views that the import made are deleted before the error is
 * reported.
 */
#include "import/vxclassviewmigrationparser.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/classstorehost.h"
#include "globalinclude/vxcomexception.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

#include <string>

namespace {

constexpr wchar_t kFileNotImported[] = L"The datasheet migration file %ls could not be imported";

} // namespace

// root_ and its handlers keep references to context_, so context_ has to be declared, and thereby
// built, before root_.
VXClassViewMigrationParser::VXClassViewMigrationParser(COMVXClassLibrary& library, CVXClassStore& store,
                                                       IVXMigrationService* service, WindowHandle owner)
    : context_{store, library, service, owner}, root_(context_)
{
}

HRESULT VXClassViewMigrationParser::ImportMigrationFile(COMVXClassLibrary& library, CVXClassStore& store,
                                                        std::wstring_view path, IVXMigrationService* service,
                                                        WindowHandle owner)
{
    VXClassViewMigrationParser parser(library, store, service, owner);
    // A string_view need not end in a null character, so Parse gets a terminated copy.
    const HRESULT parsed = parser.Parse(std::wstring(path).c_str());
    if (Succeeded(parsed)) return parsed;
    // The deletes combine the store, so the parse's error is kept aside first.
    VXComException record;
    record.SetResult(parsed);
    parser.RemoveUnfinishedViews();
    // The user already knows about an abort, so it goes back without an error text, but after the
    // clean-up.
    if (parsed == E_ABORT) return parsed;
    record.SetErrorFormat(parsed, kFileNotImported, path);
    return record.GetResult();
}

// The file's view is made with the file element, nameless until its ViewName.
HRESULT VXClassViewMigrationParser::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    if (elementId != VxmfId::kMigrationFile) return S_OK;
    context_.fileView = context_.store.NewClassView(L"", &context_.library);
    if (context_.fileView == nullptr) return E_FAIL;
    *handler = &root_;
    return S_OK;
}

HRESULT VXClassViewMigrationParser::EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* /*childHandler*/)
{
    IClassStoreHost* host = context_.store.GetClassStoreHost();
    // The refresh waits for the end of the file element, when the views have received their
    // content.
    if (elementId == VxmfId::kMigrationFile && host != nullptr) host->OnWorkspaceRefresh();
    return S_OK;
}

void VXClassViewMigrationParser::RemoveUnfinishedViews()
{
    if (context_.fileView != nullptr) (void)context_.fileView->Delete(&context_.library);  // whole or not, it is gone from the library
    // Clearing the pointers and the flag makes a second call do nothing.
    context_.fileView = nullptr;
    if (context_.madeCompositeView && context_.compositeView != nullptr) (void)context_.compositeView->Delete(&context_.library);  // as above
    context_.compositeView = nullptr;
    context_.madeCompositeView = false;
}
