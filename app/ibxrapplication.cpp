/*
 * Describes the application's automation interface as a constant table that ties names and
 * dispatch ids to member functions, and hands it out through GetDispatchTable.
 */
#include "app/ibxrapplication.h"

#include "platform/dispatchdeclare.h"

namespace {

using namespace vx::com;

// Visible's getter and setter share one id because they are two halves of a single property;
// BringToFront has its own.
constexpr DispatchMember kMembers[] = {
    PropGet<&IBXRApplication::get_Visible>(L"Visible", 0x60020001, {Retval(L"pVal", kVariantBool)},
                                           L"Application visible"),
    PropPut<&IBXRApplication::put_Visible>(L"Visible", 0x60020001, {In(L"newVal", kVariantBool)},
                                           L"Application visible"),
    Method<&IBXRApplication::BringToFront>(L"BringToFront", 0x60020102, {}, L"Bring Application to the Front"),
};

constexpr DispatchTable kTable =
    DeclareDispatchTable(IBXRApplication::kName, IBXRApplication::kIID, L"BXR Application Interface", kMembers);

} // namespace

const DispatchTable& IBXRApplication::GetDispatchTable() const { return kTable; }
