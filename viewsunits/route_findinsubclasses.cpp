#include "viewsunits/route.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"

#include <vector>

bool CRoute::FindInSubclasses(CCSClass& start, std::size_t position, CCSClass*& found) const
{
    EnteredClasses entered;
    return FindFrom(start, position, entered, found);
}

// Each step keeps its own set of entered classes, so that a superclass cycle,
// which makes every class of the cycle a subclass of the others, ends the walk.
bool CRoute::FindFrom(CCSClass& item, std::size_t position, EnteredClasses& entered, CCSClass*& found) const
{
    if (!entered.insert(&item).second) return false;
    if (const CCSClassAttribute* attribute = item.FindAttribute(segments_[position].name.c_str(), false)) {
        if (position + 1 == GetCount()) {
            found = &item;
            return true;
        }
        CCSClass* next = attribute->GetTypeClass();
        CCSClass* ignored = nullptr;
        if (next == nullptr || !FindInSubclasses(*next, position + 1, ignored)) return false;
        found = &item;
        return true;
    }
    std::vector<CCSClass*> subclasses;
    item.GetSubClasses(subclasses);
    for (CCSClass* subclass : subclasses) {
        if (FindFrom(*subclass, position, entered, found)) return true;
    }
    return false;
}
