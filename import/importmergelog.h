#pragma once

#include "globalinclude/logseverity.h"
#include "globalinclude/vxbxrmodule.h"

#include <string_view>

// The merges log each change at severity 2 and each change they cannot make
// at severity 3, and go on.

template <class... Args>
void LogMergeChange(std::wstring_view format, const Args&... args)
{
    CVXBXRModule::Instance().LogMessage(LogSeverity::Progress, format, args...);
}

template <class... Args>
void LogMergeRefusal(std::wstring_view format, const Args&... args)
{
    CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, format, args...);
}
