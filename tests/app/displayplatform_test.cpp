/*
 * Checks which platform settings count as hiding the windows.
 */
#include "app/startup/displayplatform.h"

#include "support/scoped_env.h"

#include <gtest/gtest.h>

namespace {

struct NamedPlatformCase {
    const char* setting;  // null: QT_QPA_PLATFORM unset
    bool hidesWindows;
};

// The first entry decides, and options after a colon are ignored: minimal;xcb hides windows,
// wayland;offscreen does not. The name must match in full, so offscreens does not count.
TEST(NamedPlatform, OnlyTheOffscreenAndMinimalPlatformsHideWindows)
{
    const NamedPlatformCase cases[] = {
        {nullptr, false},
        {"", false},
        {"offscreen", true},
        {"minimal", true},
        {"offscreen:fontengine=freetype", true},
        {"minimal;xcb", true},
        {"xcb", false},
        {"wayland;offscreen", false},
        {"offscreens", false},
    };
    for (const NamedPlatformCase& c : cases) {
        const vxtest::ScopedEnv platform("QT_QPA_PLATFORM", c.setting);
        EXPECT_EQ(NamedPlatformHidesWindows(), c.hidesWindows) << (c.setting != nullptr ? c.setting : "(unset)");
    }
}

} // namespace
