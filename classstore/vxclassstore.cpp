/*
 * Creates, places, retires and finally destroys the libraries of a store. libraries_ owns them,
 * while precedence_ only points to them. A library that is retired or replaced moves to
 * retiredLibraries_ instead of being deleted, and the destructor frees everything in a fixed
 * order, items before libraries.
 */
#include "classstore/vxclassstore.h"

#include "classstore/allitemkinds.h"
#include "classstore/takeowned.h"
#include "objectmodel/omvxclasslibrary.h"

#include <algorithm>
#include <cstddef>

CVXClassStore::CVXClassStore()
{
    COMVXClassLibrary& root = AddLibrary();
    precedence_.push_back(&root);
}

CVXClassStore::~CVXClassStore()
{
    // Outside holders may keep references to the automation object beyond this point, so it is
    // disconnected before the store drops its own.
    if (automation_) {
        automation_->Disconnect();
        automation_.Reset();
    }
    // Items point to definitions that the libraries own, so they go first.
    DestroyAllItems();
    precedence_.clear();
    // reset empties the slot before the library's destructor runs, so GetRootLibrary answers null
    // from then on, not a library being destroyed.
    for (auto& library : libraries_) library.reset();
    libraries_.clear();
    customUOMLibrary_.reset();
    for (auto& library : retiredLibraries_) library.reset();
    retiredLibraries_.clear();
}

void CVXClassStore::DestroyAllItems()
{
    ForEachKind(ItemKinds{}, [this]<class T>(KindTag<T>) { MutableIndex<T>().Free(); });
    for (auto& item : retiredItems_) item.reset();
    retiredItems_.clear();
}

COMVXClassLibrary* CVXClassStore::GetRootLibrary() const
{
    return libraries_.empty() ? nullptr : libraries_.front().get();
}

COMVXClassLibrary& CVXClassStore::AddLibrary()
{
    return *libraries_.emplace_back(std::make_unique<COMVXClassLibrary>(this));
}

COMVXClassLibrary& CVXClassStore::InsertLibrary(std::size_t position)
{
    // With three libraries, position 0 becomes 1, just behind the root, and 9 becomes 3, the end.
    const std::size_t at = std::min(std::max<std::size_t>(position, 1), libraries_.size());
    return **libraries_.insert(libraries_.begin() + static_cast<std::ptrdiff_t>(at),
                               std::make_unique<COMVXClassLibrary>(this));
}

bool CVXClassStore::RetireLibrary(COMVXClassLibrary* library)
{
    // precedence_ is left as it is; an entry there still points to a live library, now on the
    // retired list.
    std::unique_ptr<COMVXClassLibrary> retired = TakeOwned(libraries_, library);
    if (retired == nullptr) return false;
    retiredLibraries_.push_back(std::move(retired));
    return true;
}

void CVXClassStore::SetCustomUOMLibrary(std::unique_ptr<COMVXClassLibrary> library)
{
    // This has to come first, as the assignment below would delete the earlier library.
    if (customUOMLibrary_) retiredLibraries_.push_back(std::move(customUOMLibrary_));
    customUOMLibrary_ = std::move(library);
}

void CVXClassStore::AddCategoryName(const wchar_t* name)
{
    if (name != nullptr) categoryNames_.Add(name);
}

CCSClass* CVXClassStore::FindClass(const wchar_t* name) const { return FindItem<CCSClass>(name); }

CCSQuantityType* CVXClassStore::FindQuantityType(const wchar_t* name) const { return FindItem<CCSQuantityType>(name); }
