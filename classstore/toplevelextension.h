#pragma once

#include "globalinclude/classstorehost.h"
#include "objectmodel/omvxclasslibrary.h"

// Completes an extension that the kind just appended, empty, to the target
// library's list of its kind: it takes the primary's Name and refers to the
// primary's own GUID (its own GUID stays all zeros), the library is marked
// changed, and with tellHost the library tree learns of the item.
template <class Item, class Definition>
Definition* CompleteTopLevelExtension(Item& item, Definition& extension, const Definition& primary,
                                      COMVXClassLibrary& target, bool tellHost)
{
    extension.Name = primary.Name;
    extension.ReferenceGUID = primary.PrimaryGUID;
    target.SetModifiedByDefinition(true);
    const auto* store = item.GetClassStore();
    IClassStoreHost* host = store != nullptr ? store->GetClassStoreHost() : nullptr;
    if (tellHost && host != nullptr) host->OnItemAdded(item.GetType(), &target, extension.Name.view(), &item);
    return &extension;
}
