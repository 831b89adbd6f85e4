/*
 * Splits a program path at its last slash, and can take that path from the running process.
 */
#include "app/startup/moduleidentity.h"

#include "platform/utf8.h"

#include <filesystem>
#include <system_error>

ModuleIdentity ModuleIdentity::ForProgram(std::wstring_view programPath)
{
    ModuleIdentity identity;
    identity.programPath = programPath;
    const std::size_t slash = programPath.rfind(L'/');
    if (slash == std::wstring_view::npos) {
        identity.folder = programPath;
        identity.displayName = programPath;
    } else {
        // "/opt/app/tool" has its last slash at index 8, giving "/opt/app" and "tool"; "/tool"
        // gives an empty folder.
        identity.folder = programPath.substr(0, slash);
        identity.displayName = programPath.substr(slash + 1);
    }
    return identity;
}

ModuleIdentity ModuleIdentity::OfRunningProgram()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    // On an error all three fields come out empty.
    return ForProgram(error ? std::wstring() : vx::Utf8ToWide(path.native()));
}
