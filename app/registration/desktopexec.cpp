#include "app/registration/desktopexec.h"

namespace {

// The argument as the Exec line's own quoting wants it.
std::wstring QuotedArgument(std::wstring_view argument)
{
    std::wstring quoted = L"\"";
    for (const wchar_t c : argument) {
        if (c == L'"' || c == L'`' || c == L'$' || c == L'\\') quoted += L'\\';
        quoted += c;
        if (c == L'%') quoted += L'%';
    }
    quoted += L'"';
    return quoted;
}

// The text as a desktop entry string holds it.
std::wstring StringValue(std::wstring_view text)
{
    std::wstring value;
    for (const wchar_t c : text) {
        if (c == L'\\') value += L'\\';
        value += c;
    }
    return value;
}

} // namespace

std::wstring DesktopExecValue(std::wstring_view programPath)
{
    return StringValue(QuotedArgument(programPath)) + L" %f";
}
