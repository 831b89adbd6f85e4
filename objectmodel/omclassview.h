#pragma once

#include "globalinclude/ownedstring.h"
#include "globalinclude/sortedstringset.h"
#include "objectmodel/ombase.h"
#include "objectmodel/omtypes.h"

#include <memory>
#include <vector>

class COMClassView;
class COMVXClassLibrary;

class COMClassViewAttribute : public OMBase {
public:
    explicit COMClassViewAttribute(COMClassView* owner) : Owner(owner) {}

    bool IsReadOnly() const;
    void SetModified(bool flag);

    AttributeType Type = AttributeTypeNotSet;
    OwnedString Multiplicity;
    // The class view that an Object attribute leads to.
    OwnedString ClassViewName;
    OwnedString HelpText;
    OwnedString QuantityType;
    OwnedString Units;
    OwnedString EnumName;
    COMClassView* Owner = nullptr;  // not owned
};

class COMClassView : public OMBase {
public:
    explicit COMClassView(COMVXClassLibrary* library) : Library(library) {}

    bool IsReadOnly() const;
    void SetModified(bool flag);

    // A new attribute owned by this class view, appended to its attributes.
    COMClassViewAttribute& AddAttribute();

    COMVXClassLibrary* Library = nullptr;  // not owned
    // For a node view: the class view, and its attribute, that lead to this view.
    vx::com::Guid ParentViewGUID;
    vx::com::Guid ParentAttributeGUID;
    bool Visible = true;
    OwnedString Application;
    OwnedString ApplicationOwner;
    OwnedString ApplicationVersion;
    OwnedString ApplicationDate;
    SortedStringSet ApplicationClasses;
    OwnedString Usage;
    OwnedString Activity;
    std::vector<std::unique_ptr<COMClassViewAttribute>> Attributes;
};
