/*
 * Tests whether a lookup by a class's name returns that class.
 */
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"

bool CVXClassStore::FindsClassByOwnName(const CCSClass& cls) const
{
    if (!IndexHasNamesakes<CCSClass>() && Holds(cls)) return true;
    return FindClass(cls.GetName()) == &cls;
}
