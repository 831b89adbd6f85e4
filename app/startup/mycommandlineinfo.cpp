/*
 * Adds the compile switch and its two file names to the base class's command line parsing.
 */
#include "app/startup/mycommandlineinfo.h"

#include "platform/nocase.h"

namespace {

constexpr std::wstring_view kCompileSwitch = L"Compile";

} // namespace

void CMyCommandLineInfo::ParseParam(std::wstring_view param, bool isSwitch, bool isLast)
{
    if (isSwitch && vx::EqualNoCase(param, kCompileSwitch)) {
        compile_ = true;
        return;
    }
    // Names count only after the switch: in a, Compile, b, c, d the library is b and the class
    // store c, while a and d go to the base class.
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
    return vx::EqualNoCase(name, kCompileSwitch) || CCommandLineInfo::IsKnownSwitch(name);
}
