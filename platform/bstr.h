#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vx::com {

// An owned COM text. As with a BSTR, a null text and an empty text are
// different values: a property that was never set reads as null, one set to
// "" reads as empty, and peers see the difference.
class Bstr {
public:
    Bstr() = default;
    Bstr(std::nullptr_t) {}
    // A null pointer gives a null text.
    Bstr(const wchar_t* text);
    Bstr(std::wstring text) : text_(std::move(text)) {}
    Bstr(std::wstring_view text) : text_(std::wstring(text)) {}

    bool IsNull() const { return !text_.has_value(); }
    // Null or without characters, as a BSTR's length test sees it.
    bool IsEmpty() const { return !text_ || text_->empty(); }
    std::size_t Length() const { return text_ ? text_->size() : 0; }

    // The raw pointer: null for a null text.
    const wchar_t* Get() const { return text_ ? text_->c_str() : nullptr; }
    // Never null, so that it is safe wherever a C string is expected.
    const wchar_t* c_str() const { return text_ ? text_->c_str() : L""; }
    std::wstring_view View() const { return text_ ? std::wstring_view(*text_) : std::wstring_view(); }

    void Clear() { text_.reset(); }

    // Null equals only null; an empty text equals only an empty text.
    friend bool operator==(const Bstr& a, const Bstr& b) { return a.text_ == b.text_; }

private:
    std::optional<std::wstring> text_;
};

} // namespace vx::com
