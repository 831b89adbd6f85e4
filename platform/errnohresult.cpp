#include "platform/errnohresult.h"

#include "platform/filepath.h"
#include "platform/format.h"
#include "platform/utf8.h"

#include <cerrno>
#include <cstring>

namespace vx {

namespace {

// A missing file in a missing folder is "path not found" on Windows.
std::uint32_t NotFoundCode(std::wstring_view path)
{
    if (path.empty()) return kWin32FileNotFound;
    const std::wstring_view folder = PathFolder(path);
    if (folder.empty()) return kWin32FileNotFound;  // the current folder or the root
    return IsExistingFolder(folder) ? kWin32FileNotFound : kWin32PathNotFound;
}

} // namespace

HRESULT HResultFromErrno(int error, std::wstring_view path)
{
    switch (error) {
    case 0: return S_OK;
    case ENOENT: return HResultFromWin32(NotFoundCode(path));
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return HResultFromWin32(kWin32AccessDenied);
    case ENOSPC: return HResultFromWin32(kWin32DiskFull);
    case ENAMETOOLONG: return HResultFromWin32(kWin32FilenameTooLong);
    default: return E_FAIL;
    }
}

std::wstring ErrnoText(int error)
{
    // strerrordesc_np is the untranslated text, so messages do not change with
    // the user's locale.
    if (const char* text = ::strerrordesc_np(error)) return Utf8ToWide(text);
    return Format(L"Unknown error %d", error);
}

ErrnoFailure DescribeErrno(int error, std::wstring_view path)
{
    return {HResultFromErrno(error, path), ErrnoText(error)};
}

} // namespace vx
