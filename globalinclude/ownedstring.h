#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>

// The owning text of every name, description and property value of the model.
// Null and empty are different values: a default string is null, and only the
// case-insensitive equality (StringEqualNoCase) tells a null text from "".
// Every reader treats null as an empty text.
//
// The characters of a string never change once made: assigning another text
// makes new ones. So a copy shares its source's characters (counted, freed with
// the last string holding them) instead of copying them, which keeps the copies
// the class store takes of every definition's name, and the texts a file
// repeats, from costing an allocation each.
class OwnedString {
public:
    OwnedString() = default;
    // A null text gives a null string.
    OwnedString(const wchar_t* text);
    // Never null: an empty view gives an empty text.
    OwnedString(std::wstring_view text);
    OwnedString(const OwnedString& other) noexcept;
    OwnedString(OwnedString&& other) noexcept;
    ~OwnedString() { Release(); }

    OwnedString& operator=(const OwnedString& other) noexcept;
    OwnedString& operator=(OwnedString&& other) noexcept;

    // Takes the text; null makes the string null. Assigning the string's own
    // text, or the text it already holds, changes nothing.
    void Assign(const wchar_t* text);

    const wchar_t* c_str() const { return text_; }
    bool IsNull() const { return text_ == nullptr; }
    bool IsEmpty() const { return length() == 0; }
    std::wstring_view view() const { return text_ ? std::wstring_view(text_, HeaderOf(text_).length) : std::wstring_view(); }
    std::size_t length() const { return text_ ? HeaderOf(text_).length : 0; }

private:
    // Placed right before the characters. The length lives here rather than in
    // the string, since a definition holds many strings that are mostly null or
    // shared: one pointer each keeps the model's objects small.
    struct Header {
        std::atomic<std::uint32_t> holders;
        std::uint32_t length;
    };

    // The header is ours to count on even when the characters are read only.
    static Header& HeaderOf(const wchar_t* text)
    {
        auto* bytes = reinterpret_cast<unsigned char*>(const_cast<wchar_t*>(text)) - sizeof(Header);
        return *std::launder(reinterpret_cast<Header*>(bytes));
    }
    static std::size_t BytesFor(std::size_t length);
    void CopyFrom(std::wstring_view text);
    void Release() noexcept;

    const wchar_t* text_ = nullptr;
};
