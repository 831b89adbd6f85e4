/*
 * Makes, shares and frees the counted character blocks behind a string. CopyFrom makes a block
 * with one holder, copying a string adds a holder, and Release takes one away and frees the block
 * with the last. Since text_ points past the header, the count and length are found by stepping
 * back from it.
 */
#include "globalinclude/ownedstring.h"

#include "platform/smallblocks.h"

#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

OwnedString::OwnedString(const wchar_t* text)
{
    if (text != nullptr) CopyFrom(text);
}

OwnedString::OwnedString(std::wstring_view text)
{
    CopyFrom(text);
}

OwnedString::OwnedString(const OwnedString& other) noexcept : text_(other.text_)
{
    // Relaxed order is enough here: the source string already holds the block, so it cannot be
    // freed during the increment.
    if (text_ != nullptr) HeaderOf(text_).holders.fetch_add(1, std::memory_order_relaxed);
}

OwnedString::OwnedString(OwnedString&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}

OwnedString& OwnedString::operator=(const OwnedString& other) noexcept
{
    // Strings that share a block, a string assigned to itself included, need no change of the
    // count.
    if (text_ != other.text_) {
        OwnedString copy(other);
        *this = std::move(copy);
    }
    return *this;
}

OwnedString& OwnedString::operator=(OwnedString&& other) noexcept
{
    if (this != &other) {
        Release();
        text_ = std::exchange(other.text_, nullptr);
    }
    return *this;
}

void OwnedString::Assign(const wchar_t* text)
{
    if (text == text_) return;
    if (text == nullptr) {
        Release();
        return;
    }
    const std::wstring_view source(text);
    // The null test keeps null and "" apart: their views compare equal, yet a null string given
    // L"" must still become an empty text.
    if (!IsNull() && source == view()) return;
    CopyFrom(source);
}

std::size_t OwnedString::BytesFor(std::size_t length)
{
    static_assert(sizeof(Header) % alignof(wchar_t) == 0, "the characters follow the header without padding");
    // The extra character is the terminator: with an 8-byte header and 2-byte characters, "abc"
    // takes 8 + 4 * 2 = 16 bytes.
    return sizeof(Header) + (length + 1) * sizeof(wchar_t);
}

void OwnedString::CopyFrom(std::wstring_view text)
{
    // The new characters are complete before the old ones go, so a text taken
    // from inside the old ones stays readable while it is copied.
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("text too long for a string");
    auto* bytes = static_cast<unsigned char*>(vx::AllocateSmallBlock(BytesFor(text.size())));
    new (bytes) Header{{1}, static_cast<std::uint32_t>(text.size())};
    auto* characters = reinterpret_cast<wchar_t*>(bytes + sizeof(Header));
    std::char_traits<wchar_t>::copy(characters, text.data(), text.size());
    characters[text.size()] = L'\0';
    Release();
    text_ = characters;
}

void OwnedString::Release() noexcept
{
    if (text_ == nullptr) return;
    auto& header = HeaderOf(text_);
    // fetch_sub returns the count before the decrement, so 1 means this was the last holder.
    if (header.holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        // Read before the header is destroyed, because the block is released with the size it was
        // allocated with.
        const std::size_t bytes = BytesFor(header.length);
        header.~Header();
        vx::ReleaseSmallBlock(static_cast<void*>(&header), bytes);
    }
    text_ = nullptr;
}
