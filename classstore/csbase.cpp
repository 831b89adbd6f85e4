/*
 * Enters an item in its store's id table on construction and takes it out on destruction.
 */
#include "classstore/csbase.h"

#include "classstore/itemidtable.h"
#include "classstore/vxclassstore.h"

CCSBase::CCSBase(CVXClassStore* store)
{
    if (store == nullptr) return;
    ids_ = &store->itemIds_;
    ids_->Insert(itemId_, this);
}

CCSBase::~CCSBase()
{
    if (ids_ != nullptr) ids_->Erase(itemId_, this);
}
