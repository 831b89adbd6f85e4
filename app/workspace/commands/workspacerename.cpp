/*
 * Turns the text of a label edit into a new name for a library or a store item.
 * RenameWorkspaceItem turns away empty and unstorable text first, then picks the path by the
 * pointer type the item holds. A library gets its Name assigned directly, while store items go
 * through SetItemName, whose overloads reduce differing setters to one EditResult. For those,
 * Written alone yields true, and Refused is shown unless the setter has already told the user.
 */
#include "app/workspace/commands/workspacerename.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csitemtype.h"
#include "classstore/editrefusal.h"
#include "classstore/unstorabletextrefusal.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <string>
#include <type_traits>
#include <variant>

namespace workspacerename {

constexpr wchar_t kAssociationNotEditable[] = L"Association %ls is not in an editable library";

bool RenameLibrary(COMVXClassLibrary& library, const std::wstring& name)
{
    // Leaves before the assignment, so confirming an unchanged label does not mark the library
    // modified.
    if (library.Name.view() == name) return false;
    library.Name.Assign(name.c_str());
    // Warns when the file is read-only and marks the library modified unless it is.
    library.SetModifiedByDefinition(true);
    return true;
}

template <class Item>
EditResult SetItemName(Item& item, const std::wstring& name)
{
    return item.SetName(name.c_str());
}

// The association's setter answers S_FALSE, without a reason, for a definition
// in a library that may not be edited.
EditResult SetItemName(CCSAssociation& association, const std::wstring& name)
{
    // Copied before the setter runs, because afterwards GetName may give the new name; both the
    // refusal text and the comparison below need the old one.
    const std::wstring former(association.GetName());
    const HRESULT hr = association.SetName(name.c_str());
    // S_FALSE is a success code that Failed lets through, so it needs its own test or the refusal
    // would pass for a rename.
    if (hr == S_FALSE) return RefuseEdit(E_FAIL, kAssociationNotEditable, former);
    if (Failed(hr)) return EditResult::Refused;
    return former == name ? EditResult::Unchanged : EditResult::Written;
}

// The class view's setter shows its own notice for the name of another view
// that is not disabled.
bool SetterToldUser(const CVXClassStore& store, const CCSBase& item, const std::wstring& name)
{
    if (item.GetType() != ItemClassView) return false;
    for (const CCSClassView* other : store.Index<CCSClassView>().FindItems(name.c_str())) {
        // The item itself may turn up under the name and must not count as a conflict with itself.
        if (other != &item && !other->IsDisabled()) return true;
    }
    return false;
}

void ShowThreadRefusal(WindowHandle errorOwner)
{
    VXComException record;
    record.hr = E_FAIL;
    ReportError(record, errorOwner);
}

template <class Item>
bool RenameStoreItem(const CVXClassStore& store, Item& item, const std::wstring& name, WindowHandle errorOwner)
{
    const EditResult result = SetItemName(item, name);
    // Unchanged shows nothing and ends as false, just like a refusal.
    if (result == EditResult::Refused && !SetterToldUser(store, item, name)) ShowThreadRefusal(errorOwner);
    return result == EditResult::Written;
}

template <class T>
constexpr bool kRenamedByLabelEdit =
    std::is_same_v<T, CCSClass*> || std::is_same_v<T, CCSAssociation*> || std::is_same_v<T, CCSEnumeration*> ||
    std::is_same_v<T, CCSCompositeView*> || std::is_same_v<T, CCSClassView*> || std::is_same_v<T, CCSQuantityType*> ||
    std::is_same_v<T, CCSUnitSet*>;

} // namespace workspacerename

bool RenameWorkspaceItem(CVXClassStore& store, std::int32_t kind, const ItemPtr& item, std::wstring_view newName,
                         WindowHandle errorOwner)
{
    if (newName.empty()) return false;
    if (RefuseUnstorableText({newName})) {
        workspacerename::ShowThreadRefusal(errorOwner);
        return false;
    }
    // The setters take a terminated string, which a string_view does not promise.
    const std::wstring name(newName);
    return std::visit(
        [&](auto typed) {
            using T = decltype(typed);
            if constexpr (std::is_same_v<T, COMVXClassLibrary*>) {
                return kind == ItemLibrary && typed != nullptr && workspacerename::RenameLibrary(*typed, name);
            } else if constexpr (workspacerename::kRenamedByLabelEdit<T>) {
                // The null test must come before GetType, and an item whose type differs from the
                // given kind is left alone.
                return typed != nullptr && typed->GetType() == kind &&
                       workspacerename::RenameStoreItem(store, *typed, name, errorOwner);
            } else {
                return false;
            }
        },
        item);
}
