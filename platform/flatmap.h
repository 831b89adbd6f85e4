#pragma once

#include "platform/largeblocks.h"
#include "platform/prefetch.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A hash table that keeps its entries in one array and looks a key up in the
// slots that follow its home slot. The diagram and the library tree ask such a
// table about every class they show: a table of nodes read a node and its
// list, all over memory, for each question, which at 10^5 classes cost more
// than the question. A slot
// is free while it holds the default key (a null pointer, an all-zero GUID),
// so a slot is no larger than its key and value; the entry of that key itself
// is kept beside the slots. An entry stays until the table is cleared; the
// values move when it grows.
template <class Key, class Value, class Hash = std::hash<Key>>
class FlatMap {
public:
    // The key's value, made by default when the key is new, and whether it
    // was made; the pointer holds until the next entry is made.
    std::pair<Value*, bool> TryEmplace(const Key& key)
    {
        if (IsFree(key)) {
            const bool made = !hasDefaultKey_;
            if (made) ++size_;
            hasDefaultKey_ = true;
            return {&defaultKeyValue_, made};
        }
        if ((size_ + 1) * 4 > slots_.size() * 3) Grow();
        Slot& slot = slots_[SlotOf(key)];
        if (!IsFree(slot.key)) return {&slot.value, false};
        slot.key = key;
        ++size_;
        return {&slot.value, true};
    }

    Value* Find(const Key& key)
    {
        if (IsFree(key)) return hasDefaultKey_ ? &defaultKeyValue_ : nullptr;
        if (slots_.empty()) return nullptr;
        Slot& slot = slots_[SlotOf(key)];
        return IsFree(slot.key) ? nullptr : &slot.value;
    }
    const Value* Find(const Key& key) const { return const_cast<FlatMap*>(this)->Find(key); }
    // Starts reading the key's home slot, for a walk that knows which keys
    // it will ask about next: the reads of several keys then overlap.
    void Prefetch(const Key& key) const
    {
        if (!slots_.empty()) vx::PrefetchLine(&slots_[HomeOf(key)]);
    }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    std::size_t Size() const { return size_; }
    void Clear()
    {
        slots_.clear();
        size_ = 0;
        hasDefaultKey_ = false;
        defaultKeyValue_ = Value{};
    }
    // Room for that many entries without growing.
    void Reserve(std::size_t entries)
    {
        if (entries * 4 > slots_.size() * 3) Rehash(std::bit_ceil(entries * 4 / 3 + 1));
    }

private:
    struct Slot {
        Key key{};
        [[no_unique_address]] Value value{};
    };

    static bool IsFree(const Key& key) { return key == Key{}; }

    // Spreads hashes that differ only in their high or low bits, such as
    // aligned addresses, over the whole table.
    std::size_t HomeOf(const Key& key) const
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ULL) >> 32) &
               (slots_.size() - 1);
    }

    // The slot that holds the key, else the free one where it goes.
    std::size_t SlotOf(const Key& key) const
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = HomeOf(key);
        while (!IsFree(slots_[at].key) && !(slots_[at].key == key)) at = (at + 1) & mask;
        return at;
    }

    void Grow() { Rehash(slots_.empty() ? 16 : slots_.size() * 2); }

    void Rehash(std::size_t slotCount)
    {
        std::vector<Slot, vx::LargeBlockAllocator<Slot>> old(slotCount);
        old.swap(slots_);
        for (Slot& slot : old) {
            if (IsFree(slot.key)) continue;
            Slot& to = slots_[SlotOf(slot.key)];
            to.key = slot.key;
            to.value = std::move(slot.value);
        }
    }

    std::vector<Slot, vx::LargeBlockAllocator<Slot>> slots_;
    std::size_t size_ = 0;
    bool hasDefaultKey_ = false;
    Value defaultKeyValue_{};
};

// A set of keys as a FlatMap holds them.
template <class Key, class Hash = std::hash<Key>>
class FlatSet {
public:
    // Whether the key was new.
    bool Insert(const Key& key) { return keys_.TryEmplace(key).second; }
    bool Contains(const Key& key) const { return keys_.Contains(key); }
    void Clear() { keys_.Clear(); }

private:
    struct Nothing {};
    FlatMap<Key, Nothing, Hash> keys_;
};
