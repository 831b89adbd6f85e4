#pragma once

#include "platform/hresult.h"

#include <string>

namespace vx::com {

// The system's message text for a result code, without a final line break;
// "Unknown error 0x%0lX" with the code when the system has no text for it.
std::wstring FormatSystemMessage(HRESULT hr);

} // namespace vx::com
