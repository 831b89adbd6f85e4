#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CCSClassAttribute;

// For each own attribute of a class, the other attributes of the class's whole
// list (own, role and inherited) that bear its name without regard to case, in
// the order of the list: all the check of overrides compares. One pass over the
// whole list with a table of the own names; comparing each own attribute with
// the whole list made the check grow with the product of the two. One object
// serves class after class: its table and lists keep their room, and only the
// slots the class before used are freed again.
class AttributeNamesakes {
public:
    void Collect(const std::vector<std::unique_ptr<CCSClassAttribute>>& own, const std::vector<CCSClassAttribute*>& all);

    // The namesakes of own attribute number index.
    const std::vector<CCSClassAttribute*>& Of(std::size_t index) const { return namesakes_[index]; }

private:
    void FileOwnNames(const std::vector<std::unique_ptr<CCSClassAttribute>>& own);

    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    // The number of the own attribute, or kEmpty.
    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
    // The slot of each own attribute, so that the next class frees just those.
    std::vector<std::size_t> used_;
    std::vector<std::uint64_t> hashes_;
    std::vector<std::vector<CCSClassAttribute*>> namesakes_;
};
