/*
 * A definition that adds only a link to its library, null by default.
 */
#pragma once

#include "objectmodel/ombase.h"

class COMVXClassLibrary;

class COMUnitSet : public OMBase {
public:
    explicit COMUnitSet(COMVXClassLibrary* library = nullptr) : Library(library) {}

    COMVXClassLibrary* Library = nullptr;  // not owned
};
