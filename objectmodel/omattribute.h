#pragma once

#include "globalinclude/ownedstring.h"
#include "globalinclude/sortedstringset.h"
#include "objectmodel/ombase.h"
#include "objectmodel/omtypes.h"
#include "platform/smallblockobject.h"

class COMClass;

// One Attribute element of a class.
class COMAttribute : public OMBase, public vx::SmallBlockObject {
public:
    explicit COMAttribute(COMClass* owner) : Owner(owner) {}

    // As the owner class; false without one.
    bool IsReadOnly() const;
    // Through the owner class; nothing without one.
    void SetModified(bool flag);

    OwnedString Multiplicity;
    AttributeType Type = AttributeTypeNotSet;
    TriStateFlag CaseFixed = TriStateNotSet;
    TriStateFlag CloneFixed = TriStateNotSet;
    bool DefaultFixed = false;
    OwnedString DefaultValue;
    // The class the attribute refers to.
    OwnedString ClassName;
    // The enumeration that gives the attribute its values.
    OwnedString EnumName;
    OwnedString QuantityType;
    // Sorted without regard to case, no duplicates.
    SortedStringSet DisciplineNames;
    COMClass* Owner = nullptr;  // not owned
};
