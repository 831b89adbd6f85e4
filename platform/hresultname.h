#pragma once

#include "platform/hresult.h"

#include <string>

namespace vx::com {

// How error texts and the automation protocol name a result code: the eight
// common failures by name (E_NOTIMPL, E_NOINTERFACE, E_POINTER, E_FAIL,
// E_UNEXPECTED, E_ACCESSDENIED, E_OUTOFMEMORY, E_INVALIDARG), any other code as
// "0x" and its 32 bits in lower-case hexadecimal without leading zeros.
std::wstring HResultName(HRESULT hr);

} // namespace vx::com
