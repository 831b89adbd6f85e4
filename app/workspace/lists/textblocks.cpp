/*
 * Copies each non-empty text into room taken from store_ and returns its place.
 */
#include "app/workspace/lists/textblocks.h"

#include <string>

TextBlocks::Place TextBlocks::Append(std::wstring_view text)
{
    if (text.empty()) return {};
    Place place;
    std::char_traits<wchar_t>::copy(store_.Allocate(text.size(), &place), text.data(), text.size());
    return place;
}
