#pragma once

#include "globalinclude/ownedstring.h"

// The text without leading and trailing blanks, tabs, carriage returns and line
// feeds, as the display name and description setters store it; null when
// nothing is left.
OwnedString TrimmedText(const wchar_t* text);

// The text without leading and trailing blanks, tabs and line feeds, as the
// category setter stores it: a carriage return stays. Null when nothing is left.
OwnedString TrimmedCategoryText(const wchar_t* text);
