#pragma once

#include "platform/smallblocks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <stdexcept>
#include <vector>

// The definitions a merged item stands over, in the order added. A store holds
// its items by the hundred thousand and nearly every one of them has a single
// definition, so the list is one pointer wide and needs no block of its own for
// one entry: it holds that definition itself. From the second entry on it holds
// the address of a block with the count, the capacity and the entries, marked
// by its lowest bit, which the address of a definition never has set.
template <class Definition>
class ItemDefinitionList {
public:
    using value_type = Definition*;
    using const_iterator = Definition* const*;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    ItemDefinitionList() = default;
    ItemDefinitionList(const ItemDefinitionList&) = delete;
    ItemDefinitionList& operator=(const ItemDefinitionList&) = delete;
    ~ItemDefinitionList() { clear(); }

    std::size_t size() const
    {
        if (const Block* block = BlockOf()) return block->size;
        return head_ != nullptr ? 1 : 0;
    }
    bool empty() const { return size() == 0; }
    Definition* const* data() const
    {
        const Block* block = BlockOf();
        return block != nullptr ? EntriesOf(block) : &head_;
    }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    Definition* operator[](std::size_t index) const { return data()[index]; }
    Definition* front() const { return *begin(); }
    Definition* back() const { return *(end() - 1); }
    // A copy that stays as it is while the item's list changes.
    std::vector<Definition*> ToVector() const { return std::vector<Definition*>(begin(), end()); }

    void push_back(Definition* definition)
    {
        if (definition == nullptr) throw std::invalid_argument("a definition list holds no null entry");
        Block* block = BlockOf();
        if (block == nullptr && head_ == nullptr) {
            head_ = definition;
            return;
        }
        if (block == nullptr) {
            block = NewBlock(kFirstBlockCapacity);
            EntriesOf(block)[block->size++] = head_;
            head_ = Tagged(block);
        } else if (block->size == block->capacity) {
            block = Grown(block);
        }
        EntriesOf(block)[block->size++] = definition;
    }
    // Removes the entry at the position, keeping the order of the others.
    void erase(const_iterator at)
    {
        Block* block = BlockOf();
        if (block == nullptr) {
            head_ = nullptr;
            return;
        }
        Definition** entries = EntriesOf(block);
        const auto index = static_cast<std::size_t>(at - entries);
        std::copy(entries + index + 1, entries + block->size, entries + index);
        --block->size;
    }
    void clear() noexcept
    {
        if (Block* block = BlockOf()) Release(block);
        head_ = nullptr;
    }

private:
    struct Block {
        std::size_t size;
        std::size_t capacity;
    };
    static constexpr std::size_t kFirstBlockCapacity = 2;
    static constexpr std::uintptr_t kBlockMark = 1;
    static_assert(alignof(Definition) > kBlockMark, "a definition's address leaves the mark bit clear");
    static_assert(sizeof(Block) % alignof(Definition*) == 0, "the entries follow the block's header without a gap");

    static std::size_t BytesFor(std::size_t capacity) { return sizeof(Block) + capacity * sizeof(Definition*); }
    static Definition** EntriesOf(Block* block) { return reinterpret_cast<Definition**>(block + 1); }
    static Definition* const* EntriesOf(const Block* block) { return reinterpret_cast<Definition* const*>(block + 1); }
    static Definition* Tagged(Block* block)
    {
        return reinterpret_cast<Definition*>(reinterpret_cast<std::uintptr_t>(block) | kBlockMark);
    }
    static Block* NewBlock(std::size_t capacity)
    {
        return ::new (vx::AllocateSmallBlock(BytesFor(capacity))) Block{0, capacity};
    }
    static void Release(Block* block) noexcept { vx::ReleaseSmallBlock(block, BytesFor(block->capacity)); }

    Block* BlockOf() const
    {
        const auto bits = reinterpret_cast<std::uintptr_t>(head_);
        return (bits & kBlockMark) != 0 ? reinterpret_cast<Block*>(bits & ~kBlockMark) : nullptr;
    }
    Block* Grown(Block* block)
    {
        Block* grown = NewBlock(block->capacity * 2);
        std::copy(EntriesOf(block), EntriesOf(block) + block->size, EntriesOf(grown));
        grown->size = block->size;
        Release(block);
        head_ = Tagged(grown);
        return grown;
    }

    // The only definition, or the marked address of the block.
    Definition* head_ = nullptr;
};
