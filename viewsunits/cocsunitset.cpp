/*
 * Answers the name and description calls on a unit set wrapper. Each method does its work in a
 * lambda given to Run, gets the live item from Connected, and passes the error record on to the
 * helpers it calls. Setters hand the change to shared unit helpers; getters check the out pointer
 * and then write a new string through it.
 */
#include "viewsunits/cocsunitset.h"

#include "classstore/vxclassstore.h"
#include "viewsunits/unitwrappermembers.h"

namespace com = vx::com;

HRESULT CoCSUnitSet::put_Name(const com::Bstr& name)
{
    return Run(L"CoCSUnitSet::put_Name", [&](VXComException& record) {
        CCSUnitSet& item = Connected(record);
        const CVXClassStore* store = item.GetClassStore();
        // An item without a store has no peers to search, so null goes on as the namesake.
        const CCSUnitSet* namesake = store != nullptr ? store->FindItem<CCSUnitSet>(name.Get()) : nullptr;
        RenameUnitItem(record, item, name, kUnitSetNotEditable, namesake, kUnitSetNameTaken);
    });
}

HRESULT CoCSUnitSet::get_Name(com::Bstr* name)
{
    return Run(L"CoCSUnitSet::get_Name", [&](VXComException& record) {
        CheckOutPointer(record, name);
        *name = com::Bstr(Connected(record).GetName());
    });
}

HRESULT CoCSUnitSet::put_Description(const com::Bstr& description)
{
    return Run(L"CoCSUnitSet::put_Description", [&](VXComException& record) {
        PutUnitDescription(record, Connected(record), description, kUnitClassNotEditable);
    });
}

HRESULT CoCSUnitSet::get_Description(com::Bstr* description)
{
    return Run(L"CoCSUnitSet::get_Description", [&](VXComException& record) {
        CheckOutPointer(record, description);
        *description = com::Bstr(Connected(record).GetDescription());
    });
}
