/*
 * Describes the unit set interface to late-bound automation calls, from the member rows through
 * kTable to GetDispatchTable.
 */
#include "viewsunits/ibxrunitset.h"

#include "platform/dispatchdeclare.h"

namespace ibxrunitset_dispatch {

using namespace vx::com;
using I = IBXRUnitSet;

// Both properties have a put and a get row under one id; a new member needs an id that no other
// property or method here uses.
constexpr DispatchMember kMembers[] = {
    PropPut<&I::put_Name>(L"Name", 0x60020001, {In(kBSTR)}, L"Put Name"),
    PropGet<&I::get_Name>(L"Name", 0x60020001, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
    PropPut<&I::put_Description>(L"Description", 0x60020002, {In(kBSTR)}, L"Put Description"),
    PropGet<&I::get_Description>(L"Description", 0x60020002, {Retval(L"pbstrDescription", kBSTR)},
                                 L"Get Description"),
};

constexpr DispatchTable kTable = DeclareDispatchTable(I::kName, I::kIID, L"IBXRUnitSet Interface", kMembers);

} // namespace ibxrunitset_dispatch

const vx::com::DispatchTable& IBXRUnitSet::GetDispatchTable() const { return ibxrunitset_dispatch::kTable; }
