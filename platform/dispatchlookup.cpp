/*
 * Scans a dispatch table for an entry matching both name and kind.
 */
#include "platform/dispatchlookup.h"

#include "platform/nocase.h"

namespace vx::com {

HRESULT FindDispatchMember(const DispatchTable& table, std::wstring_view name, MemberKind kind,
                           const DispatchMember*& out)
{
    out = nullptr;
    bool named = false;
    for (const DispatchMember& member : table.members) {
        if (!EqualNoCase(member.name, name)) continue;
        if (member.kind == kind) {
            out = &member;
            return S_OK;
        }
        // The scan goes on, because a later entry may carry the same name with the wanted kind.
        named = true;
    }
    return named ? DISP_E_MEMBERNOTFOUND : DISP_E_UNKNOWNNAME;
}

} // namespace vx::com
