/*
 * Copies texts into blocks that Clear keeps, so a refilled pool writes over old blocks before it
 * allocates new ones.
 */
#include "search/inheritance/textpool.h"

#include <algorithm>

namespace {

constexpr std::size_t kBlockCharacters = 1 << 16;

} // namespace

std::wstring_view TextPool::Add(std::wstring_view text)
{
    const std::size_t needed = text.size() + 1;
    // A block without room is passed over until Clear: at 65530 used of 65536, a text of 10 needs
    // 11 and moves on.
    while (block_ < blocks_.size() && used_ + needed > blockSizes_[block_]) {
        ++block_;
        used_ = 0;
    }
    if (block_ == blocks_.size()) {
        const std::size_t size = std::max(needed, kBlockCharacters);
        blocks_.push_back(std::make_unique<wchar_t[]>(size));
        blockSizes_.push_back(size);
        used_ = 0;
    }
    wchar_t* at = blocks_[block_].get() + used_;
    std::copy(text.begin(), text.end(), at);
    at[text.size()] = L'\0';
    used_ += needed;
    held_ += needed;
    return {at, text.size()};
}

void TextPool::Clear()
{
    block_ = 0;
    used_ = 0;
    held_ = 0;
}
