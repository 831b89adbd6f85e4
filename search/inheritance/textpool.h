#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// The texts of the diagram's records, one after another in blocks that never
// move, each ended by a null. A record that shared the store's text instead
// counted itself in and out of the text's holders, a write into the store's
// memory for every record made and dropped, which at 10^5 records missed the
// cache each time. Emptied as a whole, when the diagram is.
class TextPool {
public:
    // A copy of the text, which holds until Clear.
    std::wstring_view Add(std::wstring_view text);
    // The characters held, their nulls included.
    std::size_t Held() const { return held_; }
    void Clear();

private:
    std::vector<std::unique_ptr<wchar_t[]>> blocks_;
    std::vector<std::size_t> blockSizes_;
    // The block being filled and how much of it is.
    std::size_t block_ = 0;
    std::size_t used_ = 0;
    std::size_t held_ = 0;
};
