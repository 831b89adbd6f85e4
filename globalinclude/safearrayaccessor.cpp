/*
 * Attaches an array by locking it first and then copying its shape into the public fields, so
 * readers need not ask the array again. Errors raised on the way come back as the HRESULT of
 * RunMethod.
 */
#include "globalinclude/safearrayaccessor.h"

#include "globalinclude/safearrayattach.h"
#include "globalinclude/vxcomexception.h"

HRESULT SafeArrayAccessor::AttachMatrix(vx::com::SafeArray* matrix, bool own)
{
    VXComException record;
    return RunMethod(record, [&] {
        // The fields are reset before the lock is tried and filled after it succeeds, so a failed
        // attach leaves an empty holder.
        Release();
        const HeldMatrix shape = LockMatrix(record, matrix);
        array = matrix;
        rows = shape.rows.count;
        rowLowerBound = shape.rows.lowerBound;
        columns = shape.columns.count;
        columnLowerBound = shape.columns.lowerBound;
        type = matrix->ElementType();
        owned = own;
    });
}

HRESULT SafeArrayAccessor::AttachVector(vx::com::SafeArray* vector, bool own)
{
    VXComException record;
    return RunMethod(record, [&] {
        Release();
        const HeldDimension dimension = LockVector(record, vector);
        array = vector;
        rows = dimension.count;
        rowLowerBound = dimension.lowerBound;
        type = vector->ElementType();
        owned = own;
    });
}

void SafeArrayAccessor::Release()
{
    // This sets array to null, so a repeated Release, such as the destructor's, does not unlock
    // twice.
    LetGoOfArray(array, owned);
    rows = 0;
    rowLowerBound = 0;
    columns = 0;
    columnLowerBound = 0;
    type = vx::com::VT_EMPTY;
    owned = false;
}
