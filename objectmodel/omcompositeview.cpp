/*
 * Passes read-only and modified state from a composite view attribute to its Owner and on to the
 * Library. Without an owner, an attribute reads as writable and a change to it marks nothing.
 */
#include "objectmodel/omcompositeview.h"

#include "objectmodel/omvxclasslibrary.h"

bool COMCompositeViewAttribute::IsReadOnly() const { return Owner != nullptr && Owner->IsReadOnly(); }

void COMCompositeViewAttribute::SetModified(bool flag)
{
    if (Owner != nullptr) Owner->SetModified(flag);
}

bool COMCompositeView::IsReadOnly() const { return IsLibraryReadOnly(Library); }

void COMCompositeView::SetModified(bool flag) { SetLibraryModifiedByDefinition(Library, flag); }

COMCompositeViewAttribute& COMCompositeView::AddAttribute()
{
    return *Attributes.emplace_back(std::make_unique<COMCompositeViewAttribute>(this));
}
