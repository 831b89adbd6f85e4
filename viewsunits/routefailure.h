#pragma once

#include "globalinclude/vxcomexception.h"
#include "platform/hresult.h"

// Fails a route operation: E_FAIL with the formatted message as the thread's
// error info, which the checks read back as the failure's description.
template <class... Args>
[[nodiscard]] HRESULT RouteFailure(const wchar_t* format, const Args&... args)
{
    VXComException record;
    record.SetErrorFormat(E_FAIL, format, args...);
    return record.GetResult();
}
