/*
 * Moves the first definition held in the source library; a class without one there is left alone.
 */
#include "classstore/csclass.h"

#include "classstore/definitionlibrary.h"
#include "classstore/movedefinition.h"

void CCSClass::MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target)
{
    if (COMClass* definition = FirstDefinitionIn(GetDefinitions(), &source)) MoveDefinition(*definition, source, target);
}
