/*
 * Holds the texts a PatternError carries to the user, from syntax faults to running out of memory.
 */
#pragma once

// The messages an invalid pattern is reported with, as the user reads them.
namespace patternmessage {

inline constexpr wchar_t kOutOfMemory[] = L"Out of memory";
inline constexpr wchar_t kBraceExpected[] = L"A closing brace was expected";
inline constexpr wchar_t kParenthesisExpected[] = L"A closing parenthesis was expected";
inline constexpr wchar_t kBracketExpected[] = L"A closing bracket was expected";
// Used for nesting deeper than the translator allows.
inline constexpr wchar_t kUnexpected[] = L"An unspecified fatal error occurred";
// For "[]" and "[^]".
inline constexpr wchar_t kEmptyRange[] = L"A range expression was empty";
inline constexpr wchar_t kMissingGroup[] = L"A backreference was made to a group that did not exist";
// For a range that runs backwards, as "[z-a]".
inline constexpr wchar_t kInvalidRange[] = L"An invalid range was specified";
// For a loop over something that can match no text, as "(a?)*".
inline constexpr wchar_t kEmptyRepeat[] = L"A possibly empty * or + was detected";
inline constexpr wchar_t kInvalidInput[] = L"The input string was invalid";

} // namespace patternmessage
