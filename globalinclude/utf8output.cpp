/*
 * Converts a wide text to UTF-8 in memory and writes the bytes to a C stream.
 */
#include "globalinclude/utf8output.h"

#include "platform/utf8.h"

#include <string>

namespace vx {

void WriteUtf8(std::FILE* stream, std::wstring_view text)
{
    const std::string bytes = WideToUtf8(text);
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace vx
