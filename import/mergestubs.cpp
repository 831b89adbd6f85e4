/*
 * Empty versions of the seven merge functions, which leave the target as it was. They have the
 * same signatures as the working ones, so a program can link only one definition of each.
 */
#include "import/importmerges.h"

void MergeQuantityType(const ImportContext&, const CCSQuantityType&, CCSQuantityType&) {}
void MergeEnumeration(const ImportContext&, const CCSEnumeration&, CCSEnumeration&) {}
void MergeClass(const ImportContext&, const CCSClass&, CCSClass&) {}
void MergeAssociation(const ImportContext&, const CCSAssociation&, CCSAssociation&) {}
void MergeClassView(const ImportContext&, const CCSClassView&, CCSClassView&) {}
void MergeCompositeView(const ImportContext&, const CCSCompositeView&, CCSCompositeView&) {}
void MergeClassViewBinding(const ImportContext&, const CCSClassViewBinding&, CCSClassViewBinding&) {}
