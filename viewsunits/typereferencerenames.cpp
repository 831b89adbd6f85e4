#include "viewsunits/typereferencerenames.h"

#include "classstore/csclass.h"
#include "viewsunits/classviewattributewalk.h"
#include "viewsunits/cscompositeview.h"

void CorrectTypeReferences(CVXClassStore& store, const TypeReferenceCorrections& corrections, const wchar_t* oldName,
                           const wchar_t* newName)
{
    for (const auto& entry : store.Index<CCSClass>()) (entry.item.get()->*corrections.inClass)(oldName, newName);
    ForEachClassViewAttribute(store, [&](CCSClassViewAttribute& attribute) {
        (attribute.*corrections.inClassViewAttribute)(oldName, newName);
    });
    for (const auto& entry : store.Index<CCSCompositeView>()) {
        (entry.item.get()->*corrections.inCompositeView)(oldName, newName);
    }
}
