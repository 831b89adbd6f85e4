/*
 * Implements the units of measure of a quantity type: listing and finding them, adding one, and
 * reading or setting the unit that a unit set uses. Live CCSUOM items become client interfaces in
 * HandOutUOM, alone or as elements of an array. A unit coming in from a client is known by its
 * name alone, which is looked up again in this type. Writes test everything they can before they
 * change the item.
 */
#include "viewsunits/cocsquantitytype.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "viewsunits/cocsuom.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/unitwrappermembers.h"

#include <cstdint>
#include <vector>

namespace com = vx::com;

namespace {

// The unit's interface with one reference into out; a failure raises with
// its error info.
void HandOutUOM(VXComException& record, CCSUOM& uom, IBXRUOM** out)
{
    record.SetResult(uom.GetInterface(out));
    if (Failed(record.hr)) Rethrow(record);
}

// Lower bound 1, one VT_DISPATCH element per unit in the list's order.
void AnswerUOMs(VXComException& record, const std::vector<CCSUOM*>& uoms, com::SafeArrayPtr& out)
{
    // Filled as a local and moved to out at the end, so a failure halfway leaves the caller's
    // array as it was.
    com::SafeArrayPtr vector;
    const auto count = static_cast<std::uint32_t>(uoms.size());
    // The pair is the element count and the lower bound. With no units this makes an empty array,
    // not a null one.
    record.SetResult(com::SafeArray::Create(com::VT_VARIANT, {{count, 1}}, vector));
    if (Failed(record.hr)) Rethrow(record);
    for (std::uint32_t k = 0; k < count; ++k) {
        IBXRUOM* face = nullptr;
        HandOutUOM(record, *uoms[k], &face);
        // Adopt takes over the reference that HandOutUOM put into face without adding another, so
        // face must not be released here.
        const com::Variant element = com::Variant::FromDispatch(com::ComPtr<com::IUnknownBase>::Adopt(face));
        // The list counts from 0 and the array from 1: with three units, k runs 0, 1, 2 and the
        // elements go to 1, 2, 3.
        record.SetResult(vector->PutElement({static_cast<std::int32_t>(k + 1)}, element));
        if (Failed(record.hr)) Rethrow(record);
    }
    out = std::move(vector);
}

// The Name that the object gives, as a client asks it.
com::Bstr NameOfUOM(VXComException& record, IBXRUOM& uom)
{
    com::Bstr name;
    // Asked through the interface and not by a cast to the project's class, so an object of
    // another class works too. Its own failure code is passed on.
    record.SetResult(uom.get_Name(&name));
    if (Failed(record.hr)) Rethrow(record);
    return name;
}

} // namespace

HRESULT CoCSQuantityType::get_UOMs(com::SafeArrayPtr* uoms)
{
    return Run(L"CoCSQuantityType::get_UOMs", [&](VXComException& record) {
        const CCSQuantityType& item = Connected(record);
        CheckOutPointer(record, uoms);
        std::vector<CCSUOM*> list;
        item.GetUOMs(list);
        AnswerUOMs(record, list, *uoms);
    });
}

HRESULT CoCSQuantityType::FindUOM(const com::Bstr& name, IBXRUOM** uom)
{
    return Run(L"CoCSQuantityType::FindUOM", [&](VXComException& record) {
        const CCSQuantityType& item = Connected(record);
        CheckOutPointer(record, uom);
        *uom = nullptr;
        // A name that is not found is no error; out keeps the null written above.
        if (CCSUOM* found = item.FindUOM(name.Get())) HandOutUOM(record, *found, uom);
    });
}

HRESULT CoCSQuantityType::get_UnitSetUOM(const com::Bstr& unitSet, IBXRUOM** uom)
{
    return Run(L"CoCSQuantityType::get_UnitSetUOM", [&](VXComException& record) {
        const CCSQuantityType& item = Connected(record);
        CheckOutPointer(record, uom);
        *uom = nullptr;
        // Two steps: the unit set gives a unit name, and that name gives the unit. Null comes back
        // when there is no default, and also when the default names a unit that the type does not
        // find.
        const wchar_t* name = item.GetDefaultUOM(unitSet.Get());
        CCSUOM* found = name != nullptr ? item.FindUOM(name) : nullptr;
        if (found != nullptr) HandOutUOM(record, *found, uom);
    });
}

HRESULT CoCSQuantityType::put_UnitSetUOM(const com::Bstr& unitSet, IBXRUOM* uom)
{
    return Run(L"CoCSQuantityType::put_UnitSetUOM", [&](VXComException& record) {
        CCSQuantityType& item = Connected(record);
        if (!item.CanEdit()) RaiseUnitRefusal(record, item, kQuantityTypeDefaultsLocked);
        const CVXClassStore* store = item.GetClassStore();
        // Setting a default requires that the unit set exist, which get_UnitSetUOM does not ask.
        // Without a store no unit set can be found, so the name is refused as well.
        if (store == nullptr || store->FindItem<CCSUnitSet>(unitSet.Get()) == nullptr) {
            ThrowVXComException(record, E_FAIL, kInvalidUnitSetName, TextRef(unitSet.Get()).view());
        }
        // Null is refused, so this method cannot be used to clear a default.
        if (uom == nullptr) ThrowVXComException(record, E_FAIL, kNoUOMProvided);
        const com::Bstr name = NameOfUOM(record, *uom);
        // The client's object is not used beyond its name. The lookup makes sure that this type
        // knows the unit before the name is stored.
        const CCSUOM* found = item.FindUOM(name.Get());
        if (found == nullptr) ThrowVXComException(record, E_FAIL, kInvalidUOM, TextRef(name.Get()).view());
        // The unit is passed by name, which get_UnitSetUOM resolves again at each read.
        CheckUnitEditTaken(record, item.SetUnitSetUOM(unitSet.Get(), name.Get()), item, kQuantityTypeDefaultsLocked);
    });
}

// The checks come in a fixed order that clients see: editability, the name,
// a unit the type finds already (for a derived type, in its base), and only
// then whether the type may hold units of its own.
HRESULT CoCSQuantityType::AddNewUOM(const com::Bstr& name, IBXRUOM** uom)
{
    return Run(L"CoCSQuantityType::AddNewUOM", [&](VXComException& record) {
        CheckOutPointer(record, uom);
        *uom = nullptr;
        // The out pointer is already null here, so each refusal below leaves the client with null.
        CCSQuantityType& item = Connected(record);
        if (!item.CanEdit()) RaiseUnitRefusal(record, item, kQuantityTypeNotExtendable);
        if (IsEmptyText(name.Get())) ThrowVXComException(record, E_FAIL, kInvalidUOMName);
        // On a derived type, a name that its base has already is reported as a duplicate; a new
        // name gets past this test and is refused by the next one.
        if (item.FindUOM(name.Get()) != nullptr) {
            ThrowVXComException(record, E_FAIL, kUOMNameExists, TextRef(name.Get()).view());
        }
        if (!item.IsBaseType()) ThrowVXComException(record, E_FAIL, kDerivedTypeTakesNoUOM);
        CCSUOM* added = item.AddUOM(name.Get());
        // The tests above have passed, yet the item may still make no unit; that is reported as a
        // type that cannot be extended.
        if (added == nullptr) RaiseUnitRefusal(record, item, kQuantityTypeNotExtendable);
        HandOutUOM(record, *added, uom);
    });
}
