#include "globalinclude/writtenitemtrail.h"

#include "globalinclude/xmlescape.h"
#include "platform/utf8.h"

void WrittenItemTrail::Enter(std::wstring_view element) { open_.push_back({std::wstring(element), {}, false}); }

void WrittenItemTrail::Leave()
{
    if (!open_.empty()) open_.pop_back();
}

void WrittenItemTrail::Name(std::wstring_view name)
{
    if (open_.empty()) return;
    Entry& entry = open_.back();
    entry.name.clear();
    for (const wchar_t c : name) entry.name += IsXmlChar(c) ? c : vx::kReplacementChar;
    entry.named = true;
}

void WrittenItemTrail::NameIfUnnamed(std::wstring_view name)
{
    if (!open_.empty() && !open_.back().named) Name(name);
}

std::wstring WrittenItemTrail::ItemText(const Entry& entry) const
{
    const std::wstring_view kind = kindWord_ != nullptr ? kindWord_(entry.element) : std::wstring_view(entry.element);
    return std::wstring(kind) + L" '" + entry.name + L"'";
}

std::wstring WrittenItemTrail::Describe() const
{
    std::wstring text;
    int found = 0;
    for (auto it = open_.rbegin(); it != open_.rend() && found < 2; ++it) {
        if (!it->named) continue;
        text += (found == 0 ? L"" : L" in ") + ItemText(*it);
        ++found;
    }
    return text;
}
