/*
 * Passes the read-only query and the modified flag on to the owner class.
 */
#include "objectmodel/omattribute.h"

#include "objectmodel/omclass.h"

bool COMAttribute::IsReadOnly() const { return Owner != nullptr && Owner->IsReadOnly(); }

void COMAttribute::SetModified(bool flag)
{
    if (Owner != nullptr) Owner->SetModified(flag);
}
