/*
 * Cuts a text down to one bounded line, working on views so that only the shown part is copied.
 */
#include "shell/rowtext.h"

namespace {

std::wstring_view FirstNonEmptyLine(std::wstring_view text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(L"\r\n", start);
        const std::size_t stop = end == std::wstring_view::npos ? text.size() : end;
        if (stop > start) return text.substr(start, stop - start);
        // Steps over one break character; the LF of a CR LF then ends an empty line, which is
        // skipped too.
        start = stop + 1;
    }
    return {};
}

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

} // namespace

std::wstring RowText(std::wstring_view text)
{
    const std::wstring_view line = FirstNonEmptyLine(text);
    if (line.size() <= kRowTextLimit) return std::wstring(line);
    std::size_t kept = kRowTextLimit;
    // With a high surrogate at index 255, 255 units are kept instead of 256.
    if (IsHighSurrogate(line[kept - 1])) --kept;
    std::wstring shown(line.substr(0, kept));
    shown += L"...";
    return shown;
}
