#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// The one printf-style formatter of the system. Formats are interpreted at run
// time over typed arguments, so a mismatch can never read the wrong bytes:
//   %s %ls %S   a wide text (const wchar_t*, std::wstring, std::wstring_view or any
//               type with a wide c_str()); narrow texts are taken as UTF-8; a null
//               text prints "(null)"
//   %d %i %u %x %X %o %c   integers at their real width (an HRESULT under %X gives
//               8 digits); length letters h hh l ll L z j t are accepted and ignored
//   %g %G %e %E %f %F      through std::to_chars, '.' in every locale
//   flags - + blank # 0, width and precision as numbers or '*'
// A missing argument prints the caller's fallback text; an argument of the wrong
// kind prints "?".
namespace vx {

class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Double, Text, Char };

    template <std::signed_integral T>
    FormatArg(T v) : kind_(Kind::Signed), bits_(sizeof(T) * 8), int_(static_cast<std::int64_t>(v)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T v) : kind_(Kind::Unsigned), bits_(sizeof(T) * 8), int_(static_cast<std::int64_t>(v)) {}
    FormatArg(bool v) : kind_(Kind::Signed), bits_(32), int_(v ? 1 : 0) {}
    FormatArg(wchar_t c) : kind_(Kind::Char), bits_(32), int_(static_cast<std::int64_t>(c)) {}
    FormatArg(char c) : kind_(Kind::Char), bits_(8), int_(static_cast<unsigned char>(c)) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}
    FormatArg(float v) : kind_(Kind::Double), double_(v) {}
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}

    FormatArg(const wchar_t* text) : kind_(Kind::Text), text_(text ? std::wstring_view(text) : std::wstring_view()), null_(text == nullptr) {}
    FormatArg(wchar_t* text) : FormatArg(static_cast<const wchar_t*>(text)) {}
    FormatArg(std::wstring_view text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::wstring& text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const char* utf8);
    FormatArg(char* utf8) : FormatArg(static_cast<const char*>(utf8)) {}
    FormatArg(std::string_view utf8);
    FormatArg(const std::string& utf8) : FormatArg(std::string_view(utf8)) {}
    template <class T>
        requires requires(const T& t) { { t.c_str() } -> std::convertible_to<const wchar_t*>; } &&
                 (!std::same_as<T, std::wstring>)
    FormatArg(const T& owner) : FormatArg(static_cast<const wchar_t*>(owner.c_str())) {}

    FormatArg(const FormatArg&) = delete;
    FormatArg& operator=(const FormatArg&) = delete;

    Kind kind() const { return kind_; }
    int bits() const { return bits_; }
    std::int64_t asInt() const { return int_; }
    double asDouble() const { return double_; }
    std::wstring_view text() const { return text_; }
    bool isNull() const { return null_; }

private:
    Kind kind_;
    int bits_ = 0;
    std::int64_t int_ = 0;
    double double_ = 0.0;
    std::wstring_view text_;
    std::wstring narrow_;  // the decoded copy of a narrow text
    bool null_ = false;
};

// Appends the formatted text to out.
void AppendFormatArgs(std::wstring& out, std::wstring_view format, std::span<const FormatArg> args,
                      std::wstring_view missing = {});

template <class... Args>
void AppendFormat(std::wstring& out, std::wstring_view format, const Args&... args)
{
    const FormatArg packed[] = {FormatArg(args)..., FormatArg(0)};
    AppendFormatArgs(out, format, std::span<const FormatArg>(packed, sizeof...(Args)));
}

template <class... Args>
std::wstring Format(std::wstring_view format, const Args&... args)
{
    std::wstring out;
    AppendFormat(out, format, args...);
    return out;
}

// As Format, with a text that stands in for every argument the caller did not give.
template <class... Args>
std::wstring FormatWithFallback(std::wstring_view missing, std::wstring_view format, const Args&... args)
{
    const FormatArg packed[] = {FormatArg(args)..., FormatArg(0)};
    std::wstring out;
    AppendFormatArgs(out, format, std::span<const FormatArg>(packed, sizeof...(Args)), missing);
    return out;
}

} // namespace vx
