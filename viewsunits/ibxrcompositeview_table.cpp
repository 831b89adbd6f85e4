/*
 * Describes IBXRCompositeView to dispatch clients as a constant table of names, numbers,
 * parameters and help texts. The members it has in common with the class view have the same
 * numbers there, for example 0x60020005 for Attributes and 0x60020107 for AddAttribute.
 * FindAttribute and AddAttribute return the composite view's own attribute interface, so a client
 * cannot treat the two kinds of view as one. Class has a get and no put, so the linked class can
 * be read but not replaced through this interface.
 */
#include "viewsunits/ibxrcompositeview.h"

#include "platform/dispatchdeclare.h"

namespace ibxrcompositeview_dispatch {

using namespace vx::com;
using I = IBXRCompositeView;

// The help texts of Attributes and FindAttribute speak of an optional argument
// that neither member has; clients see them as they are.
constexpr DispatchMember kMembers[] = {
    PropPut<&I::put_Name>(L"Name", 0x60020001, {In(kBSTR)}, L"Put Name"),
    PropGet<&I::get_Name>(L"Name", 0x60020001, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
    PropPut<&I::put_DisplayName>(L"DisplayName", 0x60020002, {In(kBSTR)}, L"Put DisplayName"),
    PropGet<&I::get_DisplayName>(L"DisplayName", 0x60020002, {Retval(L"pbstrDisplayName", kBSTR)},
                                 L"Get DisplayName"),
    PropPut<&I::put_Description>(L"Description", 0x60020003, {In(kBSTR)}, L"Put Description"),
    PropGet<&I::get_Description>(L"Description", 0x60020003, {Retval(L"pbstrDescription", kBSTR)},
                                 L"Get Description"),
    PropPut<&I::put_CategoryName>(L"CategoryName", 0x60020004, {In(kBSTR)}, L"Put CategoryName"),
    PropGet<&I::get_CategoryName>(L"CategoryName", 0x60020004, {Retval(L"pbstrCategoryName", kBSTR)},
                                  L"Get CategoryName"),
    PropGet<&I::get_Attributes>(L"Attributes", 0x60020005, {Retval(L"pAttributes", kSafeArrayOfVariant)},
                                L"Get Attributes, optional argument restricts list to local only"),
    Method<&I::FindAttribute>(L"FindAttribute", 0x60020106,
                              {In(L"strName", kBSTR), Retval(L"ppAttrib", InterfaceOf<IBXRCompositeViewAttribute>)},
                              L"Find Attribute, optional argument restricts list to local only"),
    Method<&I::AddAttribute>(L"AddAttribute", 0x60020107,
                             {In(L"strName", kBSTR), Retval(L"ppAttrib", InterfaceOf<IBXRCompositeViewAttribute>)},
                             L"Add a new attributer"),
    PropGet<&I::get_CustomProperty>(L"CustomProperty", 0x60020015, {In(L"Key", kBSTR), Retval(L"strVal", kBSTR)},
                                    L"Get a Custom Property"),
    PropPut<&I::put_CustomProperty>(L"CustomProperty", 0x60020015, {In(L"Key", kBSTR), In(kBSTR)},
                                    L"Set a Custom Property"),
    PropGet<&I::get_CustomProperties>(L"CustomProperties", 0x60020016,
                                      {Retval(L"Properties", kSafeArrayOfVariant)},
                                      L"Get all Custom Properties (value will be a 2xN matrix of string pairs)"),
    PropPut<&I::put_CustomProperties>(L"CustomProperties", 0x60020016, {In(kSafeArrayOfVariant)},
                                      L"Replace Custom Properties (value should be a 2xN matrix of string pairs)"),
    PropGet<&I::get_Class>(L"Class", 0x60020017, {Retval(L"ppClass", InterfaceOf<IBXRClass>)},
                           L"Get the class the composite is linked to"),
};

// Numbers need to be unique only within one interface. Position 17 is the property Class here,
// 0x60020017, and the method CreateViewBinding on the class view, 0x60020117. Positions 08 to 14
// have no row.
constexpr DispatchTable kTable = DeclareDispatchTable(I::kName, I::kIID, L"IBXRCompositeView Interface", kMembers);

} // namespace ibxrcompositeview_dispatch

// Both the rows and this table are fixed at build time, so the call does no setup and cannot fail.
const vx::com::DispatchTable& IBXRCompositeView::GetDispatchTable() const { return ibxrcompositeview_dispatch::kTable; }
