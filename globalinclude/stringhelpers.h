#pragma once

#include "globalinclude/ownedstring.h"
#include "platform/format.h"

#include <cstddef>
#include <string>
#include <string_view>

// Tab, line feed and blank: the white space that trimming and SkipBlanks remove.
// A carriage return is deliberately not among them.
constexpr bool IsBlankNoReturn(wchar_t c) { return c == L'\t' || c == L'\n' || c == L' '; }

// The white space of AssignTrimmed: the above plus the carriage return.
constexpr bool IsBlankOrReturn(wchar_t c) { return IsBlankNoReturn(c) || c == L'\r'; }

// Whether the text is null or has no characters.
constexpr bool IsEmptyText(const wchar_t* text) { return text == nullptr || *text == L'\0'; }

// A copy of the first count characters of the text (count 0: all of it). The copy
// never reads past the text's terminator. A null text gives a null string.
OwnedString DuplicateString(const wchar_t* text, std::size_t count = 0);

// Copies the text into a caller's buffer of size characters, cutting it to
// size - 1 characters, and always terminates it (unless size is 0). Returns the
// number of characters written, or -1 when the text had to be cut.
int CopyTextToBuffer(wchar_t* buffer, std::size_t size, std::wstring_view text);

// printf-style formatting into a caller's fixed buffer; cut and -1 as above.
template <class... Args>
int SafeFormat(wchar_t* buffer, std::size_t size, std::wstring_view format, const Args&... args)
{
    return CopyTextToBuffer(buffer, size, vx::Format(format, args...));
}

// The position after the leading tabs, line feeds and blanks; null stays null.
const wchar_t* SkipBlanks(const wchar_t* text);

// Two texts: equal without regard to case (A-Z only). Otherwise equal only when
// both are null, so null and "" differ here.
bool StringEqualNoCase(const wchar_t* a, const wchar_t* b);

// Drops every folder name that is followed by a ".." step, together with that
// step. Both '/' and '\' separate steps and the separators of the input are kept.
// Only whole ".." steps count: "b..c" is a name. A ".." with no folder name before
// it (at the start, after the root, after a drive or after another such "..")
// stays where it is.
std::wstring CollapsePath(const std::wstring& path);

// Writes the number as vx::DoubleToText does ("%.16g" in the C locale where
// that reads back as the number), whatever the locale; cut and -1 as
// CopyTextToBuffer.
int DoubleToText(wchar_t* buffer, std::size_t size, double value);
