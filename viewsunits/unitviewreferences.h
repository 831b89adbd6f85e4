#pragma once

class CUsageInfo;
class CVXClassStore;

// What class view and composite view attributes do when an enumeration or a
// quantity type they name is renamed, and the usages they give of them. Each
// view attribute definition of the store is looked at directly, so that the
// renames and usage queries of the unit items reach the views as well.
//
// EnumName lives on the primary attribute definitions only; a QuantityType may
// also be set by an extension, which is where the effective name then comes
// from, so every definition naming the old name follows. Definitions in class
// stores never change: a warning names the class store instead.
void CorrectViewEnumerationNames(CVXClassStore& store, const wchar_t* oldName, const wchar_t* newName);
void CorrectViewQuantityTypeNames(CVXClassStore& store, const wchar_t* oldName, const wchar_t* newName);

// One usage per attribute whose primary names the enumeration: class views
// first, then composite views (of a class the store holds), as the
// enumeration's usage query lists them.
void FindClassViewEnumerationUsages(const CVXClassStore& store, const wchar_t* name, CUsageInfo& usages);
void FindCompositeViewEnumerationUsages(const CVXClassStore& store, const wchar_t* name, CUsageInfo& usages);
// One usage per attribute any of whose definitions names the quantity type.
void FindClassViewQuantityTypeUsages(const CVXClassStore& store, const wchar_t* name, CUsageInfo& usages);
void FindCompositeViewQuantityTypeUsages(const CVXClassStore& store, const wchar_t* name, CUsageInfo& usages);
