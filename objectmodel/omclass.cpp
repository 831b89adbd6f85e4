/*
 * Classes leave their read-only and modified state to their Library; AddAttribute makes attributes
 * constructed with a pointer back to the class.
 */
#include "objectmodel/omclass.h"

#include "objectmodel/omvxclasslibrary.h"

bool COMClass::IsReadOnly() const { return IsLibraryReadOnly(Library); }

void COMClass::SetModified(bool flag) { SetLibraryModifiedByDefinition(Library, flag); }

COMAttribute& COMClass::AddAttribute() { return *Attributes.emplace_back(std::make_unique<COMAttribute>(this)); }
