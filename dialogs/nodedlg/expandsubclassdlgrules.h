#pragma once

#include <vector>

class CCSClass;

// The subclass chooser without its window: the class at the root and, for
// any class of the tree, its direct subclasses in name order (A-Z folded).
// The tree asks for a class's children only when the user first opens it,
// so a class below two superclasses shows under each, and a cycle of
// classes is never walked further than the user opens it.
class ExpandSubclassDlgRules {
public:
    explicit ExpandSubclassDlgRules(CCSClass& root) : root_(root) {}

    CCSClass& Root() const { return root_; }
    static std::vector<CCSClass*> SubclassesByName(const CCSClass& of);

private:
    CCSClass& root_;
};
