#include "classstore/attributenamesakes.h"

#include "classstore/csclassattribute.h"
#include "globalinclude/ownedstring.h"
#include "platform/hashnocase.h"
#include "platform/nocase.h"

#include <cstdint>

namespace {

// A null name hashes apart from every text.
std::uint64_t HashName(const OwnedString& name) { return name.IsNull() ? 0 : vx::HashNoCase(name.view()); }

// As StringEqualNoCase: two nulls are equal, a null equals no text.
bool SameName(const OwnedString& a, const OwnedString& b)
{
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    return vx::EqualNoCase(a.view(), b.view());
}

// A power of two with room to spare for the count, so that probes stay short.
std::size_t TableSizeFor(std::size_t count)
{
    std::size_t size = 4;
    while (size < 2 * count) size *= 2;
    return size;
}

} // namespace

AttributeNamesakes::AttributeNamesakes(const std::vector<std::unique_ptr<CCSClassAttribute>>& own,
                                       const std::vector<CCSClassAttribute*>& all)
    : namesakes_(own.size())
{
    constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);
    const std::size_t mask = TableSizeFor(own.size()) - 1;
    std::vector<std::size_t> slots(mask + 1, kEmpty);
    std::vector<std::uint64_t> hashes(own.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        hashes[i] = HashName(own[i]->GetNameString());
        std::size_t at = hashes[i] & mask;
        while (slots[at] != kEmpty) at = (at + 1) & mask;
        slots[at] = i;
    }
    for (CCSClassAttribute* other : all) {
        const OwnedString& name = other->GetNameString();
        const std::uint64_t hash = HashName(name);
        for (std::size_t at = hash & mask; slots[at] != kEmpty; at = (at + 1) & mask) {
            const std::size_t i = slots[at];
            if (hashes[i] == hash && other != own[i].get() && SameName(name, own[i]->GetNameString())) {
                namesakes_[i].push_back(other);
            }
        }
    }
}
