#pragma once

#include "globalinclude/ownedstringarray.h"

#include <cstdint>
#include <string>

// What the Find Attribute dialog remembers from one opening to the next, for
// the run of the program only: never written to the settings or a file.
struct FindAttributeMemory {
    // Newest first, at most 21, no two equal without regard to case.
    OwnedStringArray findHistory;
    bool wholeWord = false;
    bool regularExpression = false;
    // The fields the text pattern is tested on.
    bool name = true;
    bool displayName = false;
    bool description = false;
    bool category = false;
    bool disciplines = false;
    bool filterByType = false;
    // The text of the data type list, as the user picked it.
    std::wstring dataType = L"String";
    OwnedStringArray typeNameHistory;
    bool typeWholeWord = true;
    bool typeRegularExpression = false;
    bool searchSubObjects = true;
    bool searchInheritance = true;
    bool includeAssociations = false;
    std::int32_t maxSubObjectDepth = 0;
    bool searchSubClasses = false;
    std::int32_t maxSubClassDepth = 0;
};

// The process's one memory, at its start values until a dialog stores into it.
FindAttributeMemory& ProgramFindAttributeMemory();
