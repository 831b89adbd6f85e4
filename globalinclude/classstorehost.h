#pragma once

#include <cstdint>
#include <string_view>

class CCSBase;
class COMVXClassLibrary;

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
    // An operation added or removed many items at once: every tab of the
    // workspace pane is to be built again.
    virtual void OnWorkspaceRefresh() = 0;

protected:
    ~IClassStoreHost() = default;
};
