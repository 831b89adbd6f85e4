/*
 * Describes the quantity type interface to late-bound automation calls. The rows of kMembers bind
 * names and ids to the virtual methods, kTable adds the interface's identity, and GetDispatchTable
 * returns the result to the dispatch code.
 */
#include "viewsunits/ibxrquantitytype.h"

#include "platform/dispatchdeclare.h"

namespace ibxrquantitytype_dispatch {

using namespace vx::com;
using I = IBXRQuantityType;

// The template argument is a pointer to a virtual member, so a call through it reaches the
// override in the implementing class. A keyed property lists its key before the value: assigning
// UnitSetUOM for "Metric" passes "Metric" as UnitSet and the unit as the unnamed last argument.
// FindUOM and AddNewUOM are methods whose Retval becomes the result of the call. CustomProperties
// moves key and value strings as a two-row matrix of variants, so three properties make a 2x3
// array with six strings. A row's types and their order have to agree with the C++ signature in
// the header.
constexpr DispatchMember kMembers[] = {
    PropPut<&I::put_Name>(L"Name", 0x60020001, {In(kBSTR)}, L"Put Name"),
    PropGet<&I::get_Name>(L"Name", 0x60020001, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
    PropPut<&I::put_Description>(L"Description", 0x60020002, {In(kBSTR)}, L"Put Description"),
    PropGet<&I::get_Description>(L"Description", 0x60020002, {Retval(L"pbstrDescription", kBSTR)},
                                 L"Get Description"),
    PropGet<&I::get_IsBaseType>(L"IsBaseType", 0x60020003, {Retval(L"pbIsBaseType", kVariantBool)},
                                L"Is this a base Quantity Type"),
    PropGet<&I::get_BaseTypeName>(L"BaseTypeName", 0x60020004, {Retval(L"pbstrBaseTypeName", kBSTR)},
                                  L"Get the name of the base Quantity Type"),
    PropGet<&I::get_UOMs>(L"UOMs", 0x60020005, {Retval(L"pUOMs", kSafeArrayOfVariant)},
                          L"Get the UOMs of the base Quantity Type"),
    Method<&I::FindUOM>(L"FindUOM", 0x60020106, {In(L"Name", kBSTR), Retval(L"ppUOM", InterfaceOf<IBXRUOM>)},
                        L"Find a UOM by name"),
    PropGet<&I::get_UnitSetUOM>(L"UnitSetUOM", 0x60020007,
                                {In(L"UnitSet", kBSTR), Retval(L"ppUOM", InterfaceOf<IBXRUOM>)},
                                L"Get the UOM a Unit Set uses"),
    PropPut<&I::put_UnitSetUOM>(L"UnitSetUOM", 0x60020007, {In(L"UnitSet", kBSTR), In(InterfaceOf<IBXRUOM>)},
                                L"Set the UOM a Unit Set uses"),
    Method<&I::AddNewUOM>(L"AddNewUOM", 0x60020108, {In(L"Name", kBSTR), Retval(L"ppUOM", InterfaceOf<IBXRUOM>)},
                          L"Add a new UOM"),
    PropGet<&I::get_CustomProperty>(L"CustomProperty", 0x60020020, {In(L"Key", kBSTR), Retval(L"strVal", kBSTR)},
                                    L"Get a Custom Property"),
    PropPut<&I::put_CustomProperty>(L"CustomProperty", 0x60020020, {In(L"Key", kBSTR), In(kBSTR)},
                                    L"Set a Custom Property"),
    PropGet<&I::get_CustomProperties>(L"CustomProperties", 0x60020021,
                                      {Retval(L"Properties", kSafeArrayOfVariant)},
                                      L"Get all Custom Properties (value will be a 2xN matrix of string pairs)"),
    PropPut<&I::put_CustomProperties>(L"CustomProperties", 0x60020021, {In(kSafeArrayOfVariant)},
                                      L"Replace Custom Properties (value should be a 2xN matrix of string pairs)"),
};

// Name and IID come from the interface class, so they are kept in one place; only the description
// text is written here.
constexpr DispatchTable kTable =
    DeclareDispatchTable(I::kName, I::kIID, L"IBXRQuantityType Interface", kMembers);

} // namespace ibxrquantitytype_dispatch

// The table has static storage, so the reference stays valid and callers have nothing to free.
const vx::com::DispatchTable& IBXRQuantityType::GetDispatchTable() const { return ibxrquantitytype_dispatch::kTable; }
