/*
 * Describes the association interface to late-bound callers, who reach its methods by name or
 * dispatch id. Each row ties a method pointer to its property name, id, parameters and help text,
 * and the rows are gathered with the interface's name and identifier into one constant table.
 * Objects hand out that table through GetDispatchTable.
 */
#include "classstore/ibxrassociation.h"

#include "platform/dispatchdeclare.h"

namespace ibxrassociation_dispatch {

using namespace vx::com;
using I = IBXRAssociation;

// Shared by the role rows so that the index has the same name and type in all of them; it matches
// the std::int32_t first parameter of the methods.
constexpr DispatchParam kRole = In(L"iRole", kInt);

// The put and the get of a property share one name and one id, and the kind of access decides
// between them. Clients may store ids, so an existing id has to stay with its property; the ids
// are not a running count, as 0x60020003 is skipped. Parameters follow the method's order, with
// the assigned value or the Retval last. Assigning Red to RoleCustomProperty(1, Color) thus
// reaches put_RoleCustomProperty with 1, Color and Red, while reading it passes 1 and Color and
// returns the text.
constexpr DispatchMember kMembers[] = {
    PropPut<&I::put_Name>(L"Name", 0x60020001, {In(kBSTR)}, L"Put Name"),
    PropGet<&I::get_Name>(L"Name", 0x60020001, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
    PropPut<&I::put_Disciplines>(L"Disciplines", 0x60020002, {In(kSafeArrayOfVariant)},
                                 L"Set Disciplines (a vector of strings)"),
    PropGet<&I::get_Disciplines>(L"Disciplines", 0x60020002, {Retval(L"pDisciplines", kSafeArrayOfVariant)},
                                 L"Get Disciplines (a vector of strings)"),
    PropPut<&I::put_RoleName>(L"RoleName", 0x60020004, {kRole, In(kBSTR)}, L"Put Name"),
    PropGet<&I::get_RoleName>(L"RoleName", 0x60020004, {kRole, Retval(L"pbstrName", kBSTR)}, L"Get Name"),
    PropPut<&I::put_RoleMultiplicity>(L"RoleMultiplicity", 0x60020005, {kRole, In(kBSTR)}, L"Put Multiplicity"),
    PropGet<&I::get_RoleMultiplicity>(L"RoleMultiplicity", 0x60020005, {kRole, Retval(L"pbstrMultiplicity", kBSTR)},
                                      L"Get Multiplicity"),
    PropPut<&I::put_RoleDisplayName>(L"RoleDisplayName", 0x60020006, {kRole, In(kBSTR)}, L"Put DisplayName"),
    PropGet<&I::get_RoleDisplayName>(L"RoleDisplayName", 0x60020006, {kRole, Retval(L"pbstrDisplayName", kBSTR)},
                                     L"Get DisplayName"),
    PropPut<&I::put_RoleDescription>(L"RoleDescription", 0x60020007, {kRole, In(kBSTR)}, L"Put Description"),
    PropGet<&I::get_RoleDescription>(L"RoleDescription", 0x60020007, {kRole, Retval(L"pbstrDescription", kBSTR)},
                                     L"Get Description"),
    PropPut<&I::put_RoleCategoryName>(L"RoleCategoryName", 0x60020008, {kRole, In(kBSTR)}, L"Put CategoryName"),
    PropGet<&I::get_RoleCategoryName>(L"RoleCategoryName", 0x60020008, {kRole, Retval(L"pbstrCategoryName", kBSTR)},
                                      L"Get CategoryName"),
    PropPut<&I::put_RoleClassName>(L"RoleClassName", 0x60020009, {kRole, In(kBSTR)}, L"Put ClassName"),
    PropGet<&I::get_RoleClassName>(L"RoleClassName", 0x60020009, {kRole, Retval(L"pbstrClassName", kBSTR)},
                                   L"Get ClassName"),
    PropGet<&I::get_RoleCustomProperty>(L"RoleCustomProperty", 0x6002000a,
                                        {kRole, In(L"Key", kBSTR), Retval(L"strVal", kBSTR)},
                                        L"Get a Custom Property"),
    PropPut<&I::put_RoleCustomProperty>(L"RoleCustomProperty", 0x6002000a, {kRole, In(L"Key", kBSTR), In(kBSTR)},
                                        L"Set a Custom Property"),
    PropGet<&I::get_RoleCustomProperties>(
        L"RoleCustomProperties", 0x6002000b, {kRole, Retval(L"Properties", kSafeArrayOfVariant)},
        L"Get all Custom Properties (value will be a 2xN matrix of string pairs)"),
    PropPut<&I::put_RoleCustomProperties>(
        L"RoleCustomProperties", 0x6002000b, {kRole, In(kSafeArrayOfVariant)},
        L"Replace Custom Properties (value should be a 2xN matrix of string pairs)"),
};

// Must follow the rows it is built from. Being constexpr, it is complete before any code runs and
// needs no start-up order.
constexpr DispatchTable kTable = DeclareDispatchTable(I::kName, I::kIID, L"IBXRAssociation Interface", kMembers);

} // namespace ibxrassociation_dispatch

// Answers a reference to the single static table, so callers may keep it and do not free it.
const vx::com::DispatchTable& IBXRAssociation::GetDispatchTable() const { return ibxrassociation_dispatch::kTable; }
