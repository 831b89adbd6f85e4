#include "app/workspace/librarytree/treenodetexts.h"

#include "platform/addresssanitizer.h"
#include "platform/hugepages.h"
#include "platform/largeblocks.h"

#include <algorithm>
#include <string>

#if VX_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace treenodetexts {

// The first block: the texts of a small library.
constexpr std::size_t kFirstBlockBytes = std::size_t{16} << 10;

// Room not handed out, or forgotten, is poisoned, so that a text read after
// the reset is caught as one read after its free on the general heap.
void Poison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t units)
{
#if VX_ADDRESS_SANITIZER
    ASAN_POISON_MEMORY_REGION(at, units * sizeof(char16_t));
#endif
}

void Unpoison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t units)
{
#if VX_ADDRESS_SANITIZER
    ASAN_UNPOISON_MEMORY_REGION(at, units * sizeof(char16_t));
#endif
}

} // namespace treenodetexts

TreeNodeTexts::~TreeNodeTexts()
{
    for (const Block& block : blocks_) {
        treenodetexts::Unpoison(block.at, block.units);
        vx::ReleaseLargeBlock(block.at, block.units * sizeof(char16_t));
    }
}

std::u16string_view TreeNodeTexts::Copy(std::u16string_view text)
{
    if (text.empty()) return {};
    char16_t* units = Allocate(text.size());
    std::char_traits<char16_t>::copy(units, text.data(), text.size());
    return {units, text.size()};
}

char16_t* TreeNodeTexts::Allocate(std::size_t units)
{
    while (current_ < blocks_.size() && blocks_[current_].units - blocks_[current_].used < units) ++current_;
    if (current_ == blocks_.size()) {
        blocks_.reserve(blocks_.size() + 1);
        const std::size_t blockUnits = NextBlockUnits(units);
        auto* at = static_cast<char16_t*>(vx::AllocateLargeBlock(blockUnits * sizeof(char16_t)));
        treenodetexts::Poison(at, blockUnits);
        blocks_.push_back(Block{at, blockUnits, 0});
    }
    Block& block = blocks_[current_];
    char16_t* const text = block.at + block.used;
    block.used += units;
    used_ += units;
    treenodetexts::Unpoison(text, units);
    return text;
}

void TreeNodeTexts::Reserve(std::size_t units)
{
    reserved_ = std::max(reserved_, units);
}

void TreeNodeTexts::Reset()
{
    if (nodes_ != 0) return;
    for (Block& block : blocks_) {
        treenodetexts::Poison(block.at, block.used);
        block.used = 0;
    }
    current_ = 0;
    used_ = 0;
    reserved_ = 0;
}

// Each block twice the one before, or the room reserved, up to one huge
// page: a block of a megabyte or more is mapped on whole huge pages, so the
// growth skips from half a megabyte to a whole page. A text longer than such
// a block gets one of its own size.
std::size_t TreeNodeTexts::NextBlockUnits(std::size_t least) const
{
    const std::size_t doubled =
        blocks_.empty() ? treenodetexts::kFirstBlockBytes : 2 * blocks_.back().units * sizeof(char16_t);
    std::size_t bytes = std::min(std::max(doubled, reserved_ * sizeof(char16_t)), vx::kHugePageBytes);
    if (bytes >= vx::kLargeBlockBytes) bytes = vx::kHugePageBytes;
    if (least * sizeof(char16_t) > bytes) {
        bytes = least * sizeof(char16_t);
        if (bytes >= vx::kLargeBlockBytes) bytes = vx::WholeHugePages(bytes);
    }
    return bytes / sizeof(char16_t);
}
