/*
 * Answers whether an attribute stands for a role, which association and role index lie behind it,
 * and which routes use it.
 */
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
        // The role index pointer is needed only for a role attribute, so an own attribute can be
        // asked with a null myRole.
        CheckOutPointer(record, myRole);
        // The index is written only after the interface has been obtained, so a failure here
        // leaves myRole untouched.
        record.SetResult(attribute.GetAssociation()->GetInterface(association));
        if (Failed(record.hr)) Rethrow(record);
        *myRole = attribute.GetRoleIndex();
    });
}

// Only routes through composite views are listed: the class, enumeration and
// quantity type usages of the attribute are not.
HRESULT CoCSAttribute::AttributeUsage(com::SafeArrayPtr* usages)
{
    return Run([&](VXComException& record) {
        const CCSClassAttribute& attribute = Connected(record);
        CheckOutPointer(record, usages);
        CUsageInfo routes;
        attribute.FindRouteUsages(routes);
        // The routes are gathered in a local first, and a failed conversion is raised from the
        // result kept in record.
        record.SetResult(CreateAttributeUsageVector(routes, *usages));
        if (Failed(record.hr)) Rethrow(record);
    });
}
