#pragma once

#include "globalinclude/ownedstring.h"
#include "objectmodel/ombase.h"
#include "objectmodel/omclassviewmapping.h"

#include <memory>
#include <vector>

class COMVXClassLibrary;

// A binding of a class view to a composite view.
class COMClassViewBinding : public OMBase {
public:
    explicit COMClassViewBinding(COMVXClassLibrary* library) : Library(library) {}

    bool IsReadOnly() const;
    void SetModified(bool flag);

    OwnedString ClassViewName;
    // The composite view's name.
    OwnedString CompositeName;
    std::vector<std::unique_ptr<COMClassViewMapping>> Mappings;
    bool MultiMap = false;
    bool Read = false;
    bool Write = false;
    COMVXClassLibrary* Library = nullptr;  // not owned
};
