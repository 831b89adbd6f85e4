#include "classstore/cocsattribute.h"

#include "classstore/attributeusagevector.h"
#include "classstore/csassociation.h"
#include "globalinclude/usageinfo.h"

namespace com = vx::com;

HRESULT CoCSAttribute::get_IsAssociation(com::VARIANT_BOOL* isAssociation)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, isAssociation);
        *isAssociation = Connected(record).IsRoleAttribute() ? com::VARIANT_TRUE : com::VARIANT_FALSE;
    });
}

HRESULT CoCSAttribute::get_Association(std::int32_t* myRole, IBXRAssociation** association)
{
    return Run([&](VXComException& record) {
        const CCSClassAttribute& attribute = Connected(record);
        CheckOutPointer(record, association);
        *association = nullptr;
        if (!attribute.IsRoleAttribute()) return;
        CheckOutPointer(record, myRole);
        record.SetResult(attribute.GetAssociation()->GetInterface(association));
        if (Failed(record.hr)) Rethrow(record);
        *myRole = attribute.GetRoleIndex();
    });
}

// Only routes through composite views use an attribute in a way listed here;
// the store finds none until it holds composite views that name routes.
HRESULT CoCSAttribute::AttributeUsage(com::SafeArrayPtr* usages)
{
    return Run([&](VXComException& record) {
        Connected(record);
        CheckOutPointer(record, usages);
        // Routes of composite views are not resolved yet, so none can name
        // the attribute: the list is empty.
        const CUsageInfo routes;
        record.SetResult(CreateAttributeUsageVector(routes, *usages));
        if (Failed(record.hr)) Rethrow(record);
    });
}
