#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one codec between the model's wide texts (UTF-32 in wchar_t) and UTF-8 at
// every edge: files, expat, file names, the automation protocol. It never
// depends on the C locale.
namespace vx {

constexpr wchar_t kReplacementChar = 0xFFFD;

// Bad UTF-8 (truncated, overlong, surrogate or out-of-range sequences, lone
// continuation bytes) becomes U+FFFD, one per maximal bad subpart.
std::wstring Utf8ToWide(std::string_view utf8);
// The same into out, whose storage is kept from call to call: for readers that
// convert many short texts one after the other.
void Utf8ToWideInto(std::string_view utf8, std::wstring& out);

// Whether Utf8ToWide reads the bytes without a U+FFFD of its own making: a
// text that is UTF-8 already and needs no repair.
bool IsValidUtf8(std::string_view utf8);

// Values UTF-8 cannot carry (surrogates, values above U+10FFFF) become U+FFFD.
std::string WideToUtf8(std::wstring_view wide);
void AppendUtf8(std::string& out, wchar_t ch);
// Writes the UTF-8 form of ch at out, which has room for kMaxUtf8Bytes, and
// returns the end of what it wrote: for encoders that fill a buffer of their own.
constexpr std::size_t kMaxUtf8Bytes = 4;
char* EncodeUtf8(wchar_t ch, char* out);

// Length of the text in UTF-16 code units: where a limit was set in those units.
std::size_t Utf16Length(std::wstring_view wide);

} // namespace vx
