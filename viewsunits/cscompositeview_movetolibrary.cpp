/*
 * Moves the view's definition in the source library to the target; only the first one found is
 * moved, and without one nothing happens.
 */
#include "viewsunits/cscompositeview.h"

#include "classstore/definitionlibrary.h"
#include "classstore/movedefinition.h"

void CCSCompositeView::MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target)
{
    if (COMCompositeView* definition = FirstDefinitionIn(GetDefinitions(), &source)) MoveDefinition(*definition, source, target);
}
