/*
 * Copies a C string into an owned text; null stays null.
 */
#include "platform/bstr.h"

namespace vx::com {

Bstr::Bstr(const wchar_t* text)
{
    if (text != nullptr) text_.emplace(text);
}

} // namespace vx::com
