/*
 * Turns a dispatch table into one line of text for each member, so that a test can compare a whole
 * interface with a list of literals and show a difference in readable form.
 */
#pragma once

#include "platform/dispatch.h"
#include "platform/format.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vxtest {

// Each entry of the table as "kind name dispid (parameters) help", the
// parameters as "direction:name".
inline std::vector<std::wstring> DescribeDispatchTable(const vx::com::DispatchTable& table)
{
    std::vector<std::wstring> lines;
    for (const vx::com::DispatchMember& member : table.members) {
        // Both arrays are indexed by the enum's number, so their order must follow the
        // enumerators.
        static constexpr const wchar_t* kKinds[] = {L"method", L"get", L"put"};
        static constexpr const wchar_t* kDirections[] = {L"in", L"out", L"retval"};
        std::wstring line = vx::Format(L"%ls %ls 0x%08x (", kKinds[static_cast<int>(member.kind)], member.name,
                                       static_cast<std::uint32_t>(member.dispid));
        for (const vx::com::DispatchParam& param : member.Params()) {
            // An unnamed parameter comes out as "in: ", with the space that ends each one.
            line += std::wstring(kDirections[static_cast<int>(param.direction)]) + L":" +
                    std::wstring(param.name) + L" ";
        }
        lines.push_back(line + L") " + std::wstring(member.helpString));
    }
    return lines;
}

} // namespace vxtest
