#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Texts that people enter (names, display names, descriptions, custom
// property values and the like) are kept in library files, which cannot hold
// every character: the writer refuses to save a text holding one, so such a
// text is refused where it is entered, before it can stop a later save. Tab, line feed and carriage
// return are kept, so multi-line descriptions stay as they are.

// The first character of the text that a library file cannot hold, or none.
std::optional<wchar_t> FindUnstorableChar(std::wstring_view text);

// The refusal shown for a text holding the character, which it names by its
// code point ("U+0001").
std::wstring UnstorableCharMessage(wchar_t c);
