/*
 * Walks the BaseTypeName links by name and remembers the types it has passed.
 */
#include "objectmodel/uombasequantitytype.h"

#include "objectmodel/omvxclasslibrary.h"

#include <algorithm>
#include <vector>

COMQuantityType* FindBaseQuantityType(const COMVXClassLibrary& library, COMQuantityType& type)
{
    std::vector<const COMQuantityType*> passed;
    COMQuantityType* current = &type;
    while (!current->BaseTypeName.IsEmpty()) {
        // With A based on B and B on A, the third pass meets A again and returns null.
        if (std::find(passed.begin(), passed.end(), current) != passed.end()) return nullptr;
        passed.push_back(current);
        current = library.FindQuantityType(current->BaseTypeName.c_str());
        if (current == nullptr) return nullptr;
    }
    return current;
}
