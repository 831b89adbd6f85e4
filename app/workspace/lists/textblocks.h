#pragma once

#include "app/workspace/textblockstore.h"

#include <cstddef>
#include <string_view>

// The cells' texts of a list, appended one after another.
class TextBlocks {
public:
    using Place = TextBlockStore<wchar_t>::Place;

    // An empty text takes no room and has the default place.
    Place Append(std::wstring_view text);
    // The text of that length appended at the place; valid until Clear.
    std::wstring_view At(Place place, std::size_t length) const
    {
        if (length == 0) return {};
        return std::wstring_view(store_.At(place), length);
    }
    void Reserve(std::size_t chars) { store_.Reserve(chars); }
    // The characters appended since the last Clear.
    std::size_t size() const { return store_.size(); }
    // No texts and no room reserved; the blocks stay for the next texts.
    void Clear() { store_.Clear(); }
    void swap(TextBlocks& other) noexcept { store_.swap(other.store_); }

private:
    TextBlockStore<wchar_t> store_;
};
