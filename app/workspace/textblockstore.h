#pragma once

#include "platform/addresssanitizer.h"
#include "platform/hugepages.h"
#include "platform/largeblocks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#if VX_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

// The texts of a Workspace list or tree, one after another in blocks that grow
// from a few kilobytes to a huge page as texts come, so that they take the
// room they need and never copy a full block to grow. At 10^5 rows or nodes
// the blocks are huge pages of one size, which the large-block pool keeps for
// the next fill; a buffer per text, or one sized for the longest texts, gave
// memory back and took fresh pages at every refill. A clear keeps the blocks.
//
// Room not handed out, or cleared, is poisoned, so that a text read after a
// clear is caught as one read after its free on the general heap.
template <class Char>
class TextBlockStore {
public:
    // Where a text starts.
    struct Place {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
    };

    TextBlockStore() = default;
    ~TextBlockStore()
    {
        for (const Block& block : blocks_) {
            Unpoison(block.chars, block.capacity);
            vx::ReleaseLargeBlock(block.chars, block.capacity * sizeof(Char));
        }
    }
    TextBlockStore(const TextBlockStore&) = delete;
    TextBlockStore& operator=(const TextBlockStore&) = delete;

    // Room for that many characters, to be written, valid until Clear; at
    // the place given where one is asked for.
    Char* Allocate(std::size_t length, Place* place = nullptr)
    {
        while (current_ < blocks_.size() && !Fits(blocks_[current_], length)) ++current_;
        if (current_ == blocks_.size()) AddBlock(length);
        Block& block = blocks_[current_];
        if (place != nullptr) *place = Place{static_cast<std::uint32_t>(current_), static_cast<std::uint32_t>(block.used)};
        Char* const text = block.chars + block.used;
        block.used += length;
        size_ += length;
        Unpoison(text, length);
        return text;
    }
    const Char* At(Place place) const { return blocks_[place.block].chars + place.offset; }
    // New blocks take room for about that many characters, up to a huge
    // page: the texts of a long list then lie on huge pages from the first
    // one, not on small pages in blocks that grow to one.
    void Reserve(std::size_t chars) { reserved_ = std::max(reserved_, chars); }
    // The characters handed out since the last Clear.
    std::size_t size() const { return size_; }
    // No texts and no room reserved; the blocks stay for the next texts,
    // which then need no fresh pages.
    void Clear()
    {
        for (Block& block : blocks_) {
            Poison(block.chars, block.used);
            block.used = 0;
        }
        current_ = 0;
        size_ = 0;
        reserved_ = 0;
    }
    void swap(TextBlockStore& other) noexcept
    {
        blocks_.swap(other.blocks_);
        std::swap(current_, other.current_);
        std::swap(size_, other.size_);
        std::swap(reserved_, other.reserved_);
    }

private:
    struct Block {
        Char* chars;
        std::size_t capacity;
        std::size_t used;
    };

    // The first block: the texts of a few dozen rows.
    static constexpr std::size_t kFirstBlockBytes = std::size_t{16} << 10;

    static bool Fits(const Block& block, std::size_t length)
    {
        // A place keeps its offset in 32 bits.
        return block.used <= std::numeric_limits<std::uint32_t>::max() && block.capacity - block.used >= length;
    }

    void AddBlock(std::size_t length)
    {
        blocks_.reserve(blocks_.size() + 1);
        const std::size_t capacity = NextCapacity(length);
        auto* chars = static_cast<Char*>(vx::AllocateLargeBlock(capacity * sizeof(Char)));
        Poison(chars, capacity);
        blocks_.push_back(Block{chars, capacity, 0});
    }

    // Each block twice the one before, or the room reserved, up to one huge
    // page: a block of a megabyte or more is mapped on whole huge pages, so
    // the growth skips from half a megabyte to a whole page, and the pages of
    // a long list are all alike. A text longer than that gets a block of its
    // own size.
    std::size_t NextCapacity(std::size_t length) const
    {
        const std::size_t doubled = blocks_.empty() ? kFirstBlockBytes : 2 * blocks_.back().capacity * sizeof(Char);
        std::size_t bytes = std::min(std::max(doubled, reserved_ * sizeof(Char)), vx::kHugePageBytes);
        if (bytes >= vx::kLargeBlockBytes) bytes = vx::kHugePageBytes;
        if (length > bytes / sizeof(Char)) {
            bytes = length * sizeof(Char);
            if (bytes >= vx::kLargeBlockBytes) bytes = vx::WholeHugePages(bytes);
        }
        return bytes / sizeof(Char);
    }

    static void Poison([[maybe_unused]] const Char* at, [[maybe_unused]] std::size_t length)
    {
#if VX_ADDRESS_SANITIZER
        ASAN_POISON_MEMORY_REGION(at, length * sizeof(Char));
#endif
    }
    static void Unpoison([[maybe_unused]] const Char* at, [[maybe_unused]] std::size_t length)
    {
#if VX_ADDRESS_SANITIZER
        ASAN_UNPOISON_MEMORY_REGION(at, length * sizeof(Char));
#endif
    }

    std::vector<Block> blocks_;
    // The block texts are handed out from; those before it are full.
    std::size_t current_ = 0;
    std::size_t size_ = 0;
    std::size_t reserved_ = 0;
};
