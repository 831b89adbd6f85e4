/*
 * Maps dispatch names and numbers to the virtual methods of IBXRClass, with the parameter types
 * that a late-bound call has to meet. The member list is a compile-time constant from which the
 * table is made, and GetDispatchTable gives out that one table for each object that implements the
 * interface. The method pointers are template arguments, so a method renamed in the interface
 * stops the build here. One that is merely added does not, and it stays out of reach of late-bound
 * clients until it gets an entry.
 */
#include "classstore/ibxrclass.h"

#include "platform/dispatchdeclare.h"

namespace ibxrclass_dispatch {

using namespace vx::com;
using I = IBXRClass;

// Numbers are a contract with clients that have bound to them, so an entry keeps its number for
// good and a new member needs one of its own. Properties have 00 in the third byte and methods 01:
// SuperClasses is 0x60020008, OverrideInheritedAttribute 0x60020109. The last byte does not run on
// without gaps: it goes from 09 to 15, where CustomProperty and CustomProperties have the same
// numbers as in the table of IBXRClassAttribute.
constexpr DispatchMember kMembers[] = {
    PropPut<&I::put_Name>(L"Name", 0x60020001, {In(kBSTR)}, L"Put Name"),
    PropGet<&I::get_Name>(L"Name", 0x60020001, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
    PropPut<&I::put_DisplayName>(L"DisplayName", 0x60020002, {In(kBSTR)}, L"Put DisplayName"),
    PropGet<&I::get_DisplayName>(L"DisplayName", 0x60020002, {Retval(L"pbstrDisplayName", kBSTR)},
                                 L"Get DisplayName"),
    PropPut<&I::put_Description>(L"Description", 0x60020003, {In(kBSTR)}, L"Put Description"),
    PropGet<&I::get_Description>(L"Description", 0x60020003, {Retval(L"pbstrDescription", kBSTR)},
                                 L"Get Description"),
    PropPut<&I::put_CategoryName>(L"CategoryName", 0x60020004, {In(kBSTR)}, L"Put CategoryName"),
    PropGet<&I::get_CategoryName>(L"CategoryName", 0x60020004, {Retval(L"pbstrCategoryName", kBSTR)},
                                  L"Get CategoryName"),
    PropGet<&I::get_Attributes>(L"Attributes", 0x60020005,
                                {OptionalIn(L"vLocalOnly"), Retval(L"pAttributes", kSafeArrayOfVariant)},
                                L"Get Attributes, optional argument restricts list to local only"),
    Method<&I::FindAttribute>(L"FindAttribute", 0x60020106,
                              {In(L"strName", kBSTR), OptionalIn(L"vLocalOnly"),
                               Retval(L"ppAttrib", InterfaceOf<IBXRClassAttribute>)},
                              L"Find Attribute, optional argument restricts list to local only"),
    Method<&I::AddAttribute>(L"AddAttribute", 0x60020107,
                             {In(L"strName", kBSTR), Retval(L"ppAttrib", InterfaceOf<IBXRClassAttribute>)},
                             L"Add a new attributer"),
    PropGet<&I::get_SuperClasses>(L"SuperClasses", 0x60020008, {Retval(L"SuperClasses", kSafeArrayOfVariant)},
                                  L"Get the superclasses"),
    PropPut<&I::put_SuperClasses>(L"SuperClasses", 0x60020008, {In(kSafeArrayOfVariant)}, L"Set the superclasses"),
    Method<&I::OverrideInheritedAttribute>(L"OverrideInheritedAttribute", 0x60020109,
                                           {In(L"Name", kBSTR),
                                            Retval(L"pAttribute", InterfaceOf<IBXRClassAttribute>)},
                                           L"Create an override for an inherited attribute"),
    PropGet<&I::get_CustomProperty>(L"CustomProperty", 0x60020015, {In(L"Key", kBSTR), Retval(L"strVal", kBSTR)},
                                    L"Get a Custom Property"),
    PropPut<&I::put_CustomProperty>(L"CustomProperty", 0x60020015, {In(L"Key", kBSTR), In(kBSTR)},
                                    L"Set a Custom Property"),
    PropGet<&I::get_CustomProperties>(L"CustomProperties", 0x60020016,
                                      {Retval(L"Properties", kSafeArrayOfVariant)},
                                      L"Get all Custom Properties (value will be a 2xN matrix of string pairs)"),
    PropPut<&I::put_CustomProperties>(L"CustomProperties", 0x60020016, {In(kSafeArrayOfVariant)},
                                      L"Replace Custom Properties (value should be a 2xN matrix of string pairs)"),
    Method<&I::AddSuperClass>(L"AddSuperClass", 0x60020118, {In(L"strName", kBSTR)}, L"Add a superclasses"),
};

constexpr DispatchTable kTable = DeclareDispatchTable(I::kName, I::kIID, L"IBXRClass Interface", kMembers);

} // namespace ibxrclass_dispatch

// The reference stays valid for the whole run, as the table has static storage.
const vx::com::DispatchTable& IBXRClass::GetDispatchTable() const { return ibxrclass_dispatch::kTable; }
