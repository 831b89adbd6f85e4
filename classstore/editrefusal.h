#pragma once

#include "classstore/editresult.h"
#include "globalinclude/vxcomexception.h"
#include "platform/hresult.h"

// Refuses an edit with its reason: the error text goes onto the thread's error
// info, where automation callers and the user interface read why nothing was
// stored. The format's arguments are names and paths, never the format itself.
template <class... Args>
EditResult RefuseEdit(HRESULT hr, const wchar_t* format, const Args&... args)
{
    VXComException record;
    record.SetErrorFormat(hr, format, args...);
    (void)record.GetResult();  // only installs the text on the thread
    return EditResult::Refused;
}
