#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <variant>

class COMVXClassLibrary;
class CCSAssociation;
class CCSClass;
class CCSClassAttribute;
class CCSClassView;
class CCSClassViewAttribute;
class CCSClassViewBinding;
class CCSCompositeView;
class CCSCompositeViewAttribute;
class CCSEnumeration;
class CCSQuantityType;
class CCSUnitSet;
class CCSUOM;

// An item of the open store as the window's services take it, typed so that
// no service guesses what it was given. A folder carries its library; an
// enumeration option carries its enumeration. Held only for the length of a
// call: whatever outlives a possible removal keeps an ItemHandle instead.
using ItemPtr = std::variant<std::monostate, COMVXClassLibrary*, CCSClass*, CCSClassAttribute*, CCSAssociation*,
                             CCSEnumeration*, CCSCompositeView*, CCSClassView*, CCSClassViewBinding*,
                             CCSCompositeViewAttribute*, CCSClassViewAttribute*, CCSUOM*, CCSQuantityType*,
                             CCSUnitSet*>;

// An item or library, not none and not null.
inline bool HoldsAnyItem(const ItemPtr& item)
{
    return std::visit(
        [](auto typed) {
            if constexpr (std::is_pointer_v<decltype(typed)>) {
                return typed != nullptr;
            } else {
                return false;
            }
        },
        item);
}

// The slot of ItemPtr that holds an item of the class T, so that a table can
// name an item class by a number; kNoItemSlot holds none.
inline constexpr std::size_t kNoItemSlot = 0;

template <class T, std::size_t Slot = kNoItemSlot + 1>
consteval std::size_t ItemSlotOf()
{
    static_assert(Slot < std::variant_size_v<ItemPtr>, "ItemPtr holds no item of the class");
    if constexpr (std::is_same_v<std::variant_alternative_t<Slot, ItemPtr>, T*>) {
        return Slot;
    } else {
        return ItemSlotOf<T, Slot + 1>();
    }
}

template <class T>
inline constexpr std::size_t kItemSlot = ItemSlotOf<T>();
