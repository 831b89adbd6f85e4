#pragma once

#include <string>

// The two naming rules of the model. Each returns true when the name obeys the
// rule; otherwise false with the reason in error, in the words shown to users.
// Names are counted in characters (wchar_t), so a name outside the Basic
// Multilingual Plane meets the length limit one unit later than in UTF-16.

// Names of classes, views, enumerations and other top-level items: not empty,
// shorter than 255 characters, printable, and without period, quotes or brackets.
bool ValidateItemName(const wchar_t* name, std::wstring& error);

// Names of attributes and roles: a letter or digit first, then letters, digits,
// underscores, hyphens, blanks and commas, with the length limit of item names.
bool ValidateAttributeName(const wchar_t* name, std::wstring& error);
