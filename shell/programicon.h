#pragma once

#include <QIcon>

// The program's icon: every window's, the desktop entry's (registered under
// the name the entry's Icon= gives) and the caption icon of the dialogs that
// show the program's.
QIcon ProgramIcon();

// The resource that holds it, which the registration copies into the user's
// icon theme.
inline constexpr wchar_t kProgramIconResource[] = L":/icons/vxbxr.svg";
