#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CCSBase;

// The live items of one store by their ids, so that a handle finds its item
// at once whatever the size of the store. Ids come from one counter of the
// process and a store makes its items in runs (a load, a combine), so the
// table is paged by id: an entry costs one pointer and no allocation of its
// own, which matters for a store of 10^5 classes with millions of attributes.
class ItemIdTable {
public:
    ItemIdTable();
    ~ItemIdTable();
    ItemIdTable(const ItemIdTable&) = delete;
    ItemIdTable& operator=(const ItemIdTable&) = delete;

    void Insert(std::uint64_t id, CCSBase* item);
    // Takes the entry out only while it still names this item, so that an item
    // that left already (retired, then destroyed with the store) is a no-op.
    void Erase(std::uint64_t id, const CCSBase* item);
    CCSBase* Find(std::uint64_t id) const;
    // Starts reading the entry that Find will read for the id.
    void Prefetch(std::uint64_t id) const;
    std::size_t size() const { return count_; }

private:
    static constexpr unsigned kPageBits = 10;
    struct Page {
        std::array<CCSBase*, std::size_t{1} << kPageBits> items{};
        std::size_t used = 0;
    };

    std::vector<std::unique_ptr<Page>> pages_;
    std::size_t count_ = 0;
};
