#pragma once

#include "globalinclude/findentry.h"

class CCSClassAttribute;
class CCSClassViewAttribute;
class CCSCompositeViewAttribute;
class COMOption;
class CVXClassStore;

// The item a found row stands for, looked up afresh in the store by the row's
// names; at most one of the pointers is set, and only for as long as the
// store does not change.
struct FoundTarget {
    CCSClassAttribute* classAttribute = nullptr;
    CCSCompositeViewAttribute* compositeAttribute = nullptr;
    CCSClassViewAttribute* viewAttribute = nullptr;
    COMOption* option = nullptr;
    // The row's item may not be changed: the library its owner's edits go to
    // may not be edited, or for an option the library of the definition that
    // holds it.
    bool readOnly = false;

    bool Found() const
    {
        return classAttribute != nullptr || compositeAttribute != nullptr || viewAttribute != nullptr ||
               option != nullptr;
    }
};

// Kind 2 a local attribute of the class named by the location, 15 an
// attribute of the composite view, 16 an attribute of the class view reached
// along the dotted path of the entry's text, 19 an option of the enumeration.
// Nothing for other kinds and for names the store no longer has.
FoundTarget FindFoundTarget(const CVXClassStore& store, const CFindEntry& entry);
