#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CCSClass;
class CCSClassAttribute;
class ClassLookup;
class OwnedString;

// The hash of an attribute name without regard to case; a null name hashes
// apart from every text. Sixteen bits keep the check's table of every
// attribute's hash small and still tell almost all names apart; the names
// themselves decide where hashes meet.
std::uint16_t AttributeNameHash(const OwnedString& name);

// For each own attribute of a class, the other attributes of the class's whole
// list (own, role and inherited) that bear its name without regard to case, in
// the order of the list: all the check of overrides compares. One pass over the
// whole list with a table of the own names; comparing each own attribute with
// the whole list made the check grow with the product of the two. One object
// serves class after class: its table and lists keep their room, and only the
// slots the class before used are freed again.
class AttributeNamesakes {
public:
    // The list is that of the classes given, each with its own attributes and
    // then its role attributes.
    void Collect(const CCSClass& item, const std::vector<CCSClass*>& classes);
    // The same over places of the check's class lookup, whose name hashes are
    // made once for the check: then only attributes whose hash matches an own
    // attribute's are read at all. The class stands at itemPlace in the lookup.
    void Collect(const CCSClass& item, const ClassLookup& lookup, std::uint32_t itemPlace,
                 std::span<const std::uint32_t> places);

    // The namesakes of own attribute number index.
    const std::vector<CCSClassAttribute*>& Of(std::size_t index) const { return namesakes_[index]; }

private:
    // Files the own attributes of the class, whose name hashes are in hashes_.
    void Begin(const CCSClass& item);
    // Adds the attribute, whose name hashes so, to the namesakes of each own
    // attribute of its name.
    void Offer(CCSClassAttribute& other, std::uint16_t hash);

    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    const CCSClass* item_ = nullptr;
    // The number of the own attribute, or kEmpty.
    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
    // The slot of each own attribute, so that the next class frees just those.
    std::vector<std::size_t> used_;
    std::vector<std::uint16_t> hashes_;
    std::vector<std::vector<CCSClassAttribute*>> namesakes_;
};
