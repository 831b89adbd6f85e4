/*
 * Copies a text's units into the tree's block store; an empty text takes no units and comes back
 * as an empty view.
 */
#include "app/workspace/librarytree/treenodetexts.h"

#include <string>

std::u16string_view TreeNodeTexts::Copy(std::u16string_view text)
{
    if (text.empty()) return {};
    char16_t* units = Allocate(text.size());
    std::char_traits<char16_t>::copy(units, text.data(), text.size());
    return {units, text.size()};
}
