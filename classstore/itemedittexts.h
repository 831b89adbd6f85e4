#pragma once

#include "classstore/csitemtype.h"

// Why an edit of an item was refused. The first argument of the value texts
// names the value ("display name", "category", ...), the second the item; the
// library texts then take the library's Name and path.
inline constexpr wchar_t kValueFromLockedLibrary[] =
    L"The %ls of %ls comes from the library \"%ls\" (%ls), which cannot be edited";
inline constexpr wchar_t kEditInLockedLibrary[] =
    L"The %ls of %ls cannot be changed: the library \"%ls\" (%ls) cannot be edited";
inline constexpr wchar_t kNoLibraryTakesEdit[] = L"The %ls of %ls cannot be changed: no library can take the edit";
inline constexpr wchar_t kNoPrimaryDefinition[] = L"The %ls of %ls cannot be changed: it has no primary definition";
inline constexpr wchar_t kRoleAttributeValue[] =
    L"The %ls of the role attribute %ls cannot be set here: the association holds its role";
// The value word of one custom property, with its name.
inline constexpr wchar_t kCustomPropertyWhat[] = L"custom property \"%ls\"";
// The kind with its article (ItemKindWithArticle), then the name asked for.
inline constexpr wchar_t kItemNameTaken[] = L"%ls with the name %ls already exists";
inline constexpr wchar_t kEmptyItemName[] = L"The name of %ls cannot be empty";

// The kind as it starts a sentence: "A class", "An association", ...
const wchar_t* ItemKindWithArticle(CSItemType kind);
