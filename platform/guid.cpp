#include "platform/guid.h"

#include "platform/hexdigit.h"

#include <uuid/uuid.h>

#include <cstring>
#include <tuple>

namespace vx::com {

namespace {

// Braced text: "{" 8 "-" 4 "-" 4 "-" 4 "-" 12 "}". Each group of digits starts
// right after a dash (the first after the brace) and holds whole bytes.
constexpr std::size_t kTextLength = 38;
struct DigitGroup {
    std::size_t start;
    std::size_t digits;
};
constexpr DigitGroup kDigitGroups[] = {{1, 8}, {10, 4}, {15, 4}, {20, 4}, {25, 12}};

// The 16 bytes in text order, the form libuuid also uses; false unless the text
// has the braced shape with a hexadecimal digit everywhere a digit belongs.
bool BytesOfText(std::wstring_view text, unsigned char bytes[16])
{
    if (text.size() != kTextLength || text.front() != L'{' || text.back() != L'}') return false;
    std::size_t n = 0;
    for (const DigitGroup& group : kDigitGroups) {
        if (group.start != 1 && text[group.start - 1] != L'-') return false;
        for (std::size_t i = group.start; i < group.start + group.digits; i += 2) {
            const int high = HexDigitValue(text[i]);
            const int low = HexDigitValue(text[i + 1]);
            if (high < 0 || low < 0) return false;
            bytes[n++] = static_cast<unsigned char>(high * 16 + low);
        }
    }
    return true;
}

// The text order is big-endian for the first three fields, whatever the machine.
Guid GuidOfBytes(const unsigned char bytes[16])
{
    Guid guid;
    guid.data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
                 std::uint32_t{bytes[3]};
    guid.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    std::memcpy(guid.data4, bytes + 8, sizeof guid.data4);
    return guid;
}

} // namespace

bool operator<(const Guid& a, const Guid& b)
{
    if (std::tie(a.data1, a.data2, a.data3) != std::tie(b.data1, b.data2, b.data3)) {
        return std::tie(a.data1, a.data2, a.data3) < std::tie(b.data1, b.data2, b.data3);
    }
    return std::memcmp(a.data4, b.data4, sizeof a.data4) < 0;
}

Guid NewGuid()
{
    uuid_t bytes;
    uuid_generate_random(bytes);
    return GuidOfBytes(bytes);
}

std::wstring GuidToText(const Guid& guid)
{
    std::wstring text(kGuidTextLength, L'\0');
    WriteGuidText(guid, text.data());
    return text;
}

// The braced upper-case form, digit by digit: GUIDs are written by the million,
// and the general formatter would read its format for each one.
void WriteGuidText(const Guid& guid, wchar_t* out)
{
    static constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    const auto hex = [&out](std::uint32_t value, int digits) {
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) *out++ = kDigits[(value >> shift) & 0xF];
    };
    *out++ = L'{';
    hex(guid.data1, 8);
    *out++ = L'-';
    hex(guid.data2, 4);
    *out++ = L'-';
    hex(guid.data3, 4);
    *out++ = L'-';
    for (int i = 0; i < 8; ++i) {
        if (i == 2) *out++ = L'-';
        hex(guid.data4[i], 2);
    }
    *out = L'}';
}

std::optional<Guid> GuidFromText(std::wstring_view text)
{
    unsigned char bytes[16];
    if (!BytesOfText(text, bytes)) return std::nullopt;
    return GuidOfBytes(bytes);
}

} // namespace vx::com
