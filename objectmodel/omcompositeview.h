#pragma once

#include "globalinclude/ownedstring.h"
#include "objectmodel/ombase.h"
#include "objectmodel/omclassviewmapping.h"
#include "objectmodel/omtypes.h"

#include <memory>
#include <vector>

class COMCompositeView;
class COMVXClassLibrary;

class COMCompositeViewAttribute : public OMBase {
public:
    explicit COMCompositeViewAttribute(COMCompositeView* owner) : Owner(owner) {}

    bool IsReadOnly() const;
    void SetModified(bool flag);

    AttributeType Type = AttributeTypeNotSet;
    OwnedString Multiplicity;
    // Leads from the composite view's class to a class attribute.
    OwnedString Route;
    OwnedString EnumName;
    OwnedString ClassName;
    OwnedString QuantityType;
    COMCompositeView* Owner = nullptr;  // not owned
};

// The legacy record of a composite view naming a class view it implements (the
// class view's name is the Name); the upgrade turns it into a binding.
class COMImplements : public OMBase {
public:
    std::vector<std::unique_ptr<COMClassViewMapping>> Mappings;
};

class COMCompositeView : public OMBase {
public:
    explicit COMCompositeView(COMVXClassLibrary* library) : Library(library) {}

    bool IsReadOnly() const;
    void SetModified(bool flag);

    // A new attribute owned by this composite view, appended to its attributes.
    COMCompositeViewAttribute& AddAttribute();

    COMVXClassLibrary* Library = nullptr;  // not owned
    std::vector<std::unique_ptr<COMCompositeViewAttribute>> Attributes;
    // The class the composite view is built on.
    OwnedString ClassName;
    // Only legacy files fill these; the upgrade carries them into the bindings it
    // makes and empties the Implements records.
    bool MultiMap = false;
    bool Read = false;
    bool Write = false;
    std::vector<std::unique_ptr<COMImplements>> Implements;
};
