#pragma once

#include "shell/itemref.h"

#include <cstdint>
#include <string_view>

class CVXClassStore;
struct CLocationObject;

// What the main window does for the panes, lists and views around it. They
// reach the window only through this, so each can be tested against a fake.
// Kinds are the item type codes; each service says which kinds it takes and
// does nothing for the others.
class IMainFrameServices {
public:
    // The store of the open library document; null when none is open.
    virtual CVXClassStore* GetActiveStore() = 0;

    // The item's property dialog, or its form view (callers then locate the
    // part they mean with LocateItem).
    virtual void ShowItemProperties(std::int32_t kind, ItemPtr item) = 0;
    virtual void ShowPropertiesDialog(std::int32_t kind, ItemPtr item) = 0;

    // Checks the item (kind 0: the library) into the Report list and shows it.
    virtual void CheckConstruct(std::int32_t kind, ItemPtr item) = 0;
    // Checks the whole store before a compile; false when it found errors.
    virtual bool CheckBeforeCompile() = 0;
    virtual void OnCheckLibrary() = 0;

    // Lists where the item is used in the Usage list and shows it.
    virtual void ShowUsage(std::int32_t kind, ItemPtr item) = 0;
    // True when the whole item went.
    virtual bool DeleteItem(std::int32_t kind, ItemPtr item) = 0;
    virtual void DuplicateItem(std::int32_t kind, ItemPtr item) = 0;

    // Tells every open view to show this item, or this place in an item.
    virtual void LocateItem(std::int32_t kind, ItemPtr item) = 0;
    virtual void LocateItem(std::int32_t kind, const CLocationObject& location) = 0;
    // An item was edited: the workspace pane and every open view refresh it.
    virtual void OnItemChanged(std::int32_t kind, ItemPtr item) = 0;

    // Pane 0 or 123 of the status bar; other ids change nothing.
    virtual void SetStatusText(std::int32_t paneId, std::wstring_view text) = 0;
    virtual void ShowOutputPane() = 0;
    virtual void ShowStatusBar(bool show) = 0;

protected:
    ~IMainFrameServices() = default;
};
