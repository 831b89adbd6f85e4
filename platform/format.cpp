/*
 * Fills a printf-style format from typed arguments. AppendFormatArgs copies the plain text and has
 * ParseSpec read each conversion into a FieldFormat; EmitArgument then picks a writer by the
 * letter and the argument's own kind, and the writers share EmitField for padding. One ArgCursor
 * serves the whole run, so a '*' takes its argument before the value it formats. A letter that
 * does not fit its argument writes '?'.
 */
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

// One parsed conversion. A precision of -1 means none was given, which differs from 0: "%f" writes
// six decimals, "%.0f" none.
struct FieldFormat {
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

// Places body (with its sign or prefix) to the width the conversion asks for.
void EmitField(std::wstring& out, const FieldFormat& field, std::wstring_view prefix, std::wstring_view body, bool zeroPadAllowed)
{
    // Width 6 with "-" and "42" leaves a fill of 3: "-42   " to the left, "-00042" with zeros,
    // else "   -42". '-' is tested first and so wins over '0'.
    const std::size_t length = prefix.size() + body.size();
    const std::size_t width = field.width > 0 ? static_cast<std::size_t>(field.width) : 0;
    const std::size_t fill = width > length ? width - length : 0;
    if (field.left) {
        out.append(prefix);
        out.append(body);
        Pad(out, fill, L' ');
    } else if (field.zero && zeroPadAllowed) {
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

// Digits, exponent and the texts of infinity and NaN are ASCII only.
void ToUpperAscii(std::wstring& text)
{
    for (wchar_t& c : text) {
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    }
}

// The sign a signed conversion writes before its digits.
std::wstring_view SignPrefix(const FieldFormat& field, bool negative)
{
    if (negative) return L"-";
    if (field.plus) return L"+";
    return field.space ? L" " : L"";
}

void EmitInteger(std::wstring& out, const FieldFormat& field, const FormatArg& arg)
{
    const wchar_t conv = field.conversion;
    const bool isSignedConv = conv == L'd' || conv == L'i';
    const std::int64_t raw = arg.asInt();
    // Reinterpret at the argument's own width, as a C vararg of that type would.
    const std::uint64_t mask = arg.bits() >= 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << arg.bits()) - 1);
    bool negative = false;
    std::uint64_t magnitude = 0;
    // A 32-bit int of -1 gives -1 under %d but 4294967295 under %u, as the mask keeps its low 32
    // bits. Only an argument of the signed kind can be negative, so a large unsigned value keeps
    // its magnitude under %d.
    if (isSignedConv && arg.kind() == FormatArg::Kind::Signed && raw < 0) {
        negative = true;
        // Negating the smallest 64-bit value would overflow, so 1 is added before the negation and
        // given back in unsigned arithmetic.
        magnitude = static_cast<std::uint64_t>(-(raw + 1)) + 1;
    } else {
        magnitude = static_cast<std::uint64_t>(raw) & mask;
    }
    const int base = (conv == L'x' || conv == L'X') ? 16 : (conv == L'o' ? 8 : 10);
    // Octal is the longest form, 22 digits for 64 bits, so the buffer cannot run out and the error
    // code needs no check.
    char digits[72];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude, base);
    (void)ec;
    std::wstring body = Widen(digits, end);
    if (conv == L'X') ToUpperAscii(body);
    if (field.precision >= 0) {
        if (field.precision == 0 && magnitude == 0) body.clear();
        if (body.size() < static_cast<std::size_t>(field.precision)) body.insert(0, field.precision - body.size(), L'0');
    }
    std::wstring prefix(isSignedConv ? SignPrefix(field, negative) : std::wstring_view());
    // Octal gets its 0 only when the precision has not already put one in front: 8 gives 010 under
    // "%#o" and 0010 under "%#.4o".
    if (field.alt && magnitude != 0) {
        if (conv == L'x') prefix += L"0x";
        if (conv == L'X') prefix += L"0X";
        if (conv == L'o' && (body.empty() || body[0] != L'0')) prefix += L"0";
    }
    // As in C, a given precision turns the '0' flag off: "%06.3d" of 42 gives "   042".
    EmitField(out, field, prefix, body, field.precision < 0);
}

void EmitDouble(std::wstring& out, const FieldFormat& field, double value)
{
    const wchar_t conv = field.conversion;
    const int precision = field.precision < 0 ? 6 : field.precision;
    std::chars_format fmt = std::chars_format::general;
    if (conv == L'e' || conv == L'E') fmt = std::chars_format::scientific;
    if (conv == L'f' || conv == L'F') fmt = std::chars_format::fixed;
    const int effective = (fmt == std::chars_format::general && precision == 0) ? 1 : precision;
    // The sign bit also catches negative zero, which a comparison with 0 would miss: "%f" writes
    // it as -0.000000.
    const bool negative = std::signbit(value);
    const double magnitude = negative ? -value : value;
    // Fixed form needs the most room: the largest double has 309 digits before the point, and the
    // decimals are covered by the precision.
    std::string digits(32 + static_cast<std::size_t>(effective) + 330, '\0');
    auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude, fmt, effective);
    if (ec != std::errc()) {
        out.append(L"?");
        return;
    }
    std::wstring body = Widen(digits.data(), end);
    if (conv == L'G' || conv == L'E' || conv == L'F') ToUpperAscii(body);
    // Infinity and NaN are padded with spaces even under '0': "%06f" of infinity gives "   inf".
    EmitField(out, field, SignPrefix(field, negative), body, std::isfinite(value));
}

void EmitText(std::wstring& out, const FieldFormat& field, const FormatArg& arg)
{
    std::wstring_view text = arg.isNull() ? std::wstring_view(L"(null)") : arg.text();
    if (field.precision >= 0 && text.size() > static_cast<std::size_t>(field.precision)) {
        text = text.substr(0, static_cast<std::size_t>(field.precision));
    }
    EmitField(out, field, {}, text, false);
}

void EmitChar(std::wstring& out, const FieldFormat& field, const FormatArg& arg)
{
    const wchar_t ch = static_cast<wchar_t>(arg.asInt());
    EmitField(out, field, {}, std::wstring_view(&ch, 1), false);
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

void EmitArgument(std::wstring& out, const FieldFormat& field, const FormatArg& arg)
{
    const wchar_t c = field.conversion;
    if (IsIntegerConversion(c) && IsIntegral(arg)) {
        EmitInteger(out, field, arg);
    } else if (IsDoubleConversion(c) && arg.kind() == FormatArg::Kind::Double) {
        EmitDouble(out, field, arg.asDouble());
    } else if (IsDoubleConversion(c) && IsIntegral(arg)) {
        EmitDouble(out, field, static_cast<double>(arg.asInt()));
    } else if (IsTextConversion(c) && arg.kind() == FormatArg::Kind::Text) {
        EmitText(out, field, arg);
    } else if ((c == L'c' || c == L'C') && IsIntegral(arg)) {
        EmitChar(out, field, arg);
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
        // A missing or non-integer argument counts as 0; the non-integer one is used up all the
        // same.
        if (arg == nullptr || !IsIntegral(*arg)) return 0;
        // The lower limit matters too: ParseSpec negates a negative width, which cannot overflow
        // within these bounds.
        return static_cast<int>(std::clamp(arg->asInt(), -kMaxCount, kMaxCount));
    }
    int value = 0;
    while (pos < format.size() && format[pos] >= L'0' && format[pos] <= L'9') {
        // From below 100000 one more digit reaches at most 999999; further digits are passed over,
        // so 1234567 reads as 123456.
        if (value < 100000) value = value * 10 + (format[pos] - L'0');
        ++pos;
    }
    return value;
}

// Zeros before the width are taken here as flags, so ReadCount starts at a later digit: "%-08d"
// sets left and zero and leaves the width 8.
void ReadFlags(std::wstring_view format, std::size_t& pos, FieldFormat& field)
{
    for (; pos < format.size(); ++pos) {
        switch (format[pos]) {
        case L'-': field.left = true; break;
        case L'+': field.plus = true; break;
        case L' ': field.space = true; break;
        case L'#': field.alt = true; break;
        case L'0': field.zero = true; break;
        default: return;
        }
    }
}

// The letters are dropped unread because an argument knows its own width: %d and %lld write the
// same. The check for a zero character is needed because wcschr would match it with the end of its
// list.
void SkipLengthLetters(std::wstring_view format, std::size_t& pos)
{
    while (pos < format.size() && format[pos] != 0 && std::wcschr(L"hlLqjzt", format[pos]) != nullptr) ++pos;
}

// Parses the conversion after a '%'; returns false when the format ends inside it.
bool ParseSpec(std::wstring_view format, std::size_t& pos, ArgCursor& args, FieldFormat& field)
{
    ReadFlags(format, pos, field);
    bool star = false;
    field.width = ReadCount(format, pos, args, star);
    // As in C, a negative '*' width means left-aligned: -8 acts as '-' with width 8.
    if (star && field.width < 0) {
        field.left = true;
        field.width = -field.width;
    }
    if (pos < format.size() && format[pos] == L'.') {
        ++pos;
        field.precision = ReadCount(format, pos, args, star);
        // As in C, a negative '*' precision counts as not given, while a '.' without digits reads
        // as 0.
        if (field.precision < 0) field.precision = -1;
    }
    SkipLengthLetters(format, pos);
    if (pos >= format.size()) return false;
    field.conversion = format[pos++];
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
        // Only two adjacent '%' make the pair; in "%-%" the second is read as an unknown
        // conversion letter and the text stays as written.
        if (pos < format.size() && format[pos] == L'%') {
            out.push_back(L'%');
            ++pos;
            continue;
        }
        FieldFormat field;
        const std::size_t start = percent;
        if (!ParseSpec(format, pos, cursor, field)) {
            out.append(format.substr(start));
            return;
        }
        if (!TakesArgument(field.conversion)) {
            // The unknown conversion is copied whole and takes no value, but a '*' inside it has
            // already used up its argument.
            out.append(format.substr(start, pos - start));
            continue;
        }
        const FormatArg* arg = cursor.Next();
        if (arg == nullptr) {
            // The replacement ignores width and flags, and the rest of the format is still
            // processed.
            out.append(missing);
        } else {
            EmitArgument(out, field, *arg);
        }
    }
}

} // namespace vx
