/*
 * Reads and writes the custom properties of an association's roles, one by key or all at once.
 * RoleOf stands before each access to a role and turns a bad index or an absent role into an
 * error. Both writes prepare a complete map and hand it to SetRoleCustomProperties, so the item
 * sees one edit instead of a change for each key.
 */
#include "classstore/cocsassociation.h"

#include "classstore/custompropertyedits.h"
#include "globalinclude/custompropertymatrix.h"
#include "globalinclude/stringpairmap.h"
#include "objectmodel/omvxclasslibrary.h"

namespace com = vx::com;

namespace {

const COMRole& RoleOf(VXComException& record, const CCSAssociation& association, std::int32_t iRole)
{
    CheckRoleIndex(record, iRole);
    const COMRole* role = association.GetRole(iRole);
    // An index in range can still yield no role, so the pointer is tested before it becomes a
    // reference.
    if (role == nullptr) ThrowVXComException(record, E_FAIL, kRoleClassNotEditable, association.GetName());
    return *role;
}

// Role properties live on the primary definition: a changed set is refused
// when its library may not be edited, where it would never be saved.
void StoreRoleProperties(VXComException& record, CCSAssociation& association, std::int32_t iRole,
                         const StringPairMap& properties)
{
    const COMRole& role = RoleOf(record, association, iRole);
    // This comes before the library test, so that a client writing back just what it read gets no
    // error from a read-only library.
    if (!CustomPropertiesDiffer(properties, role.CustomProperties)) return;
    if (IsLibraryReadOnly(association.GetPrimaryDefinition()->Library)) {
        ThrowVXComException(record, E_FAIL, kRoleClassNotEditable, association.GetName());
    }
    CheckEditTaken(record, association.SetRoleCustomProperties(iRole, properties), association,
                   kRoleClassNotEditable);
}

} // namespace

HRESULT CoCSAssociation::get_RoleCustomProperty(std::int32_t iRole, const com::Bstr& key, com::Bstr* value)
{
    return Run([&](VXComException& record) {
        CCSAssociation& association = Connected(record);
        CheckOutPointer(record, value);
        const StringPairMap& properties = RoleOf(record, association, iRole).CustomProperties;
        const SearchResult found = properties.Find(key.Get());
        // A missing key and a null value both become null here, so that one fallback serves both.
        const wchar_t* text = found.found ? properties[found.index].value.c_str() : nullptr;
        *value = com::Bstr(text != nullptr ? text : L"");
    });
}

HRESULT CoCSAssociation::put_RoleCustomProperty(std::int32_t iRole, const com::Bstr& key, const com::Bstr& value)
{
    return Run([&](VXComException& record) {
        CCSAssociation& association = Connected(record);
        CheckRoleIndex(record, iRole);
        // The index is checked before this, so a bad one raises E_INVALIDARG on a read-only
        // association too.
        CheckAssociationWritable(record, association, kRoleClassNotEditable);
        // A copy, as the role is const here and changes only through the item's edit; the other
        // keys go back with their values.
        StringPairMap properties = RoleOf(record, association, iRole).CustomProperties;
        properties.SetAt(key.Get(), value.Get());
        CheckEditTaken(record, association.SetRoleCustomProperties(iRole, properties), association,
                       kRoleClassNotEditable);
    });
}

HRESULT CoCSAssociation::get_RoleCustomProperties(std::int32_t iRole, com::SafeArrayPtr* properties)
{
    return Run([&](VXComException& record) {
        CCSAssociation& association = Connected(record);
        CheckOutPointer(record, properties);
        const COMRole& role = RoleOf(record, association, iRole);
        record.SetResult(CreateCustomPropertyMatrix(role.CustomProperties, *properties));
        if (Failed(record.hr)) Rethrow(record);
    });
}

HRESULT CoCSAssociation::put_RoleCustomProperties(std::int32_t iRole, com::SafeArray* properties)
{
    return Run([&](VXComException& record) {
        CCSAssociation& association = Connected(record);
        // StoreRoleProperties checks the index again through RoleOf. Checking it here as well
        // makes a bad index the error reported when the array is unreadable too.
        CheckRoleIndex(record, iRole);
        StringPairMap wanted;
        ReadCustomPropertyMatrix(record, properties, wanted);
        StoreRoleProperties(record, association, iRole, wanted);
    });
}
