/*
 * Describes IBXRClassViewAttribute to dispatch clients as a constant table. Its rows are
 * properties only, each put sharing its number with the get of the same name, and ClassView is the
 * one row without a put. The header of IBXRClassView is included because the ClassView row names
 * that interface as its result type. The namespace keeps I, kMembers and kTable apart from the
 * same names in the other tables.
 */
#include "viewsunits/ibxrclassviewattribute.h"

#include "platform/dispatchdeclare.h"
#include "viewsunits/ibxrclassview.h"

namespace ibxrclassviewattribute_dispatch {

using namespace vx::com;
using I = IBXRClassViewAttribute;

// The last two digits count in decimal although the literals are hexadecimal: CategoryName is
// 0x60020009 and the next one, Units, is 0x60020010, not 0x6002000A. Positions 04 to 06 have no
// row. CustomProperty and CustomProperties have 15 and 16, the same numbers as in the tables of
// the class view and the composite view, so these must change nowhere or everywhere.
constexpr DispatchMember kMembers[] = {
    PropPut<&I::put_Name>(L"Name", 0x60020001, {In(kBSTR)}, L"Put Name"),
    PropGet<&I::get_Name>(L"Name", 0x60020001, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
    PropPut<&I::put_Multiplicity>(L"Multiplicity", 0x60020002, {In(kBSTR)}, L"Put Multiplicity"),
    PropGet<&I::get_Multiplicity>(L"Multiplicity", 0x60020002, {Retval(L"pbstrMultiplicity", kBSTR)},
                                  L"Get Multiplicity"),
    PropPut<&I::put_Type>(L"Type", 0x60020003, {In(kBSTR)}, L"Put Type"),
    PropGet<&I::get_Type>(L"Type", 0x60020003, {Retval(L"pbstrType", kBSTR)}, L"Get Type"),
    PropPut<&I::put_DisplayName>(L"DisplayName", 0x60020007, {In(kBSTR)}, L"Put DisplayName"),
    PropGet<&I::get_DisplayName>(L"DisplayName", 0x60020007, {Retval(L"pbstrDisplayName", kBSTR)},
                                 L"Get DisplayName"),
    PropPut<&I::put_Description>(L"Description", 0x60020008, {In(kBSTR)}, L"Put Description"),
    PropGet<&I::get_Description>(L"Description", 0x60020008, {Retval(L"pbstrDescription", kBSTR)},
                                 L"Get Description"),
    PropPut<&I::put_CategoryName>(L"CategoryName", 0x60020009, {In(kBSTR)}, L"Put CategoryName"),
    PropGet<&I::get_CategoryName>(L"CategoryName", 0x60020009, {Retval(L"pbstrCategoryName", kBSTR)},
                                  L"Get CategoryName"),
    PropPut<&I::put_Units>(L"Units", 0x60020010, {In(kBSTR)}, L"Put Units"),
    PropGet<&I::get_Units>(L"Units", 0x60020010, {Retval(L"pbstrUnits", kBSTR)}, L"Get Units"),
    PropGet<&I::get_ClassView>(L"ClassView", 0x60020011, {Retval(L"ppClassView", InterfaceOf<IBXRClassView>)},
                               L"Get ClassView"),
    PropPut<&I::put_ClassViewName>(L"ClassViewName", 0x60020012, {In(kBSTR)}, L"Put ClassViewName"),
    PropGet<&I::get_ClassViewName>(L"ClassViewName", 0x60020012, {Retval(L"pbstrClassViewName", kBSTR)},
                                   L"Get ClassViewName"),
    PropPut<&I::put_EnumName>(L"EnumName", 0x60020013, {In(kBSTR)}, L"Put EnumName"),
    PropGet<&I::get_EnumName>(L"EnumName", 0x60020013, {Retval(L"pbstrEnumName", kBSTR)}, L"Get EnumName"),
    PropPut<&I::put_QuantityType>(L"QuantityType", 0x60020014, {In(kBSTR)}, L"Put QuantityType"),
    PropGet<&I::get_QuantityType>(L"QuantityType", 0x60020014, {Retval(L"pbstrQuantityType", kBSTR)},
                                  L"Get QuantityType"),
    PropGet<&I::get_CustomProperty>(L"CustomProperty", 0x60020015, {In(L"Key", kBSTR), Retval(L"strVal", kBSTR)},
                                    L"Get a Custom Property"),
    PropPut<&I::put_CustomProperty>(L"CustomProperty", 0x60020015, {In(L"Key", kBSTR), In(kBSTR)},
                                    L"Set a Custom Property"),
    PropGet<&I::get_CustomProperties>(L"CustomProperties", 0x60020016,
                                      {Retval(L"Properties", kSafeArrayOfVariant)},
                                      L"Get all Custom Properties (value will be a 2xN matrix of string pairs)"),
    PropPut<&I::put_CustomProperties>(L"CustomProperties", 0x60020016, {In(kSafeArrayOfVariant)},
                                      L"Replace Custom Properties (value should be a 2xN matrix of string pairs)"),
};

// Takes name and GUID from the interface itself, so the rows and the identity cannot come from
// different interfaces. Being constexpr, the table is complete before any code runs, and a row
// that cannot be evaluated stops the build.
constexpr DispatchTable kTable =
    DeclareDispatchTable(I::kName, I::kIID, L"IBXRClassViewAttribute Interface", kMembers);

} // namespace ibxrclassviewattribute_dispatch

// Hands out the one shared table by reference; it is constant, so all attribute objects can use it
// at the same time without a lock.
const vx::com::DispatchTable& IBXRClassViewAttribute::GetDispatchTable() const { return ibxrclassviewattribute_dispatch::kTable; }
