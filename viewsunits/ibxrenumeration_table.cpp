/*
 * Builds the constant table that describes the enumeration interface to late-bound automation
 * calls. Each row of kMembers ties a virtual method to a name, an id and typed parameters; kTable
 * joins the rows with the interface's name and IID, and GetDispatchTable hands that one table out.
 */
#include "viewsunits/ibxrenumeration.h"

#include "platform/dispatchdeclare.h"

namespace ibxrenumeration_dispatch {

using namespace vx::com;
using I = IBXREnumeration;

// Put and get of a property share one name and id, as IDispatch tells them apart by the kind of
// call. Existing ids must stay as they are, since clients may have stored them; they need not be
// consecutive, as 0x60020003 is followed by 0x60020005. The value of a put is the unnamed last In.
constexpr DispatchMember kMembers[] = {
    PropPut<&I::put_Name>(L"Name", 0x60020001, {In(kBSTR)}, L"Put Name"),
    PropGet<&I::get_Name>(L"Name", 0x60020001, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
    PropPut<&I::put_EnumIsClosed>(L"EnumIsClosed", 0x60020002, {In(kVariantBool)}, L"Put EnumIsClosed"),
    PropGet<&I::get_EnumIsClosed>(L"EnumIsClosed", 0x60020002, {Retval(L"pbIsClosed", kVariantBool)},
                                  L"Get EnumIsClosed"),
    PropPut<&I::put_StoreAsInteger>(L"StoreAsInteger", 0x60020003, {In(kVariantBool)}, L"Put StoreAsInteger"),
    PropGet<&I::get_StoreAsInteger>(L"StoreAsInteger", 0x60020003, {Retval(L"pbAsInteger", kVariantBool)},
                                    L"Get StoreAsInteger"),
    PropPut<&I::put_Description>(L"Description", 0x60020005, {In(kBSTR)}, L"Put Description"),
    PropGet<&I::get_Description>(L"Description", 0x60020005, {Retval(L"pbstrDescription", kBSTR)},
                                 L"Get Description"),
    PropGet<&I::get_Options>(L"Options", 0x60020007, {Retval(L"pOptions", kSafeArrayOfVariant)},
                             L"Number of Options"),
    PropGet<&I::get_OptionValue>(L"OptionValue", 0x60020009, {In(L"strName", kBSTR), Retval(L"plValue", kLong)},
                                 L"Integer value assiged to Option"),
    PropPut<&I::put_OptionValue>(L"OptionValue", 0x60020009, {In(L"strName", kBSTR), In(kLong)},
                                 L"Integer value assiged to Option"),
    Method<&I::AddOption>(L"AddOption", 0x6002010A, {In(L"strName", kBSTR), OptionalIn(L"vIntegerValue")},
                          L"Add a new Option"),
    Method<&I::RemoveOption>(L"RemoveOption", 0x6002010B, {In(L"strName", kBSTR)}, L"Remove an Option"),
};

// A constant expression, so it is ready before any dynamic initialization runs.
constexpr DispatchTable kTable =
    DeclareDispatchTable(I::kName, I::kIID, L"IBXREnumeration Interface", kMembers);

} // namespace ibxrenumeration_dispatch

const vx::com::DispatchTable& IBXREnumeration::GetDispatchTable() const { return ibxrenumeration_dispatch::kTable; }
