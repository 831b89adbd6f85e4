/*
 * Answers the count, position and name queries for the seven kinds of item in the store. Three
 * templates do the work: CountOf and ItemAt read the store's index of the kind, and FindNamed asks
 * the store for the item by name. The public members only choose the item type and pass their
 * arguments on. Nothing is cached here, so each call sees the store as it is at that moment.
 */
#include "classstore/covxclassstoresteps.h"
#include "classstore/covxclassstore.h"

#include "classstore/allitemkinds.h"

#include <cstddef>

namespace com = vx::com;

namespace {

constexpr wchar_t kIndexOutOfRange[] = L"Index should be between 1 and Count (inclusive)";

} // namespace

// The member templates are defined in this source and not in the header, so the members that use
// them belong here too; a call from another source would find no definition to instantiate.
template <class Item>
HRESULT CoVXClassStore::CountOf(std::int32_t* count)
{
    return Run([&](VXComException& record) {
        // Tested before the connection, while ItemAt and FindNamed test the connection first. If
        // the object is disconnected, the raise happens before the assignment and *count keeps its
        // old value.
        CheckOutPointer(record, count);
        *count = static_cast<std::int32_t>(Connected(record).Index<Item>().size());
    });
}

// Callers count from 1 and the index from 0. With three items, 1 to 3 reach positions 0 to 2 and 4
// raises E_INVALIDARG; with no items every index raises.
template <class Item, class IDual>
HRESULT CoVXClassStore::ItemAt(std::int32_t index, IDual** out)
{
    return Run([&](VXComException& record) {
        const NameIndex<Item>& items = Connected(record).Index<Item>();
        CheckOutPointer(record, out);
        *out = nullptr;
        // The test against 1 has to stay: 0 would pass the size test, and the subtraction below
        // would then wrap round to the largest size_t.
        if (index < 1 || static_cast<std::size_t>(index) > items.size()) {
            ThrowVXComException(record, E_INVALIDARG, kIndexOutOfRange);
        }
        HandOut(record, *items[static_cast<std::size_t>(index) - 1].item, out);
    });
}

// A name that is not found raises no error: *out stays null, so callers have to test the pointer
// as well as the result.
template <class Item, class IDual>
HRESULT CoVXClassStore::FindNamed(const com::Bstr& name, IDual** out)
{
    return Run([&](VXComException& record) {
        const CVXClassStore& store = Connected(record);
        CheckOutPointer(record, out);
        *out = nullptr;
        if (Item* found = store.FindItem<Item>(name.Get())) HandOut(record, *found, out);
    });
}

// The item type is named in each call, and for ItemAt and FindNamed the interface type is deduced
// from the out pointer, so the two have to belong to the same kind.
HRESULT CoVXClassStore::get_ClassCount(std::int32_t* piCount) { return CountOf<CCSClass>(piCount); }
HRESULT CoVXClassStore::get_Class(std::int32_t iIndex, IBXRClass** ppClass)
{
    return ItemAt<CCSClass>(iIndex, ppClass);
}
HRESULT CoVXClassStore::FindClass(const com::Bstr& strClass, IBXRClass** ppClass)
{
    return FindNamed<CCSClass>(strClass, ppClass);
}

HRESULT CoVXClassStore::get_EnumerationCount(std::int32_t* piCount) { return CountOf<CCSEnumeration>(piCount); }
HRESULT CoVXClassStore::get_Enumeration(std::int32_t iIndex, IBXREnumeration** ppClass)
{
    return ItemAt<CCSEnumeration>(iIndex, ppClass);
}
HRESULT CoVXClassStore::FindEnumeration(const com::Bstr& strEnumeration, IBXREnumeration** ppClass)
{
    return FindNamed<CCSEnumeration>(strEnumeration, ppClass);
}

HRESULT CoVXClassStore::get_ClassViewCount(std::int32_t* piCount) { return CountOf<CCSClassView>(piCount); }
HRESULT CoVXClassStore::get_ClassView(std::int32_t iIndex, IBXRClassView** ppClass)
{
    return ItemAt<CCSClassView>(iIndex, ppClass);
}
// No disabled test is made here, so a view that CreateClassView would treat as giving up its name
// is still found.
HRESULT CoVXClassStore::FindClassView(const com::Bstr& strClass, IBXRClassView** ppClass)
{
    return FindNamed<CCSClassView>(strClass, ppClass);
}

HRESULT CoVXClassStore::get_CompositeViewCount(std::int32_t* piCount) { return CountOf<CCSCompositeView>(piCount); }
HRESULT CoVXClassStore::get_CompositeView(std::int32_t iIndex, IBXRCompositeView** ppClass)
{
    return ItemAt<CCSCompositeView>(iIndex, ppClass);
}
HRESULT CoVXClassStore::FindCompositeView(const com::Bstr& strClass, IBXRCompositeView** ppClass)
{
    return FindNamed<CCSCompositeView>(strClass, ppClass);
}

HRESULT CoVXClassStore::get_AssociationCount(std::int32_t* piCount) { return CountOf<CCSAssociation>(piCount); }
HRESULT CoVXClassStore::get_Association(std::int32_t iIndex, IBXRAssociation** ppAssoc)
{
    return ItemAt<CCSAssociation>(iIndex, ppAssoc);
}
HRESULT CoVXClassStore::FindAssociation(const com::Bstr& strClass, IBXRAssociation** ppAssoc)
{
    return FindNamed<CCSAssociation>(strClass, ppAssoc);
}

HRESULT CoVXClassStore::get_QuantityTypeCount(std::int32_t* piCount) { return CountOf<CCSQuantityType>(piCount); }
HRESULT CoVXClassStore::get_QuantityType(std::int32_t iIndex, IBXRQuantityType** ppAssoc)
{
    return ItemAt<CCSQuantityType>(iIndex, ppAssoc);
}
// Despite the parameter names, strClass is a quantity type's name and ppAssoc receives a quantity
// type.
HRESULT CoVXClassStore::FindQuantityType(const com::Bstr& strClass, IBXRQuantityType** ppAssoc)
{
    return FindNamed<CCSQuantityType>(strClass, ppAssoc);
}

HRESULT CoVXClassStore::get_UnitSetCount(std::int32_t* piCount) { return CountOf<CCSUnitSet>(piCount); }
HRESULT CoVXClassStore::get_UnitSet(std::int32_t iIndex, IBXRUnitSet** ppUnitSet)
{
    return ItemAt<CCSUnitSet>(iIndex, ppUnitSet);
}
HRESULT CoVXClassStore::FindUnitSet(const com::Bstr& strClass, IBXRUnitSet** ppUnitSet)
{
    return FindNamed<CCSUnitSet>(strClass, ppUnitSet);
}
