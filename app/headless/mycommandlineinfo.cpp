/*
 * Takes the usage and compile switches and the two compile file names for itself and passes the
 * rest to the general parser. When the last argument is one taken here, the general parser's
 * closing step does not run.
 */
#include "app/headless/mycommandlineinfo.h"

#include "platform/nocase.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::wstring_view kCompileSwitch = L"Compile";
// "--help" arrives as "-help", its first dash taken for the switch's.
constexpr std::array<std::wstring_view, 3> kUsageSwitches{L"-help", L"h", L"?"};

bool IsUsageSwitch(std::wstring_view name)
{
    return std::any_of(kUsageSwitches.begin(), kUsageSwitches.end(),
                       [name](std::wstring_view known) { return vx::EqualNoCase(name, known); });
}

} // namespace

void CMyCommandLineInfo::ParseParam(std::wstring_view param, bool isSwitch, bool isLast)
{
    if (isSwitch && IsUsageSwitch(param)) {
        usage_ = true;
        return;
    }
    if (isSwitch && vx::EqualNoCase(param, kCompileSwitch)) {
        compile_ = true;
        return;
    }
    // With /Compile a b c, a becomes the library, b the class store file, and c goes on to the
    // general parser as its file name.
    if (!isSwitch && compile_ && libraryFile_.empty()) {
        libraryFile_ = param;
        return;
    }
    if (!isSwitch && compile_ && classStoreFile_.empty()) {
        classStoreFile_ = param;
        return;
    }
    CCommandLineInfo::ParseParam(param, isSwitch, isLast);
}

bool CMyCommandLineInfo::IsKnownSwitch(std::wstring_view name) const
{
    // Parse asks this first: a switch not known here would reach ParseParam as a plain argument.
    return vx::EqualNoCase(name, kCompileSwitch) || IsUsageSwitch(name) || CCommandLineInfo::IsKnownSwitch(name);
}
