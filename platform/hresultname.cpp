/*
 * Turns a result code into text by searching a short table and falling back to hexadecimal for the
 * rest, successes included.
 */
#include "platform/hresultname.h"

#include "platform/format.h"

namespace vx::com {
namespace {

struct NamedCode {
    HRESULT hr;
    const wchar_t* name;
};

constexpr NamedCode kNamedCodes[] = {
    {E_NOTIMPL, L"E_NOTIMPL"},         {E_NOINTERFACE, L"E_NOINTERFACE"},   {E_POINTER, L"E_POINTER"},
    {E_FAIL, L"E_FAIL"},               {E_UNEXPECTED, L"E_UNEXPECTED"},     {E_ACCESSDENIED, L"E_ACCESSDENIED"},
    {E_OUTOFMEMORY, L"E_OUTOFMEMORY"}, {E_INVALIDARG, L"E_INVALIDARG"},
};

} // namespace

std::wstring HResultName(HRESULT hr)
{
    for (const NamedCode& code : kNamedCodes) {
        if (code.hr == hr) return code.name;
    }
    // S_OK gives "0x0", and E_ABORT, which the table does not hold, gives "0x80004004".
    return vx::Format(L"0x%x", hr);
}

} // namespace vx::com
