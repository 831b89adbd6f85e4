#pragma once

#include "globalinclude/stringhelpers.h"
#include "platform/format.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// A growable text buffer that keeps texts of fewer than N characters in storage
// of its own, so that the frequent short texts (error elements, log lines,
// escaped values) need no heap block. Longer texts move to the heap in steps of
// 512 characters. The text is always terminated and never cut.
template <std::size_t N>
class WStringBuffer {
    static_assert(N > 0, "the inline storage holds at least the terminator");

public:
    WStringBuffer() { inline_[0] = L'\0'; }
    WStringBuffer(const WStringBuffer& other) : WStringBuffer() { Assign(other.view()); }
    WStringBuffer(WStringBuffer&& other) noexcept : WStringBuffer() { TakeFrom(other); }
    ~WStringBuffer() = default;

    WStringBuffer& operator=(const WStringBuffer& other)
    {
        if (this != &other) Assign(other.view());
        return *this;
    }
    WStringBuffer& operator=(WStringBuffer&& other) noexcept
    {
        if (this != &other) TakeFrom(other);
        return *this;
    }

    // Makes room for a text of n characters and its terminator.
    void Reserve(std::size_t n) { GrowFor(n); }

    // Null or empty: nothing.
    void Append(const wchar_t* text)
    {
        if (text != nullptr) Append(std::wstring_view(text));
    }
    void Append(std::wstring_view text) { ReplaceFrom(length_, text); }
    // Exactly count characters, terminators included; null or 0: nothing.
    void AppendN(const wchar_t* text, std::size_t count)
    {
        if (text != nullptr) Append(std::wstring_view(text, count));
    }
    void AppendChar(wchar_t c) { Append(std::wstring_view(&c, 1)); }

    // Null empties the buffer.
    void Assign(const wchar_t* text) { Assign(text != nullptr ? std::wstring_view(text) : std::wstring_view()); }
    void Assign(std::wstring_view text) { ReplaceFrom(0, text); }

    // Without the leading and trailing tabs, line feeds, carriage returns and
    // blanks; null empties the buffer.
    void AssignTrimmed(const wchar_t* text) { AssignTrimmed(text != nullptr ? std::wstring_view(text) : std::wstring_view()); }
    void AssignTrimmed(std::wstring_view text)
    {
        std::size_t first = 0;
        while (first < text.size() && IsBlankOrReturn(text[first])) ++first;
        std::size_t last = text.size();
        while (last > first && IsBlankOrReturn(text[last - 1])) --last;
        Assign(text.substr(first, last - first));
    }

    // Tabs, line feeds and blanks only: a carriage return stays.
    void TrimLeft()
    {
        std::size_t first = 0;
        while (first < length_ && IsBlankNoReturn(data()[first])) ++first;
        Assign(view().substr(first));
    }
    void TrimRight()
    {
        std::size_t last = length_;
        while (last > 0 && IsBlankNoReturn(data()[last - 1])) --last;
        Terminate(last);
    }

    void Clear() { Terminate(0); }

    // Replaces the contents with the formatted text. The capacity grows from C to
    // ((2C + 1) rounded down to 512) + 512 until the text fits.
    template <class... Args>
    void Format(std::wstring_view format, const Args&... args)
    {
        const std::wstring text = vx::Format(format, args...);
        std::size_t capacity = capacity_;
        while (text.size() + 1 > capacity) capacity = ((2 * capacity + 1) & ~std::size_t{511}) + 512;
        if (capacity != capacity_) MoveToHeap(capacity);
        Assign(std::wstring_view(text));
    }

    const wchar_t* c_str() const { return data(); }
    std::size_t length() const { return length_; }
    std::wstring_view view() const { return std::wstring_view(data(), length_); }
    std::size_t capacity() const { return capacity_; }
    bool onHeap() const { return heap_ != nullptr; }

private:
    wchar_t* data() { return heap_ ? heap_.get() : inline_; }
    const wchar_t* data() const { return heap_ ? heap_.get() : inline_; }

    void Terminate(std::size_t length)
    {
        length_ = length;
        data()[length_] = L'\0';
    }

    // Grows when n characters and the terminator do not fit: to the multiple of
    // 512 just above n + 1. Returns the old heap block, which the caller keeps
    // until it has read any text that lay in it.
    std::unique_ptr<wchar_t[]> GrowFor(std::size_t n)
    {
        if (n + 1 <= capacity_) return nullptr;
        return MoveToHeap(((n + 1) & ~std::size_t{511}) + 512);
    }

    std::unique_ptr<wchar_t[]> MoveToHeap(std::size_t capacity)
    {
        auto block = std::make_unique_for_overwrite<wchar_t[]>(capacity);
        std::char_traits<wchar_t>::copy(block.get(), data(), length_ + 1);
        std::unique_ptr<wchar_t[]> old = std::move(heap_);
        heap_ = std::move(block);
        capacity_ = capacity;
        return old;
    }

    // Replaces everything from position at on with the text, which may lie in
    // the buffer itself.
    void ReplaceFrom(std::size_t at, std::wstring_view text)
    {
        const std::unique_ptr<wchar_t[]> old = GrowFor(at + text.size());
        std::char_traits<wchar_t>::move(data() + at, text.data(), text.size());
        Terminate(at + text.size());
    }

    void TakeFrom(WStringBuffer& other)
    {
        if (other.heap_) {
            heap_ = std::move(other.heap_);
            capacity_ = other.capacity_;
            length_ = other.length_;
        } else {
            heap_.reset();
            capacity_ = N;
            Assign(other.view());
        }
        other.capacity_ = N;
        other.Terminate(0);
    }

    std::unique_ptr<wchar_t[]> heap_;
    std::size_t length_ = 0;
    std::size_t capacity_ = N;
    wchar_t inline_[N];
};
