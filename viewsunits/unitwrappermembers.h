#pragma once

#include "classstore/custompropertyedits.h"
#include "classstore/editresult.h"
#include "globalinclude/custompropertymatrix.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/stringpairmap.h"
#include "globalinclude/textref.h"
#include "globalinclude/vxcomexception.h"
#include "platform/bstr.h"
#include "platform/hresult.h"
#include "platform/safearray.h"
#include "viewsunits/wrappercustomproperties.h"

// The members that the automation wrappers of quantity types, units of
// measure and unit sets share, each raising through the member's record.
// refusal is the wrapper's text for the member, formatted with the item's name.

inline constexpr wchar_t kUnitClassNotEditable[] = L"Class %ls is not in an editable library";

template <class Item>
[[noreturn]] void RaiseUnitRefusal(VXComException& record, const Item& item, const wchar_t* refusal)
{
    ThrowVXComException(record, E_FAIL, refusal, TextRef(item.GetName()).view());
}

// A refused edit raises the refusal; a written or unchanged one passes.
template <class Item>
void CheckUnitEditTaken(VXComException& record, EditResult result, const Item& item, const wchar_t* refusal)
{
    if (result == EditResult::Refused) RaiseUnitRefusal(record, item, refusal);
}

// Renames the item after the wrapper's tests: every definition may be edited
// and no other item of the kind has the name (A-Z folded). The item's own
// refusal (an empty name) comes back with the reason it left on the thread.
template <class Item>
void RenameUnitItem(VXComException& record, Item& item, const vx::com::Bstr& name, const wchar_t* refusal,
                    const Item* namesake, const wchar_t* duplicate)
{
    if (!item.AreAllDefinitionsWritable()) RaiseUnitRefusal(record, item, refusal);
    if (namesake != nullptr && namesake != &item) {
        ThrowVXComException(record, E_FAIL, duplicate, TextRef(name.Get()).view());
    }
    if (item.SetName(name.Get()) != EditResult::Refused) return;
    record.SetResult(IsEmptyText(name.Get()) ? E_INVALIDARG : E_FAIL);
    Rethrow(record);
}

// Trimmed and compared with regard to case by the item's setter, which writes
// nothing for an unchanged text.
template <class Item>
void PutUnitDescription(VXComException& record, Item& item, const vx::com::Bstr& text, const wchar_t* refusal)
{
    if (!item.CanEdit()) RaiseUnitRefusal(record, item, refusal);
    CheckUnitEditTaken(record, item.SetDescription(text.Get()), item, refusal);
}

template <class Item>
void PutUnitCustomProperty(VXComException& record, Item& item, const vx::com::Bstr& key,
                           const vx::com::Bstr& value, const wchar_t* refusal)
{
    if (!item.CanEdit()) RaiseUnitRefusal(record, item, refusal);
    CheckUnitEditTaken(record, SetOneCustomProperty(item, key, value), item, refusal);
}

// The matrix replaces the whole set; an unchanged set writes nothing and a set
// that no definition can take raises the wrapper's custom property refusal.
template <class Item>
void PutUnitCustomProperties(VXComException& record, Item& item, vx::com::SafeArray* matrix, const wchar_t* refusal)
{
    CheckUnitEditTaken(record, ReplaceCustomProperties(record, item, matrix), item, refusal);
}
