#include "globalinclude/ownedstring.h"

#include <new>
#include <string>
#include <utility>

static_assert(sizeof(std::atomic<std::uint32_t>) % alignof(wchar_t) == 0,
              "the characters follow the count without padding");

OwnedString::OwnedString(const wchar_t* text)
{
    if (text != nullptr) CopyFrom(text);
}

OwnedString::OwnedString(std::wstring_view text)
{
    CopyFrom(text);
}

OwnedString::OwnedString(const OwnedString& other) noexcept : text_(other.text_), length_(other.length_)
{
    if (text_ != nullptr) CountOf(text_).holders.fetch_add(1, std::memory_order_relaxed);
}

OwnedString::OwnedString(OwnedString&& other) noexcept
    : text_(std::exchange(other.text_, nullptr)), length_(std::exchange(other.length_, 0))
{
}

OwnedString& OwnedString::operator=(const OwnedString& other) noexcept
{
    if (text_ != other.text_) {
        OwnedString copy(other);
        *this = std::move(copy);
    }
    return *this;
}

OwnedString& OwnedString::operator=(OwnedString&& other) noexcept
{
    if (this != &other) {
        Release();
        text_ = std::exchange(other.text_, nullptr);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

void OwnedString::Assign(const wchar_t* text)
{
    if (text == text_) return;
    if (text == nullptr) {
        Release();
        return;
    }
    const std::wstring_view source(text);
    if (!IsNull() && source == view()) return;
    CopyFrom(source);
}

OwnedString::Count& OwnedString::CountOf(const wchar_t* text)
{
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<wchar_t*>(text)) - sizeof(Count);
    return *std::launder(reinterpret_cast<Count*>(bytes));
}

void OwnedString::CopyFrom(std::wstring_view text)
{
    // The new characters are complete before the old ones go, so a text taken
    // from inside the old ones stays readable while it is copied.
    auto* bytes = static_cast<unsigned char*>(::operator new(sizeof(Count) + (text.size() + 1) * sizeof(wchar_t)));
    new (bytes) Count{1};
    auto* characters = reinterpret_cast<wchar_t*>(bytes + sizeof(Count));
    std::char_traits<wchar_t>::copy(characters, text.data(), text.size());
    characters[text.size()] = L'\0';
    Release();
    text_ = characters;
    length_ = text.size();
}

void OwnedString::Release() noexcept
{
    if (text_ == nullptr) return;
    Count& count = CountOf(text_);
    if (count.holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        count.~Count();
        ::operator delete(static_cast<void*>(&count));
    }
    text_ = nullptr;
    length_ = 0;
}
