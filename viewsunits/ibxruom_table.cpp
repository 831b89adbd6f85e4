/*
 * Describes the unit of measure interface to late-bound automation calls. The member rows give
 * each property its id, types and target method, kTable combines them with the interface's name
 * and IID, and GetDispatchTable exposes the table.
 */
#include "viewsunits/ibxruom.h"

#include "platform/dispatchdeclare.h"

namespace ibxruom_dispatch {

using namespace vx::com;
using I = IBXRUOM;

// All members are properties, each with a put and a get row that must keep the same id.
// CustomProperty and CustomProperties have the ids 0x60020020 and 0x60020021, the same as in the
// quantity type's table; ids only need to be distinct within one interface. In CustomProperty the
// key comes first and the put's value last, without a name.
constexpr DispatchMember kMembers[] = {
    PropPut<&I::put_Name>(L"Name", 0x60020001, {In(kBSTR)}, L"Put Name"),
    PropGet<&I::get_Name>(L"Name", 0x60020001, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
    PropPut<&I::put_Description>(L"Description", 0x60020002, {In(kBSTR)}, L"Put Description"),
    PropGet<&I::get_Description>(L"Description", 0x60020002, {Retval(L"pbstrDescription", kBSTR)},
                                 L"Get Description"),
    PropPut<&I::put_Formula>(L"Formula", 0x60020003, {In(kBSTR)},
                             L"Put Formula (Linear, DegreesAPI, GaugePressure or VacuumPressure)"),
    PropGet<&I::get_Formula>(L"Formula", 0x60020003, {Retval(L"pbstrFormula", kBSTR)}, L"Get Formula"),
    PropPut<&I::put_Factor>(L"Factor", 0x60020004, {In(kDouble)}, L"Put Factor"),
    PropGet<&I::get_Factor>(L"Factor", 0x60020004, {Retval(L"pdFactor", kDouble)}, L"Get Factor"),
    PropPut<&I::put_Offset>(L"Offset", 0x60020005, {In(kDouble)}, L"Put Offset"),
    PropGet<&I::get_Offset>(L"Offset", 0x60020005, {Retval(L"pdOffset", kDouble)}, L"Get Offset"),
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

// Built from kMembers, so a method added to the header stays unknown to late-bound clients until
// it has a row there.
constexpr DispatchTable kTable = DeclareDispatchTable(I::kName, I::kIID, L"IBXRUOM Interface", kMembers);

} // namespace ibxruom_dispatch

// Defined after the namespace because it needs the finished kTable, which has internal linkage and
// is reached from other sources only through this method.
const vx::com::DispatchTable& IBXRUOM::GetDispatchTable() const { return ibxruom_dispatch::kTable; }
