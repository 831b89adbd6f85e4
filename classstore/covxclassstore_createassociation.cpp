/*
 * Creates an association between two classes of the store. The shared name and library checks come
 * first, then both role classes must be found, and only then is the association made, its two
 * roles filled in and its interface handed out. Looking up the classes beforehand means that an
 * unknown class name leaves no association behind.
 */
#include "classstore/covxclassstoresteps.h"
#include "classstore/covxclassstore.h"

#include "classstore/allitemkinds.h"
#include "classstore/cocsassociation.h"

#include <cstdint>

namespace com = vx::com;

namespace {

constexpr CreateTexts kAssociationTexts{L"Cannot create an Association with an empty name",
                                        L"An Associaiton with the name %ls already exists", true};

// Only tests that the class exists; the item found is dropped, since the role stores the class by
// name.
void CheckRoleClass(VXComException& record, const CVXClassStore& store, const wchar_t* className)
{
    if (store.FindClass(className) == nullptr) ThrowVXComException(record, E_FAIL, kRoleClassNotFound, className);
}

// Role names are taken as given, empty ones too; the class names as passed.
void SetRole(VXComException& record, CCSAssociation& association, std::int32_t role, const wchar_t* roleName,
             const wchar_t* className)
{
    CheckEditTaken(record, association.SetRoleName(role, roleName), association, kRoleAttributeNotEditable);
    // Only Refused raises here, with the same message as CheckRoleClass; any other result counts
    // as taken.
    if (association.SetRoleClassName(role, className) == EditResult::Refused) {
        ThrowVXComException(record, E_FAIL, kRoleClassNotFound, className);
    }
}

} // namespace

HRESULT CoVXClassStore::CreateAssociation(const com::Bstr& strName, const com::Bstr& strRoleAName,
                                          const com::Bstr& strRoleAClass, const com::Bstr& strRoleBName,
                                          const com::Bstr& strRoleBClass, const com::Variant& vLibrary,
                                          IBXRAssociation** ppAssoc)
{
    return Run([&](VXComException& record) {
        CVXClassStore& store = Connected(record);
        CheckOutPointer(record, ppAssoc);
        *ppAssoc = nullptr;
        const wchar_t* name = strName.Get();
        CheckNewName(record, name, kAssociationTexts);
        CheckNameFree<CCSAssociation>(record, store, name, kAssociationTexts);
        COMVXClassLibrary& library = TargetLibrary(record, store, vLibrary, kAssociationTexts);
        // Each role is checked by itself, so both may name the same class; when both are unknown,
        // role A's is the one reported.
        CheckRoleClass(record, store, strRoleAClass.Get());
        CheckRoleClass(record, store, strRoleBClass.Get());
        CCSAssociation& association = Made(record, store.NewAssociation(name, &library));
        // Role 0 takes the A arguments and role 1 the B arguments.
        SetRole(record, association, 0, strRoleAName.Get(), strRoleAClass.Get());
        SetRole(record, association, 1, strRoleBName.Get(), strRoleBClass.Get());
        HandOut(record, association, ppAssoc);
    });
}
