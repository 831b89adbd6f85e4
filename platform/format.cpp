#include "platform/format.h"

#include "platform/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>

namespace vx {

FormatArg::FormatArg(const char* utf8) : kind_(Kind::Text), null_(utf8 == nullptr)
{
    if (utf8 != nullptr) {
        narrow_ = Utf8ToWide(utf8);
        text_ = narrow_;
    }
}

FormatArg::FormatArg(std::string_view utf8) : kind_(Kind::Text), narrow_(Utf8ToWide(utf8))
{
    text_ = narrow_;
}

namespace {

struct Spec {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alt = false;
    bool zero = false;
    int width = 0;
    int precision = -1;
    wchar_t conversion = 0;
};

class ArgCursor {
public:
    ArgCursor(std::span<const FormatArg> args) : args_(args) {}
    const FormatArg* Next() { return next_ < args_.size() ? &args_[next_++] : nullptr; }

private:
    std::span<const FormatArg> args_;
    std::size_t next_ = 0;
};

void Pad(std::wstring& out, std::size_t count, wchar_t ch) { out.append(count, ch); }

// Places body (with its sign or prefix) into a field of the spec's width.
void EmitField(std::wstring& out, const Spec& spec, std::wstring_view prefix, std::wstring_view body, bool zeroPadAllowed)
{
    const std::size_t length = prefix.size() + body.size();
    const std::size_t width = spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
    const std::size_t fill = width > length ? width - length : 0;
    if (spec.left) {
        out.append(prefix);
        out.append(body);
        Pad(out, fill, L' ');
    } else if (spec.zero && zeroPadAllowed) {
        out.append(prefix);
        Pad(out, fill, L'0');
        out.append(body);
    } else {
        Pad(out, fill, L' ');
        out.append(prefix);
        out.append(body);
    }
}

std::wstring Widen(const char* begin, const char* end)
{
    return std::wstring(begin, end);
}

void EmitInteger(std::wstring& out, const Spec& spec, const FormatArg& arg)
{
    const wchar_t conv = spec.conversion;
    const bool isSignedConv = conv == L'd' || conv == L'i';
    const std::int64_t raw = arg.asInt();
    // Reinterpret at the argument's own width, as a C vararg of that type would.
    const std::uint64_t mask = arg.bits() >= 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << arg.bits()) - 1);
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (isSignedConv && arg.kind() == FormatArg::Kind::Signed && raw < 0) {
        negative = true;
        magnitude = static_cast<std::uint64_t>(-(raw + 1)) + 1;
    } else {
        magnitude = static_cast<std::uint64_t>(raw) & mask;
    }
    const int base = (conv == L'x' || conv == L'X') ? 16 : (conv == L'o' ? 8 : 10);
    char digits[72];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude, base);
    (void)ec;
    std::wstring body = Widen(digits, end);
    if (conv == L'X') {
        for (wchar_t& c : body) {
            if (c >= L'a' && c <= L'f') c = static_cast<wchar_t>(c - L'a' + L'A');
        }
    }
    if (spec.precision >= 0) {
        if (spec.precision == 0 && magnitude == 0) body.clear();
        if (body.size() < static_cast<std::size_t>(spec.precision)) body.insert(0, spec.precision - body.size(), L'0');
    }
    std::wstring prefix;
    if (negative) prefix = L"-";
    else if (isSignedConv && spec.plus) prefix = L"+";
    else if (isSignedConv && spec.space) prefix = L" ";
    if (spec.alt && magnitude != 0) {
        if (conv == L'x') prefix += L"0x";
        if (conv == L'X') prefix += L"0X";
        if (conv == L'o' && (body.empty() || body[0] != L'0')) prefix += L"0";
    }
    EmitField(out, spec, prefix, body, spec.precision < 0);
}

void EmitDouble(std::wstring& out, const Spec& spec, double value)
{
    const wchar_t conv = spec.conversion;
    const int precision = spec.precision < 0 ? 6 : spec.precision;
    std::chars_format fmt = std::chars_format::general;
    if (conv == L'e' || conv == L'E') fmt = std::chars_format::scientific;
    if (conv == L'f' || conv == L'F') fmt = std::chars_format::fixed;
    const int effective = (fmt == std::chars_format::general && precision == 0) ? 1 : precision;
    const bool negative = std::signbit(value);
    const double magnitude = negative ? -value : value;
    std::string digits(32 + static_cast<std::size_t>(effective) + 330, '\0');
    auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, fmt, effective);
    if (ec != std::errc()) {
        out.append(L"?");
        return;
    }
    std::wstring body = Widen(digits.data(), end);
    if (conv == L'G' || conv == L'E' || conv == L'F') {
        for (wchar_t& c : body) {
            if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
        }
    }
    std::wstring prefix;
    if (negative) prefix = L"-";
    else if (spec.plus) prefix = L"+";
    else if (spec.space) prefix = L" ";
    const bool finite = std::isfinite(value);
    EmitField(out, spec, prefix, body, finite);
}

void EmitText(std::wstring& out, const Spec& spec, const FormatArg& arg)
{
    std::wstring_view text = arg.isNull() ? std::wstring_view(L"(null)") : arg.text();
    if (spec.precision >= 0 && text.size() > static_cast<std::size_t>(spec.precision)) {
        text = text.substr(0, static_cast<std::size_t>(spec.precision));
    }
    EmitField(out, spec, {}, text, false);
}

void EmitChar(std::wstring& out, const Spec& spec, const FormatArg& arg)
{
    const wchar_t ch = static_cast<wchar_t>(arg.asInt());
    EmitField(out, spec, {}, std::wstring_view(&ch, 1), false);
}

bool IsIntegerConversion(wchar_t c) { return c == L'd' || c == L'i' || c == L'u' || c == L'x' || c == L'X' || c == L'o'; }
bool IsDoubleConversion(wchar_t c)
{
    return c == L'g' || c == L'G' || c == L'e' || c == L'E' || c == L'f' || c == L'F';
}
bool IsTextConversion(wchar_t c) { return c == L's' || c == L'S'; }

bool IsIntegral(const FormatArg& a)
{
    return a.kind() == FormatArg::Kind::Signed || a.kind() == FormatArg::Kind::Unsigned || a.kind() == FormatArg::Kind::Char;
}

void EmitArgument(std::wstring& out, const Spec& spec, const FormatArg& arg)
{
    const wchar_t c = spec.conversion;
    if (IsIntegerConversion(c) && IsIntegral(arg)) {
        EmitInteger(out, spec, arg);
    } else if (IsDoubleConversion(c) && arg.kind() == FormatArg::Kind::Double) {
        EmitDouble(out, spec, arg.asDouble());
    } else if (IsDoubleConversion(c) && IsIntegral(arg)) {
        EmitDouble(out, spec, static_cast<double>(arg.asInt()));
    } else if (IsTextConversion(c) && arg.kind() == FormatArg::Kind::Text) {
        EmitText(out, spec, arg);
    } else if ((c == L'c' || c == L'C') && IsIntegral(arg)) {
        EmitChar(out, spec, arg);
    } else {
        out.push_back(L'?');
    }
}

// The largest width or precision an argument may give, the largest a written
// one reaches too: beyond it a count could only overflow or ask for gigabytes
// of padding.
constexpr std::int64_t kMaxCount = 999999;

// Reads a width or precision: digits, or '*' taking the next argument.
int ReadCount(std::wstring_view format, std::size_t& pos, ArgCursor& args, bool& fromStar)
{
    fromStar = false;
    if (pos < format.size() && format[pos] == L'*') {
        ++pos;
        fromStar = true;
        const FormatArg* arg = args.Next();
        if (arg == nullptr || !IsIntegral(*arg)) return 0;
        return static_cast<int>(std::clamp(arg->asInt(), -kMaxCount, kMaxCount));
    }
    int value = 0;
    while (pos < format.size() && format[pos] >= L'0' && format[pos] <= L'9') {
        if (value < 100000) value = value * 10 + (format[pos] - L'0');
        ++pos;
    }
    return value;
}

void ReadFlags(std::wstring_view format, std::size_t& pos, Spec& spec)
{
    for (; pos < format.size(); ++pos) {
        switch (format[pos]) {
        case L'-': spec.left = true; break;
        case L'+': spec.plus = true; break;
        case L' ': spec.space = true; break;
        case L'#': spec.alt = true; break;
        case L'0': spec.zero = true; break;
        default: return;
        }
    }
}

void SkipLengthLetters(std::wstring_view format, std::size_t& pos)
{
    while (pos < format.size() && format[pos] != 0 && std::wcschr(L"hlLqjzt", format[pos]) != nullptr) ++pos;
}

// Parses the conversion after a '%'; returns false when the format ends inside it.
bool ParseSpec(std::wstring_view format, std::size_t& pos, ArgCursor& args, Spec& spec)
{
    ReadFlags(format, pos, spec);
    bool star = false;
    spec.width = ReadCount(format, pos, args, star);
    if (star && spec.width < 0) {
        spec.left = true;
        spec.width = -spec.width;
    }
    if (pos < format.size() && format[pos] == L'.') {
        ++pos;
        spec.precision = ReadCount(format, pos, args, star);
        if (spec.precision < 0) spec.precision = -1;
    }
    SkipLengthLetters(format, pos);
    if (pos >= format.size()) return false;
    spec.conversion = format[pos++];
    return true;
}

bool TakesArgument(wchar_t c)
{
    return IsIntegerConversion(c) || IsDoubleConversion(c) || IsTextConversion(c) || c == L'c' || c == L'C';
}

} // namespace

void AppendFormatArgs(std::wstring& out, std::wstring_view format, std::span<const FormatArg> args, std::wstring_view missing)
{
    ArgCursor cursor(args);
    std::size_t pos = 0;
    while (pos < format.size()) {
        const std::size_t percent = format.find(L'%', pos);
        if (percent == std::wstring_view::npos) {
            out.append(format.substr(pos));
            return;
        }
        out.append(format.substr(pos, percent - pos));
        pos = percent + 1;
        if (pos < format.size() && format[pos] == L'%') {
            out.push_back(L'%');
            ++pos;
            continue;
        }
        Spec spec;
        const std::size_t start = percent;
        if (!ParseSpec(format, pos, cursor, spec)) {
            out.append(format.substr(start));
            return;
        }
        if (!TakesArgument(spec.conversion)) {
            out.append(format.substr(start, pos - start));
            continue;
        }
        const FormatArg* arg = cursor.Next();
        if (arg == nullptr) {
            out.append(missing);
        } else {
            EmitArgument(out, spec, *arg);
        }
    }
}

} // namespace vx
