/*
 * Builds, at compile time, the table through which automation clients reach the accessors of
 * IBXRAttributeUsage by name or number, and hands it out. Each entry ties a virtual method to its
 * dispatch number and parameter types, so a late-bound call ends in whatever class implements the
 * interface.
 */
#include "classstore/ibxrattributeusage.h"

#include "platform/dispatchdeclare.h"

namespace ibxrattributeusage_dispatch {

using namespace vx::com;

// A getter and its setter share one number, so the number alone does not pick a method: 0x60020001
// is put_Construct or get_Construct, depending on whether the call writes or reads.
constexpr DispatchMember kMembers[] = {
    PropPut<&IBXRAttributeUsage::put_Construct>(L"Construct", 0x60020001, {In(kBSTR)}, L"Put Construct"),
    PropGet<&IBXRAttributeUsage::get_Construct>(L"Construct", 0x60020001, {Retval(L"pbstrConstruct", kBSTR)},
                                                L"Get Construct"),
    PropPut<&IBXRAttributeUsage::put_Name>(L"Name", 0x60020002, {In(kBSTR)}, L"Put Attribute Name"),
    PropGet<&IBXRAttributeUsage::get_Name>(L"Name", 0x60020002, {Retval(L"pbstrAttName", kBSTR)},
                                           L"Get Attribute Name"),
    PropPut<&IBXRAttributeUsage::put_In>(L"In", 0x60020003, {In(kBSTR)}, L"Put In"),
    PropGet<&IBXRAttributeUsage::get_In>(L"In", 0x60020003, {Retval(L"pbstrIn", kBSTR)}, L"Get In"),
    PropPut<&IBXRAttributeUsage::put_Description>(L"Description", 0x60020004, {In(kBSTR)}, L"Put Description"),
    PropGet<&IBXRAttributeUsage::get_Description>(L"Description", 0x60020004, {Retval(L"pbstrDescription", kBSTR)},
                                                  L"Get Description"),
};

constexpr DispatchTable kTable = DeclareDispatchTable(IBXRAttributeUsage::kName, IBXRAttributeUsage::kIID,
                                                     L"IBXRAttributeUsage Interface", kMembers);

} // namespace ibxrattributeusage_dispatch

const vx::com::DispatchTable& IBXRAttributeUsage::GetDispatchTable() const { return ibxrattributeusage_dispatch::kTable; }
