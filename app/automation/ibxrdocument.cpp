/*
 * Makes the open library's interface callable by name or id. The member array ties each name and
 * id to a virtual method of IBXRDocument, the table adds the interface's identity, and
 * GetDispatchTable returns it.
 */
#include "app/automation/ibxrdocument.h"

#include "app/automation/ibxrapplication.h"
#include "platform/dispatchdeclare.h"

namespace ibxrdocument_dispatch {

using namespace vx::com;

// The properties have a getter entry and no putter, so a client can read them but not assign them.
// Save has neither input nor result, so its HRESULT is all a client learns from it.
constexpr DispatchMember kMembers[] = {
    PropGet<&IBXRDocument::get_Application>(L"Application", 0x60020001,
                                            {Retval(L"ppApplication", InterfaceOf<IBXRApplication>)},
                                            L"The application"),
    PropGet<&IBXRDocument::get_ClassStore>(L"ClassStore", 0x60020002,
                                           {Retval(L"ppClassStore", InterfaceOf<IBXRClassStore>)},
                                           L"Get the class store"),
    Method<&IBXRDocument::Save>(L"Save", 0x60020103, {}, L"Save a library"),
    PropGet<&IBXRDocument::get_FileName>(L"FileName", 0x60020004, {Retval(L"pbstrFileName", kBSTR)},
                                         L"Get the root libraries file name"),
    PropGet<&IBXRDocument::get_FolderName>(L"FolderName", 0x60020005, {Retval(L"pbstrFolderName", kBSTR)},
                                           L"Get the root libraries folder name"),
};

constexpr DispatchTable kTable =
    DeclareDispatchTable(IBXRDocument::kName, IBXRDocument::kIID, L"BXR Document Interface", kMembers);

} // namespace ibxrdocument_dispatch

const vx::com::DispatchTable& IBXRDocument::GetDispatchTable() const { return ibxrdocument_dispatch::kTable; }
