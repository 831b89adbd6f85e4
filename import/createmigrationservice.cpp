/*
 * Puts what VXMigrationService::Create returns into the caller's pointer.
 */
#include "import/migrationservice.h"

#include "import/vxmigrationservice.h"

HRESULT CreateMigrationService(vx::com::ComPtr<IVXMigrationService>& service)
{
    service = VXMigrationService::Create();
    return S_OK;
}
