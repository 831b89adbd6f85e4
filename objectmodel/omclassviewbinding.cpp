/*
 * Leaves the read-only and modified state of a binding to its Library.
 */
#include "objectmodel/omclassviewbinding.h"

#include "objectmodel/omvxclasslibrary.h"

bool COMClassViewBinding::IsReadOnly() const { return IsLibraryReadOnly(Library); }

void COMClassViewBinding::SetModified(bool flag) { SetLibraryModifiedByDefinition(Library, flag); }
