#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

// The owning text of every name, description and property value of the model.
// Null and empty are different values: a default string is null, and only the
// case-insensitive equality (StringEqualNoCase) tells a null text from "".
// Every reader treats null as an empty text.
class OwnedString {
public:
    OwnedString() = default;
    // A null text gives a null string.
    OwnedString(const wchar_t* text);
    // Never null: an empty view gives an empty text.
    OwnedString(std::wstring_view text);
    OwnedString(const OwnedString& other);
    OwnedString(OwnedString&& other) noexcept;
    ~OwnedString() = default;

    OwnedString& operator=(const OwnedString& other);
    OwnedString& operator=(OwnedString&& other) noexcept;

    // Copies the text; null makes the string null. Assigning the string's own
    // text, or the text it already holds, changes nothing.
    void Assign(const wchar_t* text);

    const wchar_t* c_str() const { return text_.get(); }
    bool IsNull() const { return text_ == nullptr; }
    bool IsEmpty() const { return length_ == 0; }
    std::wstring_view view() const { return text_ ? std::wstring_view(text_.get(), length_) : std::wstring_view(); }
    std::size_t length() const { return length_; }

private:
    void CopyFrom(std::wstring_view text);

    std::unique_ptr<wchar_t[]> text_;
    std::size_t length_ = 0;
};
