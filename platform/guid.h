#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace vx::com {

// A GUID in the Windows field order; its text form is the braced upper-case
// registry form of 38 characters, e.g. {8B027601-2428-11D5-A6BE-00A0244BC6AA}.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};

    // Inline: the combine and the check ask it of every definition.
    bool IsNull() const
    {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::memcpy(&low, this, sizeof low);
        std::memcpy(&high, data4, sizeof high);
        return (low | high) == 0;
    }
    // Inline too: every probe of a table keyed by GUID asks it.
    friend bool operator==(const Guid& a, const Guid& b)
    {
        return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
               std::memcmp(a.data4, b.data4, sizeof a.data4) == 0;
    }
    friend bool operator<(const Guid& a, const Guid& b);
};

static_assert(sizeof(Guid) == 16 && offsetof(Guid, data4) == 8, "a GUID is two words without padding");

// For hashed tables keyed by GUID. Item GUIDs are random, so mixing the two
// words is enough.
struct GuidHash {
    std::size_t operator()(const Guid& guid) const noexcept
    {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::memcpy(&low, &guid, sizeof low);
        std::memcpy(&high, guid.data4, sizeof high);
        return static_cast<std::size_t>((low ^ (high * 0x9E3779B97F4A7C15ULL)) * 0xC2B2AE3D27D4EB4FULL >> 16);
    }
};

constexpr Guid kNullGuid{};

Guid NewGuid();
std::wstring GuidToText(const Guid& guid);
// The characters of GuidToText written at out, without a terminator: for
// writers that put many GUIDs into a buffer of their own.
constexpr std::size_t kGuidTextLength = 38;
void WriteGuidText(const Guid& guid, wchar_t* out);
// Accepts the braced form with either case of hexadecimal digits; nothing else.
std::optional<Guid> GuidFromText(std::wstring_view text);

} // namespace vx::com
