#pragma once

#include "globalinclude/ownedstring.h"
#include "platform/prefetch.h"

#include <cstdint>

// The characters of the text with the length stored before them.
inline void PrefetchText(const OwnedString& text)
{
    if (text.IsNull()) return;
    vx::PrefetchLine(reinterpret_cast<const char*>(text.c_str()) - sizeof(std::uint64_t));
}
