/*
 * Prints an error as a headline, followed by its indented chain when the description is a VX error
 * text. The output is put together first and written in one call.
 */
#include "globalinclude/stderrerrordisplay.h"

#include "globalinclude/errortext.h"
#include "globalinclude/utf8output.h"

#include <string>

namespace {

// The elements of a chain, each on its own line behind two blanks.
std::wstring IndentedChain(std::wstring_view chain)
{
    std::wstring out;
    std::size_t start = 0;
    while (start < chain.size()) {
        std::size_t end = chain.find(L"\r\n", start);
        if (end == std::wstring_view::npos) end = chain.size();
        out += L"  ";
        out += chain.substr(start, end - start);
        out += L'\n';
        // Steps over the two characters of "\r\n". After the last element, which needs no line
        // break, start passes the size and the loop ends.
        start = end + 2;
    }
    return out;
}

} // namespace

void StderrErrorDisplay::Show(std::wstring_view description, WindowHandle /*owner*/)
{
    if (description.empty()) return;
    const vx::com::Bstr headline = GetVXErrorDescription(vx::com::Bstr(description));
    std::wstring text(headline.View());
    text += L'\n';
    if (IsVXErrorText(description)) text += IndentedChain(description);
    vx::WriteUtf8(stream_, text);
}
