/*
 * Answers from two indexes of the store: which object is filed under an item id, and which classes
 * name a given class as superclass or attribute type. References are filed under a key made of the
 * kind of reference and the name, so a search for both kinds takes two lookups. A Prefetch method
 * uses the same key as the lookup it goes with.
 */
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/binarysearch.h"

#include <algorithm>
#include <initializer_list>

// Compares addresses: an id filed for another object does not count as this item being held.
bool CVXClassStore::Holds(const CCSBase& item) const { return itemIds_.Find(item.GetItemId()) == &item; }

void CVXClassStore::PrefetchHolds(const CCSBase& item) const { itemIds_.Prefetch(item.GetItemId()); }

std::vector<CCSClass*> CVXClassStore::FindReferringClasses(const wchar_t* name, bool superclasses,
                                                           bool attributeTypes) const
{
    using Reference = ClassReferenceIndex::Reference;
    std::vector<CCSClass*> classes;
    for (const Reference reference : {Reference::Superclass, Reference::AttributeType}) {
        if (!(reference == Reference::Superclass ? superclasses : attributeTypes)) continue;
        const std::span<CCSClass* const> filed = classReferences_.Find(ClassReferenceIndex::KeyOf(reference, name));
        classes.insert(classes.end(), filed.begin(), filed.end());
    }
    // A class that names it both as superclass and as attribute type was added twice by now; the
    // sort also drops the second entry.
    SortInIndexOrder(classes);
    return classes;
}

// The span owns nothing and is in the index's own order; use it before the references change.
std::span<CCSClass* const> CVXClassStore::FindSubClassCandidates(const wchar_t* name) const
{
    return classReferences_.Find(ClassReferenceIndex::KeyOf(ClassReferenceIndex::Reference::Superclass, name));
}

void CVXClassStore::PrefetchSubClassCandidates(const wchar_t* name) const
{
    classReferences_.Prefetch(ClassReferenceIndex::KeyOf(ClassReferenceIndex::Reference::Superclass, name));
}

// By name without regard to case, a class without a name first.
void CVXClassStore::SortInIndexOrder(std::vector<CCSClass*>& classes)
{
    std::sort(classes.begin(), classes.end(), [](const CCSClass* a, const CCSClass* b) {
        const int order = CompareNullableNoCase(ToNullable(a->GetNameString()), ToNullable(b->GetNameString()));
        // Equal names fall back to the address, which puts repeats of one class side by side as
        // std::unique needs: p, q, p under one name becomes p, p, q and then p, q.
        return order != 0 ? order < 0 : a < b;
    });
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
}
