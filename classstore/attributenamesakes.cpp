#include "classstore/attributenamesakes.h"

#include "classstore/csclassattribute.h"
#include "globalinclude/ownedstring.h"
#include "platform/hashnocase.h"
#include "platform/nocase.h"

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

void AttributeNamesakes::FileOwnNames(const std::vector<std::unique_ptr<CCSClassAttribute>>& own)
{
    for (const std::size_t at : used_) slots_[at] = kEmpty;
    used_.clear();
    const std::size_t size = TableSizeFor(own.size());
    if (slots_.size() < size) slots_.resize(size, kEmpty);
    mask_ = size - 1;
    hashes_.resize(own.size());
    for (std::uint32_t i = 0; i < own.size(); ++i) {
        hashes_[i] = HashName(own[i]->GetNameString());
        std::size_t at = hashes_[i] & mask_;
        while (slots_[at] != kEmpty) at = (at + 1) & mask_;
        slots_[at] = i;
        used_.push_back(at);
    }
}

void AttributeNamesakes::Collect(const std::vector<std::unique_ptr<CCSClassAttribute>>& own,
                                 const std::vector<CCSClassAttribute*>& all)
{
    FileOwnNames(own);
    if (namesakes_.size() < own.size()) namesakes_.resize(own.size());
    for (std::size_t i = 0; i < own.size(); ++i) namesakes_[i].clear();
    for (CCSClassAttribute* other : all) {
        const OwnedString& name = other->GetNameString();
        const std::uint64_t hash = HashName(name);
        for (std::size_t at = hash & mask_; slots_[at] != kEmpty; at = (at + 1) & mask_) {
            const std::uint32_t i = slots_[at];
            if (hashes_[i] == hash && other != own[i].get() && SameName(name, own[i]->GetNameString())) {
                namesakes_[i].push_back(other);
            }
        }
    }
}
