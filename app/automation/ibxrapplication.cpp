/*
 * Describes the application interface to clients that call by name or id. Each entry of a
 * compile-time array binds one method of IBXRApplication to its name, dispatch id and parameters.
 * The array is wrapped in a table with the interface's own name and id, and GetDispatchTable
 * returns that constant.
 */
#include "app/automation/ibxrapplication.h"

#include "app/automation/ibxrdocument.h"
#include "platform/dispatchdeclare.h"

namespace ibxrapplication_dispatch {

using namespace vx::com;

// Visible has two entries under the one id 0x60020001, because reading and writing are two calls
// on the same property. The parameters of an entry follow the order of the C++ method with the
// result last: NewDocument lists the name, two optional inputs and then ppDocument, so a change to
// the signature has to be made here too.
constexpr DispatchMember kMembers[] = {
    PropGet<&IBXRApplication::get_Visible>(L"Visible", 0x60020001, {Retval(L"pVal", kVariantBool)},
                                           L"Application visible"),
    PropPut<&IBXRApplication::put_Visible>(L"Visible", 0x60020001, {In(L"newVal", kVariantBool)},
                                           L"Application visible"),
    Method<&IBXRApplication::BringToFront>(L"BringToFront", 0x60020102, {}, L"Bring Application to the Front"),
    PropGet<&IBXRApplication::get_ActiveDocument>(L"ActiveDocument", 0x60020003,
                                                  {Retval(L"ppDocument", InterfaceOf<IBXRDocument>)},
                                                  L"Active document"),
    Method<&IBXRApplication::NewDocument>(L"NewDocument", 0x60020104,
                                          {In(L"strLibraryName", kBSTR), OptionalIn(L"strBaseFolder"),
                                           OptionalIn(L"IncludedClassStores"),
                                           Retval(L"ppDocument", InterfaceOf<IBXRDocument>)},
                                          L"Create a new library"),
    Method<&IBXRApplication::OpenDocument>(L"OpenDocument", 0x60020105,
                                           {In(L"strFilePath", kBSTR),
                                            Retval(L"ppDocument", InterfaceOf<IBXRDocument>)},
                                           L"Open an existing library"),
    Method<&IBXRApplication::DoFileNew>(L"DoFileNew", 0x60020106, {}, L"Show the new library dialog"),
};

constexpr DispatchTable kTable =
    DeclareDispatchTable(IBXRApplication::kName, IBXRApplication::kIID, L"BXR Application Interface", kMembers);

} // namespace ibxrapplication_dispatch

const vx::com::DispatchTable& IBXRApplication::GetDispatchTable() const { return ibxrapplication_dispatch::kTable; }
