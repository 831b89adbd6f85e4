/*
 * Describes IBXRClassView to dispatch clients as a constant table. Each row ties a member function
 * to its name, its number, its parameters and a help text. The get and the put of a property share
 * one number, as with 0x60020001 for Name, and the kind of call tells them apart. The value of a
 * put comes last and has no name, so put_CustomProperty lists Key first and then the bare value.
 * Clients may keep a number once they have looked it up, so existing numbers must not change.
 */
#include "viewsunits/ibxrclassview.h"

#include "platform/dispatchdeclare.h"
#include "viewsunits/ibxrcompositeview.h"

namespace ibxrclassview_dispatch {

using namespace vx::com;
using I = IBXRClassView;

// The numbering of the composite view's table: the position in the last two
// digits, 1 before them for a member that is not a property; the custom
// properties keep the numbers they have on every view and attribute.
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
                                L"Get Attributes"),
    Method<&I::FindAttribute>(L"FindAttribute", 0x60020106,
                              {In(L"strName", kBSTR), Retval(L"ppAttrib", InterfaceOf<IBXRClassViewAttribute>)},
                              L"Find Attribute, return nothing if not found"),
    Method<&I::AddAttribute>(L"AddAttribute", 0x60020107,
                             {In(L"strName", kBSTR), Retval(L"ppAttrib", InterfaceOf<IBXRClassViewAttribute>)},
                             L"Add a new attribute"),
    Method<&I::AddNodeAttribute>(L"AddNodeAttribute", 0x60020108,
                                 {In(L"strName", kBSTR), Retval(L"ppAttrib", InterfaceOf<IBXRClassViewAttribute>)},
                                 L"Add a new node attribute with its own hidden view"),
    PropGet<&I::get_CustomProperty>(L"CustomProperty", 0x60020015, {In(L"Key", kBSTR), Retval(L"strVal", kBSTR)},
                                    L"Get a Custom Property"),
    PropPut<&I::put_CustomProperty>(L"CustomProperty", 0x60020015, {In(L"Key", kBSTR), In(kBSTR)},
                                    L"Set a Custom Property"),
    PropGet<&I::get_CustomProperties>(L"CustomProperties", 0x60020016,
                                      {Retval(L"Properties", kSafeArrayOfVariant)},
                                      L"Get all Custom Properties (value will be a 2xN matrix of string pairs)"),
    PropPut<&I::put_CustomProperties>(L"CustomProperties", 0x60020016, {In(kSafeArrayOfVariant)},
                                      L"Replace Custom Properties (value should be a 2xN matrix of string pairs)"),
    Method<&I::CreateViewBinding>(L"CreateViewBinding", 0x60020117, {In(L"strCompositeView", kBSTR)},
                                  L"Bind the view and its node views to a Composite View"),
    PropGet<&I::get_BoundCompositeViews>(L"BoundCompositeViews", 0x60020018,
                                         {Retval(L"pCompositeViews", kSafeArrayOfVariant)},
                                         L"Get the Composite Views the view is bound to"),
};

// The rows are taken as a whole array, so a new member needs a row in kMembers and no count to
// adjust. By the numbering above, FindAttribute at position 06 becomes 0x60020106, while the
// property BoundCompositeViews at position 18 stays 0x60020018. Positions 09 to 14 have no row
// here, because the custom properties keep 15 and 16.
constexpr DispatchTable kTable = DeclareDispatchTable(I::kName, I::kIID, L"IBXRClassView Interface", kMembers);

} // namespace ibxrclassview_dispatch

// Defined outside the namespace above, since a member of a global class cannot be defined inside
// another namespace. The table has static lifetime, so the returned reference stays valid.
const vx::com::DispatchTable& IBXRClassView::GetDispatchTable() const { return ibxrclassview_dispatch::kTable; }
