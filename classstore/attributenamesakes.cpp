/*
 * Finds, for each own attribute of a class, the attributes in a list of classes that have the same
 * name without regard to case. Both Collect overloads first fill hashes_ for the own attributes,
 * then call Begin to build a hash table of their indexes, then pass candidates to Offer. The
 * second overload takes its hashes ready-made from a ClassLookup.
 */
#include "classstore/attributenamesakes.h"

#include "classstore/classlookup.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "globalinclude/ownedstring.h"
#include "platform/hashnocase.h"
#include "platform/nocase.h"

namespace {

// As StringEqualNoCase: two nulls are equal, a null equals no text.
bool SameName(const OwnedString& a, const OwnedString& b)
{
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    return vx::EqualNoCase(a.view(), b.view());
}

// A power of two with room to spare for the count, so that probes stay short.
std::size_t TableSizeFor(std::size_t count)
{
    // At least half the slots stay empty, so every probe ends. Five attributes need 10 slots and
    // get 16; the power of two lets a mask replace the modulo.
    std::size_t size = 4;
    while (size < 2 * count) size *= 2;
    return size;
}

// Attribute number index of the class: own attributes first, then role attributes.
CCSClassAttribute& AttributeAt(const CCSClass& item, std::size_t index)
{
    const auto& own = item.GetOwnAttributes();
    return index < own.size() ? *own[index] : *item.GetRoleAttributes()[index - own.size()];
}

} // namespace

std::uint16_t AttributeNameHash(const OwnedString& name)
{
    // A real name may also hash to 0, so equal hashes are only a first filter and SameName
    // decides.
    return name.IsNull() ? 0 : static_cast<std::uint16_t>(vx::HashNoCase(name.view()) >> 48);
}

void AttributeNamesakes::Begin(const CCSClass& item)
{
    item_ = &item;
    // Only the slots filled last time are reset, which keeps the cost tied to the previous class
    // rather than to the largest table so far.
    for (const std::size_t at : used_) slots_[at] = kEmpty;
    used_.clear();
    const auto& own = item.GetOwnAttributes();
    const std::size_t size = TableSizeFor(own.size());
    if (slots_.size() < size) slots_.resize(size, kEmpty);
    mask_ = size - 1;
    // The vector never shrinks, so entries past this class's own count may still hold lists of an
    // earlier class.
    if (namesakes_.size() < own.size()) namesakes_.resize(own.size());
    for (std::uint32_t i = 0; i < own.size(); ++i) {
        namesakes_[i].clear();
        std::size_t at = hashes_[i] & mask_;
        while (slots_[at] != kEmpty) at = (at + 1) & mask_;
        slots_[at] = i;
        used_.push_back(at);
    }
}

void AttributeNamesakes::Offer(CCSClassAttribute& other, std::uint16_t hash)
{
    const auto& own = item_->GetOwnAttributes();
    // The probe runs on to an empty slot instead of stopping at a match, since two own attributes
    // may share a name and each needs the candidate. An attribute is not its own namesake, even
    // when its class is in the list.
    for (std::size_t at = hash & mask_; slots_[at] != kEmpty; at = (at + 1) & mask_) {
        const std::uint32_t i = slots_[at];
        if (hashes_[i] == hash && &other != own[i].get() && SameName(other.GetNameString(), own[i]->GetNameString())) {
            namesakes_[i].push_back(&other);
        }
    }
}

void AttributeNamesakes::Collect(const CCSClass& item, const std::vector<CCSClass*>& classes)
{
    hashes_.clear();
    for (const auto& attribute : item.GetOwnAttributes()) hashes_.push_back(AttributeNameHash(attribute->GetNameString()));
    Begin(item);
    for (const CCSClass* holder : classes) {
        for (const auto& other : holder->GetOwnAttributes()) Offer(*other, AttributeNameHash(other->GetNameString()));
        for (const auto& other : holder->GetRoleAttributes()) Offer(*other, AttributeNameHash(other->GetNameString()));
    }
}

void AttributeNamesakes::Collect(const CCSClass& item, const ClassLookup& lookup, std::uint32_t itemPlace,
                                 std::span<const std::uint32_t> places)
{
    // This relies on the lookup listing own attributes before role attributes, the order
    // AttributeAt also assumes.
    const std::span<const std::uint16_t> own = lookup.AttributeHashesAt(itemPlace).first(item.GetOwnAttributes().size());
    hashes_.assign(own.begin(), own.end());
    Begin(item);
    for (const std::uint32_t place : places) {
        const std::span<const std::uint16_t> hashes = lookup.AttributeHashesAt(place);
        for (std::size_t k = 0; k < hashes.size(); ++k) {
            // An empty home slot proves that no own attribute has this hash, so the candidate need
            // not be fetched at all.
            if (slots_[hashes[k] & mask_] != kEmpty) Offer(AttributeAt(*lookup.ClassAt(place), k), hashes[k]);
        }
    }
}
