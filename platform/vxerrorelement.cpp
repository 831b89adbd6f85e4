/*
 * Builds the error text by appending attributes to one string; both entry points end in the same
 * builder, the second after looking up the system's text.
 */
#include "platform/vxerrorelement.h"

#include "platform/hresultname.h"
#include "platform/systemmessage.h"

namespace vx::com {
namespace {

void AppendAttribute(std::wstring& element, std::wstring_view name, std::wstring_view value)
{
    element += name;
    element += L"=\"";
    for (wchar_t c : value) element += (c == L'"') ? L'\'' : c;
    // The trailing space parts this attribute from the next one or from the closing slash.
    element += L"\" ";
}

} // namespace

std::wstring VXErrorElement(std::wstring_view description, HRESULT hr)
{
    std::wstring element = L"<VXError ";
    if (!description.empty()) AppendAttribute(element, L"Desc", description);
    AppendAttribute(element, L"HR", HResultName(hr));
    element += L"/>";
    return element;
}

std::wstring SystemErrorElement(HRESULT hr)
{
    return VXErrorElement(FormatSystemMessage(hr), hr);
}

} // namespace vx::com
