#pragma once

#include "platform/hresult.h"

#include <string>
#include <string_view>

namespace vx::com {

// The error text of one error raised with neither a source, an activity nor a
// place in the code: <VXError Desc="..." HR="..." />, "Desc" left out when the
// description is empty, every '"' in it written as an apostrophe. The layers
// that own error records build longer texts; this one is for the protocol's
// own refusals, made below those layers.
std::wstring VXErrorElement(std::wstring_view description, HRESULT hr);
// The same element with the system's text for the code as its description.
std::wstring SystemErrorElement(HRESULT hr);

} // namespace vx::com
