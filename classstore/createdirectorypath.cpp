#include "classstore/createdirectorypath.h"

#include "globalinclude/vxcomexception.h"
#include "platform/errnohresult.h"
#include "platform/filepath.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

constexpr std::uint32_t kWin32Facility = 0x80070000u;

// The code that the error text names: the Windows code of a mapped failure;
// an errno that has no mapping gave E_FAIL, so its own value is named instead.
std::int32_t ReportedCode(HRESULT hr, int error)
{
    const auto bits = static_cast<std::uint32_t>(hr);
    if ((bits & 0xFFFF0000u) == kWin32Facility) return static_cast<std::int32_t>(bits & 0xFFFFu);
    return error;
}

std::size_t SkipSeparators(std::wstring_view text, std::size_t at)
{
    while (at < text.size() && vx::IsPathSeparator(text[at])) ++at;
    return at;
}

std::size_t NextSeparator(std::wstring_view text, std::size_t at)
{
    while (at < text.size() && !vx::IsPathSeparator(text[at])) ++at;
    return at;
}

// A component below a file is a missing path, as Windows reports it; the
// other values map as every file operation maps them.
HRESULT FolderFailureResult(int error, std::wstring_view folder)
{
    if (error == ENOTDIR) return HResultFromWin32(vx::kWin32PathNotFound);
    return vx::HResultFromErrno(error, folder);
}

void MakeFolder(VXComException& record, std::wstring_view folder)
{
    if (mkdir(vx::ToNativePath(folder).c_str(), 0777) == 0) return;
    const int error = errno;
    if (error == EEXIST) return;
    const HRESULT hr = FolderFailureResult(error, folder);
    ThrowVXComException(record, hr, L"Unable to create directory %ls (%ls, error code = %ld)", folder,
                        vx::ErrnoText(error), ReportedCode(hr, error));
}

} // namespace

HRESULT CreateDirectoryPath(std::wstring_view path)
{
    VXComException record;
    return RunMethod(record, [&] {
        const std::wstring_view folder = vx::PathFolder(path);
        for (std::size_t at = SkipSeparators(folder, 0); at < folder.size();) {
            const std::size_t end = NextSeparator(folder, at);
            MakeFolder(record, folder.substr(0, end));
            at = SkipSeparators(folder, end);
        }
    });
}
