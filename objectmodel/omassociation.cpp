/*
 * Gives each new role a GUID and passes an association's read-only and modified state through to
 * its library.
 */
#include "objectmodel/omassociation.h"

#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"

COMRole::COMRole() { PrimaryGUID = NewGUID(); }

bool COMAssociation::IsReadOnly() const { return IsLibraryReadOnly(Library); }

void COMAssociation::SetModified(bool flag) { SetLibraryModifiedByDefinition(Library, flag); }
