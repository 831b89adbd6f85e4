#pragma once

#include "platform/guid.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The attributes of one parent item by GUID, while the attribute definitions of
// a parent definition look up the attributes they join: a search of the list
// for each of them would cost the square of the attribute count. An all-zero
// GUID is never filed. Of several attributes with one GUID only the number is
// kept, and the caller searches the list for the first of them.
template <class AttributeItem>
class AttributeGuidTable {
public:
    // The attributes filed under a GUID: the one attribute when there is
    // exactly one (null otherwise), and how many there are.
    struct Holders {
        AttributeItem* item = nullptr;
        std::size_t count = 0;
    };

    // Room for count GUIDs without growing. A parent with few attributes, as
    // most are, needs no allocation: the merge runs for every parent
    // definition, and blocks taken and freed between the attributes that it
    // allocates would scatter them.
    explicit AttributeGuidTable(std::size_t count)
    {
        const std::size_t size = std::bit_ceil(2 * count + 2);
        if (size > inline_.size()) heap_.resize(size);
        slots_ = size > inline_.size() ? std::span<Slot>(heap_) : std::span<Slot>(inline_).first(size);
    }
    AttributeGuidTable(const AttributeGuidTable&) = delete;
    AttributeGuidTable& operator=(const AttributeGuidTable&) = delete;

    void Add(const vx::com::Guid& guid, AttributeItem* item)
    {
        const Key key = KeyOf(guid);
        if (key.IsNull()) return;
        Slot& slot = SlotOf(key);
        slot.key = key;
        slot.item = slot.count == 0 ? item : nullptr;
        ++slot.count;
    }

    Holders Find(const vx::com::Guid& guid) const
    {
        const Key key = KeyOf(guid);
        if (key.IsNull()) return {};
        const Slot& slot = SlotOf(key);
        return {slot.item, slot.count};
    }

private:
    struct Key {
        std::uint64_t low = 0;
        std::uint64_t high = 0;

        bool IsNull() const { return (low | high) == 0; }
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key;
        AttributeItem* item = nullptr;
        std::size_t count = 0;
    };

    static Key KeyOf(const vx::com::Guid& guid)
    {
        const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(guid);
        return {halves[0], halves[1]};
    }

    // The slot of the key, or the empty one where it would go: open
    // addressing, the table never more than half full.
    template <class Self>
    static auto& SlotIn(Self& self, const Key& key)
    {
        const std::size_t mask = self.slots_.size() - 1;
        std::size_t at = static_cast<std::size_t>((key.low ^ key.high) * 0x9E3779B97F4A7C15ULL >> 32) & mask;
        while (self.slots_[at].count != 0 && !(self.slots_[at].key == key)) at = (at + 1) & mask;
        return self.slots_[at];
    }
    Slot& SlotOf(const Key& key) { return SlotIn(*this, key); }
    const Slot& SlotOf(const Key& key) const { return SlotIn(*this, key); }

    std::array<Slot, 64> inline_{};
    std::vector<Slot> heap_;
    std::span<Slot> slots_;
};
