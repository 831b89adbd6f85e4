/*
 * Passes the new name of an enumeration or quantity type to each own attribute, which corrects its
 * own reference.
 */
#include "classstore/csclass.h"

void CCSClass::CorrectEnumerationName(const wchar_t* oldName, const wchar_t* newName)
{
    for (const auto& attribute : ownAttributes_) attribute->CorrectEnumerationName(oldName, newName);
}

void CCSClass::CorrectQuantityTypeName(const wchar_t* oldName, const wchar_t* newName)
{
    for (const auto& attribute : ownAttributes_) attribute->CorrectQuantityTypeName(oldName, newName);
}
