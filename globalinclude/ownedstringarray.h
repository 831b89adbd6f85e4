#pragma once

#include "globalinclude/countedarray.h"
#include "globalinclude/ownedstring.h"

// A plain list of owned texts; Add appends a copy at the end.
using OwnedStringArray = CountedArray<OwnedString>;

// Puts a copy of the text at the front of a history of at most 21 texts,
// newest first, and drops an older entry equal to it without regard to case,
// so the newest spelling stays. An empty or missing text changes nothing.
void AddRecent(OwnedStringArray& list, const wchar_t* text);
