#include "app/workspace/lists/textblocks.h"

#include "platform/hugepages.h"
#include "platform/largeblocks.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace textblocks {

// The first block: the texts of a few dozen rows.
constexpr std::size_t kFirstBlockBytes = std::size_t{16} << 10;

std::size_t CharsOfBytes(std::size_t bytes) { return bytes / sizeof(wchar_t); }

} // namespace textblocks

TextBlocks::~TextBlocks()
{
    for (const Block& block : blocks_) vx::ReleaseLargeBlock(block.chars, block.capacity * sizeof(wchar_t));
}

TextBlocks::Place TextBlocks::Append(std::wstring_view text)
{
    if (text.empty()) return {};
    while (current_ < blocks_.size() && !Fits(blocks_[current_], text.size())) ++current_;
    if (current_ == blocks_.size()) {
        blocks_.reserve(blocks_.size() + 1);
        const std::size_t capacity = NextCapacity(text.size());
        auto* chars = static_cast<wchar_t*>(vx::AllocateLargeBlock(capacity * sizeof(wchar_t)));
        blocks_.push_back(Block{chars, capacity, 0});
    }
    Block& block = blocks_[current_];
    const Place place{static_cast<std::uint32_t>(current_), static_cast<std::uint32_t>(block.used)};
    std::char_traits<wchar_t>::copy(block.chars + block.used, text.data(), text.size());
    block.used += text.size();
    size_ += text.size();
    return place;
}

void TextBlocks::Clear()
{
    for (Block& block : blocks_) block.used = 0;
    current_ = 0;
    size_ = 0;
    reserved_ = 0;
}

void TextBlocks::swap(TextBlocks& other) noexcept
{
    blocks_.swap(other.blocks_);
    std::swap(current_, other.current_);
    std::swap(size_, other.size_);
    std::swap(reserved_, other.reserved_);
}

bool TextBlocks::Fits(const Block& block, std::size_t length)
{
    // A place keeps its offset in 32 bits.
    return block.used <= std::numeric_limits<std::uint32_t>::max() && block.capacity - block.used >= length;
}

// Each block twice the one before, or the room reserved, up to one huge
// page: a block of a megabyte or more is mapped on whole huge pages, so the
// growth skips from half a megabyte to a whole page, and the pages of a long
// list are all alike. A text longer than that gets a block of its own size.
std::size_t TextBlocks::NextCapacity(std::size_t length) const
{
    using namespace textblocks;
    const std::size_t doubled = blocks_.empty() ? kFirstBlockBytes : 2 * blocks_.back().capacity * sizeof(wchar_t);
    std::size_t bytes = std::min(std::max(doubled, reserved_ * sizeof(wchar_t)), vx::kHugePageBytes);
    if (bytes >= vx::kLargeBlockBytes) bytes = vx::kHugePageBytes;
    if (length > CharsOfBytes(bytes)) {
        bytes = length * sizeof(wchar_t);
        if (bytes >= vx::kLargeBlockBytes) bytes = vx::WholeHugePages(bytes);
    }
    return CharsOfBytes(bytes);
}
