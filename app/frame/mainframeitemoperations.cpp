/*
 * Names, checks, deletes and finds the usages of items held in ItemPtr, a variant of typed
 * pointers, with the class to work on chosen by a separate kind number. ItemPtrOf makes the
 * variant from a base pointer and a kind, and the operations take kind and variant together and
 * get the typed pointer out again. The two must agree: on a mismatch the typed lookup gives null,
 * and the operation does nothing or returns false. Each operation has its own set of kinds, so a
 * new kind needs a decision in every switch.
 */
#include "app/frame/mainframeitemoperations.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/csitemtype.h"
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

#include <type_traits>
#include <vector>

namespace {

// Gives null both when the variant holds another alternative and when the held pointer is itself
// null. The alternative has to match exactly: asking for a base class does not find an item stored
// as a derived one.
template <class T>
T* As(const ItemPtr& item)
{
    T* const* typed = std::get_if<T*>(&item);
    return typed != nullptr ? *typed : nullptr;
}

// The cast tests the object's real class against the one its kind calls for. A null or differing
// object yields a default ItemPtr, not a typed null pointer.
template <class T>
ItemPtr Typed(CCSBase* item)
{
    T* typed = dynamic_cast<T*>(item);
    return typed != nullptr ? ItemPtr(typed) : ItemPtr();
}

void CheckClassAttribute(const CCSClassAttribute& attribute, CReportInfo& report, bool showWarnings)
{
    // The attribute is checked against its class's whole attribute list, as
    // the class's own check hands it over.
    std::vector<CCSClassAttribute*> classAttributes;
    // An attribute without an owner class is still checked, against an empty list.
    if (const CCSClass* owner = attribute.GetOwnerClass()) owner->GetAllAttributes(classAttributes);
    attribute.Check(report, showWarnings, nullptr, false, classAttributes);
}

// Fits classes whose Check takes these four arguments. The class attribute's Check wants the
// attribute list as a fifth, hence its own helper above.
template <class T>
void CheckAs(const ItemPtr& item, CReportInfo& report, bool showWarnings)
{
    if (const T* typed = As<T>(item)) typed->Check(report, showWarnings, nullptr, false);
}

// False means either that the item is not a T or that its own Delete returned false; the caller
// cannot tell which.
template <class T>
bool DeleteAs(const ItemPtr& item, COMVXClassLibrary* library)
{
    T* typed = As<T>(item);
    return typed != nullptr && typed->Delete(library);
}

} // namespace

CCSBase* ItemBaseOf(const ItemPtr& item)
{
    return std::visit(
        [](auto typed) -> CCSBase* {
            using T = decltype(typed);
            // Decided at compile time for each alternative, so those that are not pointers, or do
            // not derive from CCSBase, still compile and give null.
            if constexpr (std::is_pointer_v<T> && std::is_base_of_v<CCSBase, std::remove_pointer_t<T>>) {
                return typed;
            } else {
                return nullptr;
            }
        },
        item);
}

// Takes every pointer alternative, whether or not it derives from CCSBase. The address is that of
// the held type, which can differ from ItemBaseOf's result where CCSBase is not at the start of
// the object, so compare addresses from the same function.
void* ItemAddressOf(const ItemPtr& item)
{
    return std::visit(
        [](auto typed) -> void* {
            if constexpr (std::is_pointer_v<decltype(typed)>) {
                return typed;
            } else {
                return nullptr;
            }
        },
        item);
}

std::wstring ItemNameOf(const ItemPtr& item)
{
    // A library is named by its Name member, so it is tried before the route through CCSBase.
    if (const COMVXClassLibrary* library = As<COMVXClassLibrary>(item)) return std::wstring(library->Name.view());
    const CCSBase* base = ItemBaseOf(item);
    // GetName may return null, from which a wstring must not be built; such an item, like an empty
    // variant, gets an empty name.
    return base != nullptr && base->GetName() != nullptr ? std::wstring(base->GetName()) : std::wstring();
}

// The kind decides the type and the object has to confirm it: ItemClass with a CCSEnumeration
// object gives an empty ItemPtr, as does a kind without a case.
ItemPtr ItemPtrOf(std::int32_t kind, CCSBase* item)
{
    switch (kind) {
    case ItemClass: return Typed<CCSClass>(item);
    case ItemAttribute: return Typed<CCSClassAttribute>(item);
    case ItemAssociation: return Typed<CCSAssociation>(item);
    case ItemEnumeration: return Typed<CCSEnumeration>(item);
    case ItemCompositeView: return Typed<CCSCompositeView>(item);
    case ItemClassView: return Typed<CCSClassView>(item);
    case ItemClassViewBinding: return Typed<CCSClassViewBinding>(item);
    case ItemCompositeViewAttribute: return Typed<CCSCompositeViewAttribute>(item);
    case ItemClassViewAttribute: return Typed<CCSClassViewAttribute>(item);
    case ItemUOM: return Typed<CCSUOM>(item);
    case ItemQuantityType: return Typed<CCSQuantityType>(item);
    case ItemUnitSet: return Typed<CCSUnitSet>(item);
    default: return {};
    }
}

// Units, quantity types and unit sets have no case here although ItemPtrOf can make them, so for
// those kinds the report stays as it was.
void CheckItem(std::int32_t kind, const ItemPtr& item, CReportInfo& report, bool showWarnings)
{
    switch (kind) {
    case ItemClass: CheckAs<CCSClass>(item, report, showWarnings); break;
    case ItemAttribute:
        if (const CCSClassAttribute* attribute = As<CCSClassAttribute>(item)) {
            CheckClassAttribute(*attribute, report, showWarnings);
        }
        break;
    case ItemAssociation: CheckAs<CCSAssociation>(item, report, showWarnings); break;
    case ItemEnumeration: CheckAs<CCSEnumeration>(item, report, showWarnings); break;
    case ItemCompositeView: CheckAs<CCSCompositeView>(item, report, showWarnings); break;
    case ItemClassView: CheckAs<CCSClassView>(item, report, showWarnings); break;
    case ItemClassViewBinding: CheckAs<CCSClassViewBinding>(item, report, showWarnings); break;
    case ItemCompositeViewAttribute: CheckAs<CCSCompositeViewAttribute>(item, report, showWarnings); break;
    case ItemClassViewAttribute: CheckAs<CCSClassViewAttribute>(item, report, showWarnings); break;
    default: break;
    }
}

// Attributes and associations are searched through FindRouteUsages, the other kinds through
// FindUsages. Class view bindings, units and unit sets add nothing to the usages.
void FindItemUsages(std::int32_t kind, const ItemPtr& item, CUsageInfo& usages)
{
    switch (kind) {
    case ItemClass:
        if (const auto* typed = As<CCSClass>(item)) typed->FindUsages(usages);
        break;
    case ItemAttribute:
        if (const auto* typed = As<CCSClassAttribute>(item)) typed->FindRouteUsages(usages);
        break;
    case ItemAssociation:
        if (const auto* typed = As<CCSAssociation>(item)) typed->FindRouteUsages(usages);
        break;
    case ItemEnumeration:
        if (const auto* typed = As<CCSEnumeration>(item)) typed->FindUsages(usages);
        break;
    case ItemCompositeView:
        if (const auto* typed = As<CCSCompositeView>(item)) typed->FindUsages(usages);
        break;
    case ItemClassView:
        if (const auto* typed = As<CCSClassView>(item)) typed->FindUsages(usages);
        break;
    case ItemCompositeViewAttribute:
        if (const auto* typed = As<CCSCompositeViewAttribute>(item)) typed->FindUsages(usages);
        break;
    case ItemClassViewAttribute:
        if (const auto* typed = As<CCSClassViewAttribute>(item)) typed->FindUsages(usages);
        break;
    case ItemQuantityType:
        if (const auto* typed = As<CCSQuantityType>(item)) typed->FindUsages(usages);
        break;
    default: break;
    }
}

// The selected library is passed on except for associations and class view bindings, whose Delete
// gets null. The three attribute kinds and units return false with the item untouched.
bool DeleteItemOf(std::int32_t kind, const ItemPtr& item, COMVXClassLibrary* selectedLibrary)
{
    switch (kind) {
    case ItemClass: return DeleteAs<CCSClass>(item, selectedLibrary);
    case ItemAssociation: return DeleteAs<CCSAssociation>(item, nullptr);
    case ItemEnumeration: return DeleteAs<CCSEnumeration>(item, selectedLibrary);
    case ItemCompositeView: return DeleteAs<CCSCompositeView>(item, selectedLibrary);
    case ItemClassView: return DeleteAs<CCSClassView>(item, selectedLibrary);
    case ItemClassViewBinding: return DeleteAs<CCSClassViewBinding>(item, nullptr);
    case ItemQuantityType: return DeleteAs<CCSQuantityType>(item, selectedLibrary);
    case ItemUnitSet: return DeleteAs<CCSUnitSet>(item, selectedLibrary);
    default: return false;
    }
}
