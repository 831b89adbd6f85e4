/*
 * Describes IBXRClassViewBinding to dispatch clients, which can read its name and nothing else.
 */
#include "viewsunits/ibxrclassviewbinding.h"

#include "platform/dispatchdeclare.h"

namespace ibxrclassviewbinding_dispatch {

using namespace vx::com;
using I = IBXRClassViewBinding;

// The number ends in 00, while the tables of the views and the attribute start at 01.
constexpr DispatchMember kMembers[] = {
    PropGet<&I::get_Name>(L"Name", 0x60020000, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
};

constexpr DispatchTable kTable =
    DeclareDispatchTable(I::kName, I::kIID, L"IBXRClassViewBinding Interface", kMembers);

} // namespace ibxrclassviewbinding_dispatch

const vx::com::DispatchTable& IBXRClassViewBinding::GetDispatchTable() const { return ibxrclassviewbinding_dispatch::kTable; }
