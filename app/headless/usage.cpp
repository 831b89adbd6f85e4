/*
 * Holds the usage text as one constant and writes it as UTF-8 to the stream the caller names. A
 * wrong compile call gets one line saying what is wrong, followed by the same text, both on
 * stderr.
 */
#include "app/headless/usage.h"

#include "globalinclude/utf8output.h"
#include "platform/format.h"

#include <string_view>

namespace {

// The switches and exit statuses are only described here, not decided, so a change to either must
// be made in this text too.
constexpr std::wstring_view kUsage =
    L"Usage: vxbxr /Compile <library> <class store file>\n"
    L"       vxbxr [<library or class store file>]\n"
    L"       vxbxr /Automation\n"
    L"       vxbxr /RegServer | /UnregServer\n"
    L"       vxbxr --help | -h\n"
    L"\n"
    L"  /Compile      opens the library with its includes, checks it and writes the class store file,\n"
    L"                with no window; messages go to stderr\n"
    L"                Exit status: 0 compiled, 1 usage, 2 library not opened, 3 check errors, 4 compile failed\n"
    L"  <file>        opens a library (.vxcl, .vxci) or class store (.vxcs) in the editor window;\n"
    L"                with no file the window opens empty\n"
    L"  /Automation   serves one automation client in JSON lines on stdin and stdout (also /Embedding)\n"
    L"  /RegServer    registers the program, its file types and its automation server with the desktop\n"
    L"                (also /Register); /UnregServer (also /Unregister) removes them\n"
    L"  --help, -h    prints this text\n"
    L"\n"
    L"Switches begin with '/' or '-' and are read without regard to case.\n";

} // namespace

void PrintUsage(std::FILE* stream)
{
    vx::WriteUtf8(stream, kUsage);
}

void PrintCompileUsageError(std::wstring_view extraArgument)
{
    // The default empty argument stands for missing file names. With the plain arguments a.vxcl
    // a.vxcs b.vxcl, the caller passes b.vxcl and the message quotes it.
    if (extraArgument.empty()) {
        vx::WriteUtf8(stderr, L"vxbxr: Compile needs a library and a class store file\n");
    } else {
        vx::WriteUtf8(stderr, vx::Format(L"vxbxr: Compile takes a library and a class store file only, not also \"%ls\"\n",
                                         extraArgument));
    }
    PrintUsage(stderr);
}
