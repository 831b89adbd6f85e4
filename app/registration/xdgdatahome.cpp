/*
 * Picks the user's data folder from the environment, trying XDG_DATA_HOME before HOME.
 */
#include "app/registration/xdgdatahome.h"

#include "platform/utf8.h"

#include <cstdlib>
#include <string_view>

namespace {

std::optional<std::wstring> AbsoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    // An empty variable starts with its null terminator, so it counts as unset and the next choice
    // is tried.
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return vx::Utf8ToWide(value);
}

} // namespace

std::optional<std::wstring> XdgDataHome()
{
    if (std::optional<std::wstring> dataHome = AbsoluteVariable("XDG_DATA_HOME")) return dataHome;
    if (std::optional<std::wstring> home = AbsoluteVariable("HOME")) return *home + L"/.local/share";
    return std::nullopt;
}
