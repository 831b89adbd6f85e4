/*
 * Joins the descriptions of the first and the last error element of a chain, in which the newest
 * error stands first and older ones follow on lines of their own.
 */
#include "app/frame/errorboxtext.h"

#include "globalinclude/errortext.h"

namespace {

constexpr std::wstring_view kLaterErrorElement = L"\r\n<VXError";

std::wstring ElementDescription(std::wstring_view element)
{
    return std::wstring(GetVXErrorDescription(vx::com::Bstr(element)).View());
}

} // namespace

std::wstring ErrorBoxText(std::wstring_view description)
{
    std::wstring text = ElementDescription(description);
    if (!IsVXErrorText(description)) return text;
    const std::size_t oldestAt = description.rfind(kLaterErrorElement);
    if (oldestAt == std::wstring_view::npos) return text;
    // The 2 skips the "\r\n", so that the element starts at its "<VXError". An oldest error that
    // says the same as the newest is not repeated.
    const std::wstring oldest = ElementDescription(description.substr(oldestAt + 2));
    if (!oldest.empty() && oldest != text) text += L"\n" + oldest;
    return text;
}
