#pragma once

#include "globalinclude/ownedstring.h"
#include "globalinclude/stringpairmap.h"

#include <cstddef>

// Text steps of the library file reader.

// Removes tabs, line feeds and blanks from the end of the text. Carriage
// returns and leading white space stay; a null string stays null.
void TrimOwnedString(OwnedString& text);

// Appends the first count characters of the text (all of it when count is 0);
// nothing for a null or empty text.
void AppendToOwnedString(OwnedString& text, const wchar_t* append, std::size_t count = 0);

// Every Description the reader takes: assigned, then trimmed at its end.
void AssignDescription(OwnedString& description, OwnedString text);

// The legacy "CustomMetaData" text "~name~value~name~value…" replaces the whole
// map. One leading '~' is skipped; a pair is stored at the '~' after its value,
// or at the end of the text while a value is being read; a trailing name
// without a '~' after it is dropped. Blanks stay in names and values.
void ParseCustomMetaData(const wchar_t* text, StringPairMap& properties);
