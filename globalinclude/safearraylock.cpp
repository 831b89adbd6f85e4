/*
 * Locks a vector and keeps its shape in the public fields until Release.
 */
#include "globalinclude/safearraylock.h"

#include "globalinclude/safearrayattach.h"
#include "globalinclude/vxcomexception.h"

HRESULT SafeArrayLock::AttachVector(vx::com::SafeArray* vector, bool own)
{
    VXComException record;
    return RunMethod(record, [&] {
        // Comes first, so the fields are already back at their empty values if LockVector throws.
        Release();
        const HeldDimension dimension = LockVector(record, vector);
        array = vector;
        count = dimension.count;
        lowerBound = dimension.lowerBound;
        type = vector->ElementType();
        owned = own;
    });
}

void SafeArrayLock::Release()
{
    LetGoOfArray(array, owned);
    count = 0;
    lowerBound = 0;
    type = vx::com::VT_EMPTY;
    owned = false;
}
