#include "search/inheritance/nodecolour.h"

#include "classstore/csclass.h"

NodeColour ClassNodeColour(const CCSClass& cls)
{
    if (cls.AreAllDefinitionsWritable()) return kNodeColourWritable;
    return cls.CanEdit() ? kNodeColourEditable : kNodeColourLocked;
}
