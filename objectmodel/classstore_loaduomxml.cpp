/*
 * Loads a UOM definitions file into a fresh library that the caller gets only when the whole load
 * succeeded. The public function creates the library, then runs the parse and the post-processing
 * under RunMethod. One VXComException record passes the result and the error text between these
 * steps. The helpers leave by throwing when a step fails, and the HRESULT of RunMethod decides
 * whether the error is reported or the library handed over.
 */
#include "objectmodel/classstore_loaduomxml.h"

#include "globalinclude/reporterror.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/uomquantitytypepostprocess.h"
#include "objectmodel/vxuomschemareader.h"

#include <memory>
#include <utility>

namespace {

std::unique_ptr<COMVXClassLibrary> NewCustomUOMLibrary(ILibraryOwner* store)
{
    auto library = std::make_unique<COMVXClassLibrary>(store);
    library->Name = OwnedString(kCustomUOMLibraryName);
    library->SetPath(kCustomUOMLibraryFile);
    library->Format = 1;
    return library;
}

[[noreturn]] void RaiseLoadFailure(VXComException& record, const wchar_t* path)
{
    ThrowVXComExceptionAt(record, SourceLocation::Current(), L"Unable to load UOM XMl file %ls", path);
}

void ReadUOMDefinitions(VXComException& record, COMVXClassLibrary& library, const wchar_t* path)
{
    VXUOMSchemaReader reader(library);
    record.SetResult(reader.Parse(path));
    // The parser's result is already in the record here, so the raised error keeps that code.
    if (Failed(record.hr)) RaiseLoadFailure(record, path);
    // A parse can succeed without meeting a definition; without this test the caller would get an
    // empty library and a success code.
    if (!reader.FoundDefinitions()) {
        record.SetErrorAt(SourceLocation::Current(), E_FAIL,
                          L"The file holds no UOMDefinitions, QuantityType, UOM or UOMSet element");
        RaiseLoadFailure(record, path);
    }
    // Reached only after a parse that found definitions, since RaiseLoadFailure does not return.
    PostProcessUOMQuantityTypes(library);
}

} // namespace

HRESULT LoadUOMDefinitionsLibrary(ILibraryOwner* store, const wchar_t* path, WindowHandle owner,
                                  std::unique_ptr<COMVXClassLibrary>& library)
{
    // Cleared before the first return, so an empty path or a failed load leaves null here and not
    // an earlier library.
    library.reset();
    if (IsEmptyText(path)) return S_OK;
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.LogMessage(LogSeverity::Progress, L"Loading UOM Definitions from %ls ...\n", path);

    // Held locally until the load has succeeded; after a failure the partly filled library is
    // destroyed on return.
    std::unique_ptr<COMVXClassLibrary> loaded = NewCustomUOMLibrary(store);
    VXComException record;
    record.methodName = L"CVXClassStore::LoadUOMDefinitions";
    const HRESULT hr = RunMethod(record, [&] { ReadUOMDefinitions(record, *loaded, path); });
    if (Failed(hr)) {
        ReportError(record, owner);
    } else {
        library = std::move(loaded);
    }
    module.LogMessage(LogSeverity::Progress, L"Loading UOM Definitions from %ls ... Finished\n", path);
    return hr;
}
