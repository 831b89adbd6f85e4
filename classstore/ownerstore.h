#pragma once

class CVXClassStore;

// The store of the item that owns a sub-item (a class, a view, a quantity
// type, an association); null for no owner.
template <class Owner>
CVXClassStore* OwnerStore(const Owner* owner)
{
    return owner != nullptr ? owner->GetClassStore() : nullptr;
}
