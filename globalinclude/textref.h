#pragma once

#include "globalinclude/ownedstring.h"

#include <string>
#include <string_view>

// A text argument that takes every text type of the model. Names often come as
// pointers that are null for an item without a name, and a check reports exactly
// such items: a null pointer or a null OwnedString is an empty text here.
class TextRef {
public:
    TextRef(const wchar_t* text) : view_(text != nullptr ? std::wstring_view(text) : std::wstring_view()) {}
    TextRef(std::wstring_view text) : view_(text) {}
    TextRef(const std::wstring& text) : view_(text) {}
    TextRef(const OwnedString& text) : view_(text.view()) {}

    std::wstring_view view() const { return view_; }

private:
    std::wstring_view view_;
};
