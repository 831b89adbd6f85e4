#pragma once

#include "globalinclude/ownedstring.h"
#include "globalinclude/ownedstringarray.h"
#include "objectmodel/omattribute.h"
#include "objectmodel/ombase.h"
#include "platform/smallblockobject.h"

#include <memory>
#include <vector>

class COMVXClassLibrary;

// One Class element of a library file together with its ClassAttributes element.
class COMClass : public OMBase, public vx::DenseBlockObject {
public:
    explicit COMClass(COMVXClassLibrary* library) : Library(library) {}

    bool IsReadOnly() const;
    void SetModified(bool flag);

    // A new attribute owned by this class, appended to its attributes.
    COMAttribute& AddAttribute();

    COMVXClassLibrary* Library = nullptr;  // not owned
    // The attribute that serves as the class's display name.
    OwnedString KnownName;
    // In file order; the same name may appear more than once.
    OwnedStringArray Superclasses;
    std::vector<std::unique_ptr<COMAttribute>> Attributes;
};
