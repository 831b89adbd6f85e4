/*
 * Passes read-only and modified state upwards, from a class view attribute to its Owner and from
 * there to the Library. An attribute without an owner reads as writable, and its SetModified does
 * nothing.
 */
#include "objectmodel/omclassview.h"

#include "objectmodel/omvxclasslibrary.h"

bool COMClassViewAttribute::IsReadOnly() const { return Owner != nullptr && Owner->IsReadOnly(); }

void COMClassViewAttribute::SetModified(bool flag)
{
    if (Owner != nullptr) Owner->SetModified(flag);
}

bool COMClassView::IsReadOnly() const { return IsLibraryReadOnly(Library); }

void COMClassView::SetModified(bool flag) { SetLibraryModifiedByDefinition(Library, flag); }

COMClassViewAttribute& COMClassView::AddAttribute()
{
    return *Attributes.emplace_back(std::make_unique<COMClassViewAttribute>(this));
}
