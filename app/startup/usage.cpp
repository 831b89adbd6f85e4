/*
 * Writes a fixed text, holding the reason, the call syntax and the exit statuses, as UTF-8 to the
 * stream the caller gives.
 */
#include "app/startup/usage.h"

#include "globalinclude/utf8output.h"

#include <string_view>

namespace {

constexpr std::wstring_view kUsage =
    L"vxbxr: Compile needs a library and a class store file\n"
    L"Usage: vxbxr /Compile <library> <class store file>\n"
    L"Exit status: 0 compiled, 1 usage, 2 library not opened, 3 check errors, 4 compile failed\n";

} // namespace

void PrintUsage(std::FILE* stream)
{
    vx::WriteUtf8(stream, kUsage);
}
