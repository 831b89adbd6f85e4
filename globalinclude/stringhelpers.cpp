#include "globalinclude/stringhelpers.h"

#include "platform/filepath.h"
#include "platform/nocase.h"
#include "platform/numbers.h"

#include <algorithm>
#include <vector>

OwnedString DuplicateString(const wchar_t* text, std::size_t count)
{
    if (text == nullptr) return OwnedString();
    std::size_t length = 0;
    while ((count == 0 || length < count) && text[length] != L'\0') ++length;
    return OwnedString(std::wstring_view(text, length));
}

int CopyTextToBuffer(wchar_t* buffer, std::size_t size, std::wstring_view text)
{
    if (buffer == nullptr || size == 0) return -1;
    const std::size_t kept = std::min(text.size(), size - 1);
    std::char_traits<wchar_t>::copy(buffer, text.data(), kept);
    buffer[kept] = L'\0';
    return kept < text.size() ? -1 : static_cast<int>(kept);
}

const wchar_t* SkipBlanks(const wchar_t* text)
{
    if (text == nullptr) return nullptr;
    while (IsBlankNoReturn(*text)) ++text;
    return text;
}

bool StringEqualNoCase(const wchar_t* a, const wchar_t* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    return vx::EqualNoCase(a, b);
}

namespace {

// One step of a path with the separator that stood before it (none for the first).
struct PathStep {
    std::wstring_view separator;
    std::wstring_view name;
};

std::vector<PathStep> SplitPath(std::wstring_view path)
{
    std::vector<PathStep> steps;
    std::size_t start = 0;
    std::wstring_view separator;
    for (std::size_t pos = 0; pos <= path.size(); ++pos) {
        if (pos < path.size() && !vx::IsPathSeparator(path[pos])) continue;
        steps.push_back({separator, path.substr(start, pos - start)});
        if (pos < path.size()) separator = path.substr(pos, 1);
        start = pos + 1;
    }
    return steps;
}

// A folder name that a following ".." removes: not empty (the root), not "." or
// "..", and not a drive such as "C:" at the start.
bool IsRemovableFolder(const PathStep& step)
{
    if (step.name.empty() || step.name == L"." || step.name == L"..") return false;
    const bool isFirst = step.separator.empty();
    return !(isFirst && step.name.back() == L':');
}

} // namespace

std::wstring CollapsePath(const std::wstring& path)
{
    std::vector<PathStep> kept;
    bool dropNextSeparator = false;
    for (PathStep step : SplitPath(path)) {
        if (step.name == L".." && !kept.empty() && IsRemovableFolder(kept.back())) {
            // When the first step goes, the step that follows becomes the first and
            // must not gain a separator that would make the path absolute.
            dropNextSeparator = kept.back().separator.empty();
            kept.pop_back();
            continue;
        }
        if (dropNextSeparator) step.separator = {};
        dropNextSeparator = false;
        kept.push_back(step);
    }
    std::wstring result;
    result.reserve(path.size());
    for (const PathStep& step : kept) {
        result.append(step.separator);
        result.append(step.name);
    }
    return result;
}

int DoubleToText(wchar_t* buffer, std::size_t size, double value)
{
    return CopyTextToBuffer(buffer, size, vx::DoubleToText(value));
}
