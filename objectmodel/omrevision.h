#pragma once

#include "globalinclude/ownedstring.h"

// One revision record of a library's header.
class COMRevision {
public:
    OwnedString Name;
    OwnedString Label;
    OwnedString Description;
    OwnedString Note;
    OwnedString MappingFile;
    // "Closed" on the root library's first revision locks every library of the store.
    OwnedString Status;
};
