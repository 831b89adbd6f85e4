/*
 * Judges from the environment whether Qt can open windows, and from the running platform whether a
 * user can work in them.
 */
#include "app/displayplatform.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool HasDisplay() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

} // namespace

bool WindowPlatformAvailable() { return HasDisplay() || IsSet("QT_QPA_PLATFORM"); }

void UseOffscreenPlatformWithoutDisplay()
{
    // Qt reads this variable when the application object is constructed, so the call must come
    // before that.
    if (!WindowPlatformAvailable()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

bool PlatformGivesUserControl()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
