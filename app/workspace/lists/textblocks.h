#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Texts appended one after another, the cells of a list: they lie in blocks
// that grow from a few kilobytes to a huge page as texts come, so a list takes
// the room its texts need and never copies a full block to grow. At 10^5 rows
// the blocks are huge pages of one size, which the large-block pool keeps for
// the next list; a single buffer sized for the longest texts the rows might
// show outgrew the pool and took fresh pages at every new pane.
class TextBlocks {
public:
    // Where an appended text starts.
    struct Place {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
    };

    TextBlocks() = default;
    ~TextBlocks();
    TextBlocks(const TextBlocks&) = delete;
    TextBlocks& operator=(const TextBlocks&) = delete;

    // An empty text takes no room and has the default place.
    Place Append(std::wstring_view text);
    // The text of that length appended at the place; valid until Clear.
    std::wstring_view At(Place place, std::size_t length) const
    {
        if (length == 0) return {};
        return std::wstring_view(blocks_[place.block].chars + place.offset, length);
    }
    // New blocks take room for about that many characters, up to a huge
    // page: the texts of a long list then lie on huge pages from its first
    // row, not on small pages in blocks that grow to one.
    void Reserve(std::size_t chars) { reserved_ = std::max(reserved_, chars); }
    // The characters appended since the last Clear.
    std::size_t size() const { return size_; }
    // No texts and no room reserved; the blocks stay for the next texts,
    // which then need no fresh pages.
    void Clear();
    void swap(TextBlocks& other) noexcept;

private:
    struct Block {
        wchar_t* chars;
        std::size_t capacity;
        std::size_t used;
    };

    static bool Fits(const Block& block, std::size_t length);
    // The characters of a new block for a text of that length.
    std::size_t NextCapacity(std::size_t length) const;

    std::vector<Block> blocks_;
    // The block texts are appended to; those before it are full.
    std::size_t current_ = 0;
    std::size_t size_ = 0;
    std::size_t reserved_ = 0;
};
