#include "classstore/csassociation.h"

#include "classstore/toplevelextension.h"

COMAssociation* CCSAssociation::CreateExtension(const COMAssociation& primary, COMVXClassLibrary& target)
{
    return CompleteTopLevelExtension(*this, target.AddAssociation(), primary, target, true);
}
