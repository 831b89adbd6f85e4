#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most characters of a text that a row of a list or tree shows.
inline constexpr std::size_t kRowTextLimit = 256;

// What a row of a list or a tree shows of a text that may run over many
// lines or millions of characters (a description, a compared value): its
// first line that is not empty, lines ending at CR or LF, cut after
// kRowTextLimit characters with "..." added. A cut never parts a surrogate
// pair. Laying out a whole description in every row costs memory and time
// out of all proportion to the one line a row has room for; the full text
// stays with its item.
std::wstring RowText(std::wstring_view text);
