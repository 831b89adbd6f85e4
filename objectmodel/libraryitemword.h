#pragma once

#include <string_view>

// The word for the kind of item that an element of a library or class store
// file holds, as the editor names the kinds; the element's own name for an
// element that holds no item of its own.
std::wstring_view LibraryItemWord(std::wstring_view element);
