/*
 * Copies an item into the selected library. DuplicateItem visits the item by its type; MakeCopy
 * finds a free name, creates a new item through the matching NewLike overload and copies the
 * source into it. The result then goes into the tree and the list. Types outside kDuplicable give
 * an empty result, and the pane does not change.
 */
#include "app/workspace/commands/workspacecommands.h"

#include "shell/itemoperations.h"
#include "app/workspace/iworkspaceselection.h"
#include "app/workspace/iworkspaceview.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <string>
#include <type_traits>
#include <variant>

namespace workspacecommandsduplicate {

// The unnamed source parameter only selects the overload; its value is not read.
CCSClass* NewLike(CVXClassStore& store, const CCSClass&, const wchar_t* name, COMVXClassLibrary& library)
{
    return store.NewClass(name, &library);
}
CCSEnumeration* NewLike(CVXClassStore& store, const CCSEnumeration&, const wchar_t* name, COMVXClassLibrary& library)
{
    return store.NewEnumeration(name, &library);
}
CCSCompositeView* NewLike(CVXClassStore& store, const CCSCompositeView&, const wchar_t* name,
                          COMVXClassLibrary& library)
{
    return store.NewCompositeView(name, &library);
}
CCSClassView* NewLike(CVXClassStore& store, const CCSClassView&, const wchar_t* name, COMVXClassLibrary& library)
{
    return store.NewClassView(name, &library);
}

// Serves the types whose CopyTo needs just the target. For a class view the plain overload below
// is the better match and wins.
template <class Item>
void CopyInto(const Item& source, Item& target)
{
    source.CopyTo(target);
}
// A copy of a class view maps to the composite views its source maps to.
void CopyInto(const CCSClassView& source, CCSClassView& target) { source.CopyTo(target, true); }

template <class T>
constexpr bool kDuplicable = std::is_same_v<T, CCSClass*> || std::is_same_v<T, CCSEnumeration*> ||
                             std::is_same_v<T, CCSCompositeView*> || std::is_same_v<T, CCSClassView*>;

// The copy under the first free "Copy of" name of its kind; null, with the
// reason on the thread, when the library refuses new items.
template <class Item>
Item* MakeCopy(CVXClassStore& store, const Item& source, COMVXClassLibrary& library)
{
    // A name counts as taken when the store finds an item of the same type under it, in whichever
    // library; a class does not block the name for an enumeration.
    const std::wstring name = CopyName(source.GetName(), [&store](const std::wstring& candidate) {
        return store.FindItem<Item>(candidate.c_str()) != nullptr;
    });
    Item* copy = NewLike(store, source, name.c_str(), library);
    if (copy == nullptr) return nullptr;
    CopyInto(source, *copy);
    // Set again after the copy, so that the free name holds whatever CopyInto did to it. A refusal
    // does not undo the copy, which is returned either way.
    AllowRefusal(copy->SetName(name.c_str()));
    return copy;
}

} // namespace workspacecommandsduplicate

void WorkspaceCommands::DuplicateItem(std::int32_t kind, ItemPtr item)
{
    CVXClassStore* store = Store();
    COMVXClassLibrary* library = selection_.SelectedLibrary();
    if (store == nullptr || library == nullptr) return;
    const ItemPtr copy = std::visit(
        [&](auto typed) -> ItemPtr {
            if constexpr (workspacecommandsduplicate::kDuplicable<decltype(typed)>) {
                // The kind has to match the item's own type; a mismatch or a null item copies
                // nothing and shows no error.
                if (typed == nullptr || typed->GetType() != kind) return {};
                auto* made = workspacecommandsduplicate::MakeCopy(*store, *typed, *library);
                // The reason is shown here, and the null pointer then goes on to the check after
                // the visit, which keeps it out of the pane.
                if (made == nullptr) ShowThreadError(E_FAIL);
                return made;
            } else {
                return {};
            }
        },
        item);
    if (!HoldsAnyItem(copy)) return;
    const std::wstring name = ItemNameOf(copy);
    view_.AddTreeNode(kind, name, copy);
    view_.AddListRow(kind, name, copy);
}
