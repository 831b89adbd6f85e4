#pragma once

#include "platform/hresult.h"

#include <string>
#include <string_view>

// The system's failures carry Windows result codes, so that error texts and
// automation peers see the same numbers on every platform. These map a C
// library errno onto the code the same failure gives on Windows.
namespace vx {

// The Windows error codes that errno values map onto.
constexpr std::uint32_t kWin32FileNotFound = 2;
constexpr std::uint32_t kWin32PathNotFound = 3;
constexpr std::uint32_t kWin32AccessDenied = 5;
constexpr std::uint32_t kWin32DiskFull = 112;
constexpr std::uint32_t kWin32FilenameTooLong = 206;

// ENOENT gives "path not found" when the folder of path is missing and "file not
// found" otherwise; EACCES, EPERM, EROFS and EISDIR give E_ACCESSDENIED; ENOSPC
// "disk full"; ENAMETOOLONG "file name too long"; every other value E_FAIL, whose
// meaning only ErrnoText still holds.
[[nodiscard]] HRESULT HResultFromErrno(int error, std::wstring_view path = {});

// The C library's text for the errno value, in English whatever the locale.
std::wstring ErrnoText(int error);

// Both at once, for callers that report the failure.
struct ErrnoFailure {
    HRESULT hr = S_OK;
    std::wstring text;
};
ErrnoFailure DescribeErrno(int error, std::wstring_view path = {});

} // namespace vx
