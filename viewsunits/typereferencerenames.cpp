/*
 * Spreads a rename over the store's indexes by calling, through pointers to members, the
 * correction for each kind of holder; the pointers are not tested, so all three must be set.
 */
#include "viewsunits/typereferencerenames.h"

#include "classstore/csclass.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

void CorrectTypeReferences(CVXClassStore& store, const TypeReferenceCorrections& corrections, const wchar_t* oldName,
                           const wchar_t* newName)
{
    // The ->* operator needs a raw pointer, hence get().
    for (const auto& entry : store.Index<CCSClass>()) (entry.item.get()->*corrections.inClass)(oldName, newName);
    for (const auto& entry : store.Index<CCSClassView>()) {
        (entry.item.get()->*corrections.inClassView)(oldName, newName);
    }
    for (const auto& entry : store.Index<CCSCompositeView>()) {
        (entry.item.get()->*corrections.inCompositeView)(oldName, newName);
    }
}
