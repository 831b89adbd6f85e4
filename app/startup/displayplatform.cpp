/*
 * Answers from the environment, before Qt runs, whether windows can be made and seen; only
 * PlatformGivesUserControl asks Qt itself.
 */
#include "app/startup/displayplatform.h"

#include <QGuiApplication>

#include <cstdlib>
#include <string_view>

namespace {

bool IsSet(const char* name)
{
    // A variable set to empty text counts as unset.
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

bool HidesWindows(std::string_view platform) { return platform == "offscreen" || platform == "minimal"; }

} // namespace

bool WindowPlatformAvailable() { return HasDisplay() || IsSet("QT_QPA_PLATFORM"); }

void UseOffscreenPlatformWithoutDisplay()
{
    if (!WindowPlatformAvailable()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

bool NamedPlatformHidesWindows()
{
    const char* value = std::getenv("QT_QPA_PLATFORM");
    if (value == nullptr) return false;
    // Options follow the name after a colon, and a list of names is tried from its first.
    const std::string_view named(value);
    // For "offscreen:a;xcb" the cut is at index 9 and leaves "offscreen"; without a separator
    // find_first_of gives npos and the whole text stays.
    return HidesWindows(named.substr(0, named.find_first_of(":;")));
}

bool PlatformGivesUserControl()
{
    return !HidesWindows(QGuiApplication::platformName().toStdString());
}
