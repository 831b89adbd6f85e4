/*
 * Answers translation requests from mapping tables held in memory. LoadMappingFiles fills the
 * tables and the two translate methods look names up in them; until a load there is nothing to
 * find. Loading and translating run inside RunMethod, with an error record that names the method.
 */
#include "import/vxmigrationservice.h"

#include "globalinclude/vxcomexception.h"
#include "import/mappingfilereader.h"
#include "import/mappinglistfile.h"

#include <vector>

vx::com::ComPtr<VXMigrationService> VXMigrationService::Create()
{
    return vx::com::ComPtr<VXMigrationService>(new VXMigrationService());
}

HRESULT VXMigrationService::QueryInterface(const vx::com::Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (iid != vx::com::kIID_IUnknown && iid != kIID_IVXMigrationService) return E_NOINTERFACE;
    // The pointer handed out carries its own reference, which the caller has to release.
    AddRef();
    *out = static_cast<IVXMigrationService*>(this);
    return S_OK;
}

HRESULT VXMigrationService::SetCallback(IVXMigrationCB* callback)
{
    callback_ = vx::com::ComPtr<IVXMigrationCB>(callback);
    return S_OK;
}

HRESULT VXMigrationService::LoadMappingFiles(const vx::com::Bstr& path)
{
    VXComException record;
    record.methodName = L"VXMigrationService::LoadMappingFiles";
    return RunMethod(record, [&] {
        std::vector<std::wstring> files;
        record.SetResult(ReadMappingList(path.View(), files));
        if (Failed(record.hr)) Rethrow(record);
        // With three files in the list and a bad third, Rethrow leaves before the assignment to
        // mappings_, and what the first two gave is dropped with this local.
        MigrationMappings loaded;
        for (const std::wstring& file : files) {
            record.SetResult(ReadMappingFile(file, loaded));
            if (Failed(record.hr)) Rethrow(record);
        }
        mappings_ = std::move(loaded);
    });
}

HRESULT VXMigrationService::TranslateClass(const vx::com::Bstr& oldName, vx::com::Bstr* newName)
{
    VXComException record;
    record.methodName = L"VXMigrationService::TranslateClass";
    return RunMethod(record, [&] {
        CheckOutPointer(record, newName);
        // A name without a mapping is not an error: the call succeeds with empty text, and the
        // caller decides what to keep.
        const std::wstring* mapped = mappings_.FindClass(oldName.View());
        *newName = vx::com::Bstr(mapped != nullptr ? *mapped : std::wstring());
    });
}

HRESULT VXMigrationService::TranslateRoute(const vx::com::Bstr& className, const vx::com::Bstr& route,
                                           vx::com::Bstr* translated)
{
    VXComException record;
    record.methodName = L"VXMigrationService::TranslateRoute";
    return RunMethod(record, [&] {
        CheckOutPointer(record, translated);
        // An empty route is answered with empty text at once, without searching the class or
        // asking the callback for superclasses.
        const std::wstring* mapped = route.IsEmpty() ? nullptr : FindRoute(record, className, route.View());
        *translated = vx::com::Bstr(mapped != nullptr ? *mapped : std::wstring());
    });
}
