#include "platform/wirejsonline.h"

#include "platform/utf8.h"
#include "platform/wirefault.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx::com {
namespace {

constexpr std::size_t kShownLength = 40;

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The code unit of a \uXXXX escape at text[pos]; -1 when there is none.
long EscapedUnit(std::string_view text, std::size_t pos)
{
    if (pos + 6 > text.size() || text[pos] != '\\' || text[pos + 1] != 'u') return -1;
    for (std::size_t i = pos + 2; i < pos + 6; ++i) {
        if (!IsHex(text[i])) return -1;
    }
    long unit = 0;
    std::from_chars(text.data() + pos + 2, text.data() + pos + 6, unit, 16);
    return unit;
}

bool IsHighSurrogate(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Where the texts of the line escape half of a surrogate pair alone.
std::vector<std::size_t> LoneSurrogateEscapes(std::string_view text)
{
    std::vector<std::size_t> found;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inString || c == '"') {
            if (c == '"') inString = !inString;
            continue;
        }
        if (c != '\\') continue;
        const long unit = EscapedUnit(text, i);
        if (unit < 0) {
            ++i;  // the escaped character, which may be a '"' or a '\'
            continue;
        }
        if (IsHighSurrogate(unit) && IsLowSurrogate(EscapedUnit(text, i + 6))) {
            i += 11;
            continue;
        }
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) found.push_back(i);
        i += 5;
    }
    return found;
}

// The line as the parser takes it. Bytes that are no UTF-8 become U+FFFD, as
// everywhere else in the codec. JSON lets a text escape half of a surrogate
// pair alone; such a text has no character there, so the escape becomes one of
// U+FFFD, of the same length. A line that needs neither, as nearly every line
// is, is taken where it lies: a long line is not copied.
class RepairedLine {
public:
    explicit RepairedLine(std::string_view line) : text_(line)
    {
        if (!IsValidUtf8(line)) Own(WideToUtf8(Utf8ToWide(line)));
        const std::vector<std::size_t> lone = LoneSurrogateEscapes(text_);
        if (lone.empty()) return;
        if (!owned_) Own(std::string(line));
        for (std::size_t at : lone) repaired_.replace(at, 6, "\\ufffd");
    }

    RepairedLine(const RepairedLine&) = delete;
    RepairedLine& operator=(const RepairedLine&) = delete;

    // Valid while this line lives.
    std::string_view Text() const { return text_; }

private:
    void Own(std::string text)
    {
        repaired_ = std::move(text);
        text_ = repaired_;
        owned_ = true;
    }

    std::string_view text_;
    std::string repaired_;
    bool owned_ = false;
};

// Watches the parse for what JSON allows and the protocol does not.
class LineChecks {
public:
    bool Accept(int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed)
    {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start || event == Event::array_start) {
            if (depth >= kWireMaxDepth) tooDeep_ = true;
            if (event == Event::object_start) KeysAt(depth + 1).clear();
            return !tooDeep_;
        }
        if (event == Event::key && !tooDeep_ && duplicate_.empty()) {
            const std::string& key = parsed.get_ref<const std::string&>();
            if (!KeysAt(depth).insert(key).second) duplicate_ = key;
        }
        return !tooDeep_;
    }

    void Check() const
    {
        if (tooDeep_) throw WireFault({}, L"the line nests objects and lists deeper than 64 levels");
        if (!duplicate_.empty()) {
            throw WireFault({}, L"key '" + Utf8ToWide(duplicate_) + L"' given twice in one object");
        }
    }

private:
    std::set<std::string>& KeysAt(int depth)
    {
        if (keys_.size() <= static_cast<std::size_t>(depth)) keys_.resize(static_cast<std::size_t>(depth) + 1);
        return keys_[static_cast<std::size_t>(depth)];
    }

    std::vector<std::set<std::string>> keys_;  // the keys of the object open at each depth
    std::string duplicate_;
    bool tooDeep_ = false;
};

// The parser's own words, without its exception tag.
std::wstring ParseErrorText(const nlohmann::json::parse_error& error)
{
    const std::string_view what = error.what();
    const std::size_t tagEnd = what.find("] ");
    return Utf8ToWide(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberPart(char c) { return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

bool FitsSixtyFourBits(std::string_view integer)
{
    const char* end = integer.data() + integer.size();
    std::from_chars_result read{};
    if (integer.front() == '-') {
        std::int64_t value = 0;
        read = std::from_chars(integer.data(), end, value);
    } else {
        std::uint64_t value = 0;
        read = std::from_chars(integer.data(), end, value);
    }
    return read.ec == std::errc() && read.ptr == end;
}

std::optional<std::string> OversizedInteger(std::string_view text)
{
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c != '-' && !IsDigit(c)) continue;
        std::size_t end = i;
        while (end < text.size() && IsNumberPart(text[end])) ++end;
        const std::string_view number = text.substr(i, end - i);
        const bool integer = number.find_first_of(".eE+") == std::string_view::npos;
        if (integer && !FitsSixtyFourBits(number)) return std::string(number);
        i = end - 1;
    }
    return std::nullopt;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

} // namespace

nlohmann::json ParseWireLine(std::string_view line)
{
    if (IsBlank(line)) throw WireFault({}, L"the line is empty");
    const RepairedLine repaired(line);
    const std::string_view text = repaired.Text();
    LineChecks checks;
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(
            text.begin(), text.end(),
            [&checks](int depth, nlohmann::json::parse_event_t event, nlohmann::json& value) {
                return checks.Accept(depth, event, value);
            },
            true, false);
    } catch (const nlohmann::json::parse_error& error) {
        throw WireFault({}, ParseErrorText(error));
    }
    checks.Check();
    return parsed;
}

// The codec turns only bytes that are no UTF-8 into U+FFFD and keeps every
// ASCII byte, so the raw line holds the quotes, backslashes and digits the
// parser saw.
void CheckWireIntegers(std::string_view line)
{
    if (const std::optional<std::string> integer = OversizedInteger(line)) {
        throw WireFault({}, L"the integer " + Utf8ToWide(*integer) +
                                L" does not fit 64 bits; send a real with a fraction or an exponent");
    }
}

std::string DumpWireLine(const nlohmann::ordered_json& message)
{
    return message.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::wstring ShowWireJson(const nlohmann::json& value)
{
    std::wstring shown = Utf8ToWide(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (shown.size() > kShownLength) shown = shown.substr(0, kShownLength) + L"...";
    return shown;
}

} // namespace vx::com
