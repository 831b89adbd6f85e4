#include "globalinclude/ownedstring.h"

#include <string>
#include <utility>

OwnedString::OwnedString(const wchar_t* text)
{
    if (text != nullptr) CopyFrom(text);
}

OwnedString::OwnedString(std::wstring_view text)
{
    CopyFrom(text);
}

OwnedString::OwnedString(const OwnedString& other)
{
    if (!other.IsNull()) CopyFrom(other.view());
}

OwnedString::OwnedString(OwnedString&& other) noexcept
    : text_(std::move(other.text_)), length_(std::exchange(other.length_, 0))
{
}

OwnedString& OwnedString::operator=(const OwnedString& other)
{
    if (this != &other) Assign(other.c_str());
    return *this;
}

OwnedString& OwnedString::operator=(OwnedString&& other) noexcept
{
    if (this != &other) {
        text_ = std::move(other.text_);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

void OwnedString::Assign(const wchar_t* text)
{
    if (text == text_.get()) return;
    if (text == nullptr) {
        text_.reset();
        length_ = 0;
        return;
    }
    const std::wstring_view source(text);
    if (!IsNull() && source == view()) return;
    CopyFrom(source);
}

void OwnedString::CopyFrom(std::wstring_view text)
{
    // The new copy is complete before the old one goes, so a text taken from
    // inside the old copy stays readable while it is copied.
    auto copy = std::make_unique<wchar_t[]>(text.size() + 1);
    std::char_traits<wchar_t>::copy(copy.get(), text.data(), text.size());
    copy[text.size()] = L'\0';
    text_ = std::move(copy);
    length_ = text.size();
}
