/*
 * Describes the store's methods to late-bound clients and returns that description from
 * GetDispatchTable. Parameter descriptions that several members have in common are named first and
 * then used in the member list, from which the table is built. Each step is a compile-time
 * constant made from the one before, so they have to stand in this order. A call that matches an
 * entry runs the virtual method of the implementing store, which is why entry and C++ signature
 * have to be changed together.
 */
#include "classstore/ibxrclassstore.h"

#include "platform/dispatchdeclare.h"

namespace ibxrclassstore_dispatch {

using namespace vx::com;
using I = IBXRClassStore;

// The result of all seven count getters. kLong stands for the std::int32_t behind the pointer in
// the C++ signatures, so neither can change its width alone.
constexpr DispatchParam kCount = Retval(L"piCount", kLong);
// Used by the getters by position. It makes them properties with an argument, so a script reads
// store.Class(1) for the first class.
constexpr DispatchParam kIndex = In(L"iIndex", kLong);
// In each creator the library stands after the required arguments and right before the return
// value, since automation wants optional arguments behind the required ones. The description is
// shared, so a new name here changes all seven creators, and with them any call that passes
// vLibrary by name.
constexpr DispatchParam kLibrary = OptionalIn(L"vLibrary");
// Shared by DirectIncludes and AllIncludes, whose results differ in content and not in form.
constexpr DispatchParam kIncludes = Retval(L"pIncludes", kSafeArrayOfVariant);

// The last byte counts the members in hexadecimal without a gap, from 01 for AddInclude to 1F for
// CreateUnitSet, and the byte before it is 00 for a property and 01 for a method. Each kind of
// item thus takes four numbers in a row: classes have 0x60020002, 0x60020003, 0x60020104 and
// 0x60020105. Clients may hold these numbers in compiled code, so a new member belongs after 1F
// and not in between. CreateQuantityType has two optional arguments; a caller who gives only the
// library has to mark the base type as left out or pass vLibrary by name.
constexpr DispatchMember kMembers[] = {
    Method<&I::AddInclude>(L"AddInclude", 0x60020101, {In(L"strLibrary", kBSTR)},
                           L"Add an include (either an .vxci or .vxcs"),
    PropGet<&I::get_ClassCount>(L"ClassCount", 0x60020002, {kCount}, L"Count of Classes"),
    PropGet<&I::get_Class>(L"Class", 0x60020003, {kIndex, Retval(L"ppClass", InterfaceOf<IBXRClass>)},
                           L"Get Class"),
    Method<&I::FindClass>(L"FindClass", 0x60020104,
                          {In(L"strClass", kBSTR), Retval(L"ppClass", InterfaceOf<IBXRClass>)},
                          L"Find a Class, return nothing if not found"),
    Method<&I::CreateClass>(L"CreateClass", 0x60020105,
                            {In(L"strClassName", kBSTR), kLibrary, Retval(L"ppClass", InterfaceOf<IBXRClass>)},
                            L"Create a new class - optional specify library"),
    PropGet<&I::get_EnumerationCount>(L"EnumerationCount", 0x60020006, {kCount}, L"Count of Enumerations"),
    PropGet<&I::get_Enumeration>(L"Enumeration", 0x60020007,
                                 {kIndex, Retval(L"ppClass", InterfaceOf<IBXREnumeration>)}, L"Get Enumeration"),
    Method<&I::FindEnumeration>(L"FindEnumeration", 0x60020108,
                                {In(L"strEnumeration", kBSTR), Retval(L"ppClass", InterfaceOf<IBXREnumeration>)},
                                L"Find a Enumeration, return nothing if not found"),
    Method<&I::CreateEnumeration>(
        L"CreateEnumeration", 0x60020109,
        {In(L"strEnumerationName", kBSTR), kLibrary, Retval(L"ppClass", InterfaceOf<IBXREnumeration>)},
        L"Create a new Enumeration - optional specify library"),
    PropGet<&I::get_DirectIncludes>(L"DirectIncludes", 0x6002000A, {kIncludes}, L"Get list of direct includes"),
    PropGet<&I::get_AllIncludes>(L"AllIncludes", 0x6002000B, {kIncludes}, L"Get all includes in precendence order"),
    PropGet<&I::get_ClassViewCount>(L"ClassViewCount", 0x6002000C, {kCount}, L"Count of Class Views"),
    PropGet<&I::get_ClassView>(L"ClassView", 0x6002000D, {kIndex, Retval(L"ppClass", InterfaceOf<IBXRClassView>)},
                               L"Get Class View"),
    Method<&I::FindClassView>(L"FindClassView", 0x6002010E,
                              {In(L"strClass", kBSTR), Retval(L"ppClass", InterfaceOf<IBXRClassView>)},
                              L"Find a Class View, return nothing if not found"),
    Method<&I::CreateClassView>(
        L"CreateClassView", 0x6002010F,
        {In(L"strClassName", kBSTR), kLibrary, Retval(L"ppClass", InterfaceOf<IBXRClassView>)},
        L"Create a new Class View- optional specify library"),
    PropGet<&I::get_CompositeViewCount>(L"CompositeViewCount", 0x60020010, {kCount}, L"Count of Composite Views"),
    PropGet<&I::get_CompositeView>(L"CompositeView", 0x60020011,
                                   {kIndex, Retval(L"ppClass", InterfaceOf<IBXRCompositeView>)},
                                   L"Get Composite View"),
    Method<&I::FindCompositeView>(L"FindCompositeView", 0x60020112,
                                  {In(L"strClass", kBSTR), Retval(L"ppClass", InterfaceOf<IBXRCompositeView>)},
                                  L"Find a Composite View, return nothing if not found"),
    Method<&I::CreateCompositeView>(L"CreateCompositeView", 0x60020113,
                                    {In(L"strCompositeName", kBSTR), In(L"strClassName", kBSTR), kLibrary,
                                     Retval(L"ppClass", InterfaceOf<IBXRCompositeView>)},
                                    L"Create a new Composite View - optional specify library"),
    PropGet<&I::get_AssociationCount>(L"AssociationCount", 0x60020014, {kCount}, L"Count of Associations"),
    PropGet<&I::get_Association>(L"Association", 0x60020015,
                                 {kIndex, Retval(L"ppAssoc", InterfaceOf<IBXRAssociation>)}, L"Get Association"),
    Method<&I::FindAssociation>(L"FindAssociation", 0x60020116,
                                {In(L"strClass", kBSTR), Retval(L"ppAssoc", InterfaceOf<IBXRAssociation>)},
                                L"Find an Association, return nothing if not found"),
    Method<&I::CreateAssociation>(L"CreateAssociation", 0x60020117,
                                  {In(L"strName", kBSTR), In(L"strRoleAName", kBSTR), In(L"strRoleAClass", kBSTR),
                                   In(L"strRoleBName", kBSTR), In(L"strRoleBClass", kBSTR), kLibrary,
                                   Retval(L"ppAssoc", InterfaceOf<IBXRAssociation>)},
                                  L"Create a new Association- optional specify library"),
    PropGet<&I::get_QuantityTypeCount>(L"QuantityTypeCount", 0x60020018, {kCount}, L"Count of Quantity Types"),
    PropGet<&I::get_QuantityType>(L"QuantityType", 0x60020019,
                                  {kIndex, Retval(L"ppAssoc", InterfaceOf<IBXRQuantityType>)}, L"Get Quantity Type"),
    Method<&I::FindQuantityType>(L"FindQuantityType", 0x6002011A,
                                 {In(L"strClass", kBSTR), Retval(L"ppAssoc", InterfaceOf<IBXRQuantityType>)},
                                 L"Find an Quantity Type, return nothing if not found"),
    Method<&I::CreateQuantityType>(L"CreateQuantityType", 0x6002011B,
                                   {In(L"strName", kBSTR), OptionalIn(L"vOptionalBaseType"), kLibrary,
                                    Retval(L"ppAssoc", InterfaceOf<IBXRQuantityType>)},
                                   L"Create a new Quantity Type- optional specify library"),
    PropGet<&I::get_UnitSetCount>(L"UnitSetCount", 0x6002001C, {kCount}, L"Count of Unit Sets"),
    PropGet<&I::get_UnitSet>(L"UnitSet", 0x6002001D, {kIndex, Retval(InterfaceOf<IBXRUnitSet>)}, L"Get Unit Set"),
    Method<&I::FindUnitSet>(L"FindUnitSet", 0x6002011E,
                            {In(L"strClass", kBSTR), Retval(InterfaceOf<IBXRUnitSet>)},
                            L"Find a Unit Set, return nothing if not found"),
    Method<&I::CreateUnitSet>(L"CreateUnitSet", 0x6002011F,
                              {In(L"strName", kBSTR), kLibrary, Retval(InterfaceOf<IBXRUnitSet>)},
                              L"Create a new Unit Set - optional specify library"),
};

// Name and id are taken from the interface itself, so the table cannot disagree with the header
// about them.
constexpr DispatchTable kTable = DeclareDispatchTable(I::kName, I::kIID, L"IBXRVXClassStore Interface", kMembers);

} // namespace ibxrclassstore_dispatch

// One table serves all stores, as it describes the interface and holds nothing that belongs to a
// single object.
const vx::com::DispatchTable& IBXRClassStore::GetDispatchTable() const { return ibxrclassstore_dispatch::kTable; }
