#include "globalinclude/repeatedtextcache.h"

#include <functional>

OwnedString RepeatedTextCache::Get(std::wstring_view text)
{
    if (text.size() > kLongestShared) return OwnedString(text);
    OwnedString& slot = slots_[std::hash<std::wstring_view>{}(text) % kSlots];
    if (slot.IsNull() || slot.view() != text) slot = OwnedString(text);
    return slot;
}
