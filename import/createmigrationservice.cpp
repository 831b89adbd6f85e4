#include "import/migrationservice.h"

#include "globalinclude/vxcomexception.h"

HRESULT CreateMigrationService(vx::com::ComPtr<IVXMigrationService>& service)
{
    service = nullptr;
    VXComException record;
    record.SetErrorFormat(E_NOTIMPL, L"The migration service is not available");
    return record.GetResult();
}
