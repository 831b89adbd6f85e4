#pragma once

#include <cstdio>
#include <string_view>

namespace vx {

// Writes the text to the stream as UTF-8 bytes and flushes, whatever the C
// locale; wide stdio is never used, so the stream keeps its byte orientation.
void WriteUtf8(std::FILE* stream, std::wstring_view text);

} // namespace vx
