#pragma once

#include "globalinclude/ownedstringarray.h"
#include "globalinclude/vxcomexception.h"
#include "platform/hresult.h"
#include "platform/safearray.h"

// Discipline names as automation exchanges them: a one-dimensional array of
// VARIANT holding texts.

// Lower bound 1, one VT_BSTR element per name in the list's order.
[[nodiscard]] HRESULT CreateDisciplineVector(const OwnedStringArray& names, vx::com::SafeArrayPtr& out);

// Reads a vector of any lower bound into out, sorted without regard to case and
// without a name that is already there in another case; a null array is no
// names and a null text is skipped. Raises through the record: E_INVALIDARG
// "Safe array is not a 1-Dimensional vector" for another shape, a failed
// element read with its HRESULT, DISP_E_TYPEMISMATCH for an element without
// text. out is changed only on success.
void ReadDisciplineVector(VXComException& record, vx::com::SafeArray* vector, OwnedStringArray& out);

// The item's disciplines as a new vector in out; a failure raises through the
// record.
template <class Item>
void AnswerDisciplines(VXComException& record, const Item& item, vx::com::SafeArrayPtr& out)
{
    OwnedStringArray names;
    item.GetDisciplines(names);
    record.SetResult(CreateDisciplineVector(names, out));
    if (Failed(record.hr)) Rethrow(record);
}
