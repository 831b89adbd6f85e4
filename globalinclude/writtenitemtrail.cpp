/*
 * Keeps the open elements as a stack that Enter and Leave move and the naming calls label at its
 * top, then words its innermost labels for a message. Each Enter needs its Leave, or later names
 * land on the wrong element.
 */
#include "globalinclude/writtenitemtrail.h"

#include "globalinclude/xmlescape.h"
#include "platform/utf8.h"

void WrittenItemTrail::Enter(std::wstring_view element)
{
    // Grows only at a new greatest depth; otherwise an ended element's entry is reused, so its old
    // name and flag must be reset.
    if (depth_ == entries_.size()) entries_.emplace_back();
    Entry& entry = entries_[depth_++];
    entry.element.assign(element);
    entry.name.clear();
    entry.named = false;
}

void WrittenItemTrail::Leave()
{
    // A surplus Leave is ignored, which keeps the unsigned depth from wrapping.
    if (depth_ != 0) --depth_;
}

void WrittenItemTrail::Name(std::wstring_view name)
{
    if (depth_ == 0) return;
    Entry& entry = entries_[depth_ - 1];
    entry.name.assign(name);
    for (wchar_t& c : entry.name) {
        if (!IsXmlChar(c)) c = vx::kReplacementChar;
    }
    // An empty name counts as well: NameIfUnnamed then leaves it alone.
    entry.named = true;
}

void WrittenItemTrail::NameIfUnnamed(std::wstring_view name)
{
    if (depth_ != 0 && !entries_[depth_ - 1].named) Name(name);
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
    // Unnamed levels are skipped without being counted.
    for (std::size_t at = depth_; at != 0 && found < 2; --at) {
        const Entry& entry = entries_[at - 1];
        if (!entry.named) continue;
        text += (found == 0 ? L"" : L" in ") + ItemText(entry);
        ++found;
    }
    return text;
}
