#pragma once

// Whether Qt can be given a platform to show windows on: a display, or a
// platform named outright in QT_QPA_PLATFORM.
bool WindowPlatformAvailable();

// Without a display and without a platform named in QT_QPA_PLATFORM, names
// the offscreen platform, so that a server started where nobody can see a
// window still makes one. Must run before the application object exists.
void UseOffscreenPlatformWithoutDisplay();

// Whether QT_QPA_PLATFORM names a platform on which nobody sees a window
// (offscreen, minimal): known before the application exists, so asked when
// Qt's start-up notices have to be placed.
bool NamedPlatformHidesWindows();

// Whether the platform the application runs on shows its windows to a user:
// false on the offscreen and minimal platforms, where nobody could answer a
// message box. Asks the running application.
bool PlatformGivesUserControl();
