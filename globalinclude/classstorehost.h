#pragma once

#include <cstdint>
#include <string_view>

class CCSBase;
class COMVXClassLibrary;
struct ItemHandle;

// What a class store tells the document that owns it. The document installs one
// on its working store only; comparison and temporary stores have none, so
// their changes never mark the document modified nor show up in the library tree.
class IClassStoreHost {
public:
    // A library of the store was marked modified (true) or saved (false).
    virtual void OnModifiedChanged(bool modified) = 0;
    // An item was added to a library: the library tree selects the library's node
    // and adds the item in the folder of its kind (a CSItemType code).
    virtual void OnItemAdded(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name, CCSBase* item) = 0;
    // An item, attribute or library leaves the store: deleted, retired by a
    // combine, or gone with an include that was taken out. Told while the
    // object is still alive, before anything can free it; from then on the
    // handle resolves to nothing. Receivers drop what they keep of it and do
    // not edit the store during the notice.
    virtual void OnItemRemoved(std::int32_t kind, const ItemHandle& item) = 0;
    // The store is closing: every handle of it is about to stop resolving.
    virtual void OnStoreClosing() = 0;
    // An operation added or removed many items at once: every tab of the
    // workspace pane is to be built again.
    virtual void OnWorkspaceRefresh() = 0;

protected:
    ~IClassStoreHost() = default;
};
