/*
 * Names, checks, queries and deletes items held in an ItemPtr. CheckItem, FindItemUsages and
 * DeleteItemOf first pass HoldsItemOfKind, which compares the variant's slot with the one in the
 * kind's row, and only then visit the item and dereference it. The visit lands in a template that
 * selects the member function to call at compile time. ItemPtrOf goes the other way, from a plain
 * CCSBase pointer to the typed slot.
 */
#include "shell/itemoperations.h"

#include "shell/itemkindtable.h"
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/usageinfo.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace {

// Null both when the variant holds another type and when it holds a null pointer of this one.
template <class T>
T* As(const ItemPtr& item)
{
    T* const* typed = std::get_if<T*>(&item);
    return typed != nullptr ? *typed : nullptr;
}

// Whether the item is one of the kind's own items, not null.
bool HoldsItemOfKind(std::int32_t kind, const ItemPtr& item)
{
    const ItemKindRow* row = FindKindRow(kind);
    // A folder's or option's row has no slot, so the library or enumeration carried for it is
    // refused here.
    if (row == nullptr || row->item == kNoItemSlot || item.index() != row->item) return false;
    return HoldsAnyItem(item);
}

// The item as the slot's class; none when it is not one, or the slot holds
// no item of the store.
template <class Slot>
ItemPtr ItemAsSlot(CCSBase* item)
{
    if constexpr (std::is_pointer_v<Slot> && std::is_base_of_v<CCSBase, std::remove_pointer_t<Slot>>) {
        // A null item also fails the cast, so the result is the empty variant and never a typed
        // null.
        if (auto* typed = dynamic_cast<Slot>(item)) return typed;
    }
    return {};
}

// Turns the run-time slot number into a compile-time type by trying the slots in order. For a
// class the slot is 2: slots 0 and 1 compare unequal, slot 2 assigns, and the true after the comma
// ends the fold even if the cast gave none.
template <std::size_t... Slots>
ItemPtr ItemInSlot(std::size_t slot, CCSBase* item, std::index_sequence<Slots...>)
{
    ItemPtr typed;
    static_cast<void>(((Slots == slot && (typed = ItemAsSlot<std::variant_alternative_t<Slots, ItemPtr>>(item),
                                          true)) ||
                       ...));
    return typed;
}

void CheckClassAttribute(const CCSClassAttribute& attribute, CReportInfo& report, bool showWarnings)
{
    // The attribute is checked against its class's whole attribute list, as
    // the class's own check hands it over.
    std::vector<CCSClassAttribute*> classAttributes;
    if (const CCSClass* owner = attribute.GetOwnerClass()) owner->GetAllAttributes(classAttributes);
    attribute.Check(report, showWarnings, nullptr, false, classAttributes);
}

// Attributes are split off first because their Check takes the extra list. A class without a
// matching Check compiles to nothing, so changing that signature drops the check without a compile
// error.
template <class T>
void CheckOwnItem(const T& item, CReportInfo& report, bool showWarnings)
{
    if constexpr (std::is_same_v<T, CCSClassAttribute>) {
        CheckClassAttribute(item, report, showWarnings);
    } else if constexpr (requires { item.Check(report, showWarnings, nullptr, false); }) {
        item.Check(report, showWarnings, nullptr, false);
    }
}

// Associations and class attributes are used through their routes.
template <class T>
void FindOwnItemUsages(const T& item, CUsageInfo& usages)
{
    if constexpr (requires { item.FindUsages(usages); }) {
        item.FindUsages(usages);
    } else if constexpr (requires { item.FindRouteUsages(usages); }) {
        item.FindRouteUsages(usages);
    }
}

template <class T>
bool DeleteOwnItem(T& item, COMVXClassLibrary* library)
{
    // A class that has no Delete taking a library reports that nothing went.
    if constexpr (requires { item.Delete(library); }) {
        return item.Delete(library);
    } else {
        return false;
    }
}

} // namespace

CCSBase* ItemBaseOf(const ItemPtr& item)
{
    return std::visit(
        [](auto typed) -> CCSBase* {
            using T = decltype(typed);
            if constexpr (std::is_pointer_v<T> && std::is_base_of_v<CCSBase, std::remove_pointer_t<T>>) {
                return typed;
            } else {
                return nullptr;
            }
        },
        item);
}

std::wstring ItemNameOf(const ItemPtr& item)
{
    if (const COMVXClassLibrary* library = As<COMVXClassLibrary>(item)) return std::wstring(library->Name.view());
    // Libraries were handled above because ItemBaseOf gives null for them; an item with a null
    // name yields an empty string.
    const CCSBase* base = ItemBaseOf(item);
    return base != nullptr && base->GetName() != nullptr ? std::wstring(base->GetName()) : std::wstring();
}

ItemPtr ItemPtrOf(std::int32_t kind, CCSBase* item)
{
    const ItemKindRow* row = FindKindRow(kind);
    if (row == nullptr) return {};
    return ItemInSlot(row->item, item, std::make_index_sequence<std::variant_size_v<ItemPtr>>());
}

void CheckItem(std::int32_t kind, const ItemPtr& item, CReportInfo& report, bool showWarnings)
{
    if (!HoldsItemOfKind(kind, item)) return;
    std::visit(
        [&](auto typed) {
            if constexpr (std::is_pointer_v<decltype(typed)>) CheckOwnItem(*typed, report, showWarnings);
        },
        item);
}

void FindItemUsages(std::int32_t kind, const ItemPtr& item, CUsageInfo& usages)
{
    if (!HoldsItemOfKind(kind, item)) return;
    std::visit(
        [&](auto typed) {
            if constexpr (std::is_pointer_v<decltype(typed)>) FindOwnItemUsages(*typed, usages);
        },
        item);
}

bool DeleteItemOf(std::int32_t kind, const ItemPtr& item, COMVXClassLibrary* selectedLibrary)
{
    if (!HoldsItemOfKind(kind, item)) return false;
    // The row needs no null test, since HoldsItemOfKind has already found it.
    const DeleteFrom from = FindKindRow(kind)->deleteFrom;
    if (from == DeleteFrom::Nowhere) return false;
    // A null library tells the item's Delete to act on every library, as for associations and
    // bindings.
    COMVXClassLibrary* library = from == DeleteFrom::SelectedLibrary ? selectedLibrary : nullptr;
    return std::visit(
        [library](auto typed) {
            // The empty alternative is no pointer and can't be dereferenced, so it needs its own
            // branch, also returning bool.
            if constexpr (std::is_pointer_v<decltype(typed)>) {
                return DeleteOwnItem(*typed, library);
            } else {
                return false;
            }
        },
        item);
}
