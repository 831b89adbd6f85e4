#include "search/inheritance/nodecolour.h"

#include "classstore/csclass.h"
#include "objectmodel/omvxclasslibrary.h"

NodeColour ClassNodeColour(const CCSClass& cls)
{
    if (cls.AreAllDefinitionsWritable()) return kNodeColourWritable;
    const COMVXClassLibrary* library = cls.GetLibraryForEdits();
    return library != nullptr && !library->IsReadOnly() ? kNodeColourEditable : kNodeColourLocked;
}
