#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CCSBase;

// The live items of one store by their ids, so that a handle finds its item
// at once whatever the size of the store. Open addressing with linear probing
// keeps an entry at two words and costs no allocation per item: a store of
// 10^5 classes holds millions of attributes.
class ItemIdTable {
public:
    void Insert(std::uint64_t id, CCSBase* item);
    // Takes the entry out only while it still names this item, so that an item
    // that left already (retired, then destroyed with the store) is a no-op.
    void Erase(std::uint64_t id, const CCSBase* item);
    CCSBase* Find(std::uint64_t id) const;
    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::uint64_t id = 0; // 0: empty; no object has id 0
        CCSBase* item = nullptr;
    };

    std::size_t HomeOf(std::uint64_t id) const;
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
    std::size_t SlotOf(std::uint64_t id) const;
    void Grow();
    void CloseGap(std::size_t gap);

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};
