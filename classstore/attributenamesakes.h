#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class CCSClassAttribute;

// For each own attribute of a class, the other attributes of the class's whole
// list (own, role and inherited) that bear its name without regard to case, in
// the order of the list: all the check of overrides compares. One pass over the
// whole list with a table of the own names; comparing each own attribute with
// the whole list made the check grow with the product of the two.
class AttributeNamesakes {
public:
    AttributeNamesakes(const std::vector<std::unique_ptr<CCSClassAttribute>>& own,
                       const std::vector<CCSClassAttribute*>& all);

    // The namesakes of own attribute number index.
    const std::vector<CCSClassAttribute*>& Of(std::size_t index) const { return namesakes_[index]; }

private:
    std::vector<std::vector<CCSClassAttribute*>> namesakes_;
};
