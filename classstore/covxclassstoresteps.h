#pragma once

#include "classstore/vxclassstore.h"
#include "globalinclude/vxcomexception.h"
#include "platform/hresult.h"
#include "platform/variant.h"

class COMVXClassLibrary;

// The steps that the members of the class store's automation object share.
// Each raises its failure through the record. The creation steps come in the
// order a Create takes them, all of them before the item is made.

// The texts of one kind's creation.
struct CreateTexts {
    // E_INVALIDARG for a null or empty name.
    const wchar_t* emptyName;
    // E_FAIL for a name the kind's index holds, with the new name.
    const wchar_t* duplicate;
    // Whether a library text of length 0 is refused like a null one, rather
    // than looked up as a library's Name.
    bool emptyLibraryRefused;
};

// Raises the kind's empty-name error for a null or empty name.
void CheckNewName(VXComException& record, const wchar_t* name, const CreateTexts& texts);

// Raises the kind's duplicate error when its index holds the name without
// regard to case.
template <class Item>
void CheckNameFree(VXComException& record, const CVXClassStore& store, const wchar_t* name, const CreateTexts& texts)
{
    if (store.FindItem<Item>(name) != nullptr) ThrowVXComException(record, E_FAIL, texts.duplicate, name);
}

// The library to create in: the root library when vLibrary is not given, else
// the first owned library whose Name equals its text without regard to case.
// Raises the conversion's failure for a value that is not a text, E_INVALIDARG
// "Empty library name given" for a text refused as empty, E_FAIL "Could not
// find library %ls" when no library has the name and E_FAIL "Library %ls
// cannot be edited" for one that no new item may be made in.
COMVXClassLibrary& TargetLibrary(VXComException& record, const CVXClassStore& store, const vx::com::Variant& vLibrary,
                                 const CreateTexts& texts);

// Raises the refusal that a New operation left on the thread.
[[noreturn]] void RaiseNotMade(VXComException& record);

// The item a New operation made; its refusal raised when it made none.
template <class Item>
Item& Made(VXComException& record, Item* item)
{
    if (item == nullptr) RaiseNotMade(record);
    return *item;
}

// The item's interface into out, through the item's own hand-out; its failure
// passed on unchanged.
template <class Item, class IDual>
void HandOut(VXComException& record, Item& item, IDual** out)
{
    record.SetResult(item.GetInterface(out));
    if (Failed(record.hr)) Rethrow(record);
}
