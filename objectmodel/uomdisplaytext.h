#pragma once

#include "globalinclude/ownedstring.h"

// Makes a UOM's display text from its name when the name holds one of "^0",
// "^1", "^2", "^3" or "deg" (any case): the name with "^1", "^2", "^3" turned
// into superscript digits and every "deg" into a degree sign; any other '^'
// stays, so a name whose only such sequence is "^0" becomes its own display
// text. A name with none of them leaves the display text as it was.
void MakeUOMDisplayText(const wchar_t* name, OwnedString& displayText);
