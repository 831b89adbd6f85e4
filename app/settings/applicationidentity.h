#pragma once

// What every run with an application object sets once it exists: the
// organisation and application names under which settings are kept, the
// program's icon on every window, and numbers read and written with '.'
// whatever the user's locale.
void SetUpApplicationIdentity();
