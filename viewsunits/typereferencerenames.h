#pragma once

class CCSClass;
class CCSClassView;
class CCSCompositeView;
class CVXClassStore;

// The corrections that follow the rename of an item attribute types name (an
// enumeration, a quantity type), one per kind of holder.
struct TypeReferenceCorrections {
    void (CCSClass::*inClass)(const wchar_t* oldName, const wchar_t* newName);
    void (CCSClassView::*inClassView)(const wchar_t* oldName, const wchar_t* newName);
    void (CCSCompositeView::*inCompositeView)(const wchar_t* oldName, const wchar_t* newName);
};

// Every class, then every class view (which passes it to each of its
// attributes), then every composite view of the store runs its correction, so
// that the log lists them in that order.
void CorrectTypeReferences(CVXClassStore& store, const TypeReferenceCorrections& corrections, const wchar_t* oldName,
                           const wchar_t* newName);
