/*
 * Finds a short text's slot by its hash and returns the string kept there, replacing it first when
 * it is another text.
 */
#include "globalinclude/repeatedtextcache.h"

#include <cstring>

namespace {

// Two characters a step: the texts are short and hashed once each.
std::uint64_t HashOf(std::wstring_view text)
{
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    // Starting from the length tells apart texts that differ only in trailing zero characters,
    // which the zero-filled last word would hide.
    std::uint64_t hash = text.size() * kMultiplier;
    const char* bytes = reinterpret_cast<const char*>(text.data());
    const std::size_t size = text.size() * sizeof(wchar_t);
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, sizeof word);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    if (at < size) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, size - at);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    return hash;
}

} // namespace

OwnedString RepeatedTextCache::Get(std::wstring_view text)
{
    if (text.size() > kLongestShared) return OwnedString(text);
    const std::uint64_t hash = HashOf(text);
    Slot& slot = slots_[(hash >> 20) % kSlots];
    // An unused slot has hash 0 and so does an empty text; without the null test Get would return
    // a null string for it.
    if (slot.hash != hash || slot.text.IsNull() || slot.text.view() != text) {
        slot.text = OwnedString(text);
        slot.hash = hash;
    }
    return slot.text;
}
