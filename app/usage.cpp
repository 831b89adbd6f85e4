/*
 * Joins a reason picked by the start mode with the usage text common to all modes, and writes both
 * in one call.
 */
#include "app/usage.h"

#include "globalinclude/utf8output.h"

#include <string>
#include <string_view>

namespace {

constexpr std::wstring_view kUsage =
    L"Usage: vxbxr /Compile <library> <class store file>\n"
    L"Exit status: 0 compiled, 1 usage, 2 library not opened, 3 check errors, 4 compile failed\n";

std::wstring_view Reason(StartMode mode)
{
    // Every mode other than BatchUsageError gets the second text, a newly added mode too.
    if (mode == StartMode::BatchUsageError) return L"vxbxr: Compile needs a library and a class store file\n";
    return L"vxbxr: this program runs the batch compile only; the window, the automation server and "
           L"registration are not available yet\n";
}

} // namespace

void PrintUsage(StartMode mode, std::FILE* stream)
{
    std::wstring text(Reason(mode));
    text += kUsage;
    vx::WriteUtf8(stream, text);
}
