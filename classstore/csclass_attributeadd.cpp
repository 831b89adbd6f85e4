/*
 * Wraps a raising helper in RunMethod to yield an HRESULT, with out cleared first in case it
 * fails.
 */
#include "classstore/csclass.h"

#include "classstore/attributeanchor.h"

HRESULT CCSClass::AddAttributeBehindFirst(const wchar_t* name, CCSClassAttribute*& out)
{
    out = nullptr;
    VXComException record;
    return RunMethod(record, [&] { out = &AddBehindFirstOrRaise(*this, record, name); });
}
