/*
 * Converts text between UTF-8 and wide strings that hold one code point per wchar_t. Decoding and
 * validation share DecodeOne, so they agree on where a bad sequence ends. Encoding runs through
 * EncodeUtf8, which writes into a buffer the caller supplies. No function keeps state between
 * calls, and malformed input becomes U+FFFD instead of an error.
 */
#include "platform/utf8.h"

#include <cstdint>

namespace vx {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes one sequence at in[pos]; advances pos past it (or past the maximal bad subpart).
char32_t DecodeOne(std::string_view in, std::size_t& pos)
{
    // Requires pos < in.size(), which the loops of both callers check first.
    const unsigned char lead = static_cast<unsigned char>(in[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    // Bounds for the second byte alone. Narrowing them rejects bad forms early: E0 A0 80 is
    // U+0800, the smallest value that needs three bytes, so E0 9F is refused at its second byte.
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) lowest = 0xA0;   // overlong
        if (lead == 0xED) highest = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) lowest = 0x90;   // overlong
        if (lead == 0xF4) highest = 0x8F;  // above U+10FFFF
    } else {
        ++pos;
        return kReplacementChar;
    }
    ++pos;
    for (int i = 1; i < length; ++i) {
        if (pos >= in.size()) return kReplacementChar;
        const unsigned char b = static_cast<unsigned char>(in[pos]);
        const bool inRange = i == 1 ? (b >= lowest && b <= highest) : IsContinuation(b);
        // The offending byte is not consumed, since it may start a sequence of its own: E2 82 41
        // gives one U+FFFD for E2 82, then 'A'.
        if (!inRange) return kReplacementChar;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (b & 0x3F);
        ++pos;
    }
    return value;
}

} // namespace

std::wstring Utf8ToWide(std::string_view utf8)
{
    std::wstring out;
    Utf8ToWideInto(utf8, out);
    return out;
}

// Every sequence, good or bad, takes at least one byte and gives one character,
// so the text never needs more characters than the input has bytes. A text that
// is long enough already is written over without being grown first.
void Utf8ToWideInto(std::string_view utf8, std::wstring& out)
{
    if (out.size() < utf8.size()) out.resize(utf8.size());
    wchar_t* next = out.data();
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const unsigned char byte = static_cast<unsigned char>(utf8[pos]);
        if (byte < 0x80) {
            *next++ = static_cast<wchar_t>(byte);
            ++pos;
        } else {
            *next++ = static_cast<wchar_t>(DecodeOne(utf8, pos));
        }
    }
    out.resize(static_cast<std::size_t>(next - out.data()));
}

char* EncodeUtf8(wchar_t ch, char* out)
{
    // Where wchar_t is signed, a negative value turns into a huge one here and is caught by the
    // test against 0x10FFFF.
    std::uint32_t c = static_cast<std::uint32_t>(ch);
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementChar;
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

void AppendUtf8(std::string& out, wchar_t ch)
{
    char bytes[kMaxUtf8Bytes];
    out.append(bytes, EncodeUtf8(ch, bytes));
}

bool IsValidUtf8(std::string_view utf8)
{
    constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        // A U+FFFD that was properly encoded in the input decodes to the same value as an error,
        // so the consumed bytes decide which it was.
        if (DecodeOne(utf8, pos) == kReplacementChar && utf8.substr(start, pos - start) != kEncodedReplacement) {
            return false;
        }
    }
    return true;
}

std::string WideToUtf8(std::wstring_view wide)
{
    std::string out;
    // A lower bound: each character yields at least one byte, and other than ASCII text may still
    // grow the string.
    out.reserve(wide.size());
    for (wchar_t ch : wide) AppendUtf8(out, ch);
    return out;
}

std::size_t Utf16Length(std::wstring_view wide)
{
    std::size_t units = 0;
    for (wchar_t ch : wide) {
        // A value above U+10FFFF has no UTF-16 form and travels as one U+FFFD.
        const std::uint32_t c = static_cast<std::uint32_t>(ch);
        units += (c > 0xFFFF && c <= 0x10FFFF) ? 2 : 1;
    }
    return units;
}

} // namespace vx
