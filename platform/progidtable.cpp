/*
 * Resolves a ProgID by scanning the table in order, so the first of several matching entries wins,
 * and leaves creation to that entry's creator.
 */
#include "platform/progidtable.h"

#include "platform/nocase.h"

namespace vx::com {

const RegisteredClass* ProgIdTable::Find(std::wstring_view progId) const
{
    for (const RegisteredClass& registered : classes_) {
        if (EqualNoCase(registered.progId, progId) || EqualNoCase(registered.versionedProgId, progId)) {
            return &registered;
        }
    }
    return nullptr;
}

HRESULT ProgIdTable::CreateInstance(std::wstring_view progId, IUnknownBase* outer, const Guid& iid, void** out) const
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    // out is already null here, so an unknown ProgID leaves null there.
    const RegisteredClass* registered = Find(progId);
    if (registered == nullptr) return REGDB_E_CLASSNOTREG;
    return registered->create(outer, iid, out);
}

} // namespace vx::com
