#pragma once

#include "dialogs/quantitytypedlg/realtext.h"

#include <string>
#include <string_view>

// What the user is told when the real-number edit of the named field refuses
// a text: the field, the text (unless too long to show), why, and the finite
// range the field takes, in the user's notation.
std::wstring RealRefusalMessage(std::wstring_view field, std::wstring_view text, RealTextFault fault,
                                wchar_t separator);
