// Reads each input as a pattern and a text to search, compiles the pattern in
// every mode, as an expression and as a literal, searches the text and replaces
// in it, so that the sanitizers check the translator, the limits and the
// replace loop. A literal replacement is checked against a plain loop, and
// every refusal must carry one of the messages users are shown.
#include "globalinclude/vxcomexception.h"
#include "platform/errorinfo.h"
#include "platform/nocase.h"
#include "platform/utf8.h"
#include "search/findcriteria.h"
#include "search/regex/compiledpattern.h"
#include "search/replacematches.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Caps only the text half of an input, in characters; the pattern half keeps whatever length the
// input gives it.
constexpr std::size_t kFuzzTextLimit = 64;
// Searched when the input holds no NUL and is therefore all pattern. It mixes letter case, quotes,
// a line break, digits, non-ASCII letters and characters that are special in expressions.
constexpr wchar_t kFuzzSampleText[] = L"Pump {Pu}mp a$b ^x\r\n\"q\" 'r' 12 \u00c4\u00e4 Main pump";
// Holds $1, $2 and $10 on purpose: the checks on literal replacement expect this string inserted
// unchanged, so a literal mode that expanded the references would abort.
constexpr wchar_t kFuzzReplacement[] = L"<$1|$2$10>";

// Compared exactly and in full, so rewording a message in the pattern code means changing it here
// as well, or the first refusal that carries it aborts the run.
const wchar_t* const kFuzzMessages[] = {
    L"Out of memory",
    L"A closing brace was expected",
    L"A closing parenthesis was expected",
    L"A closing bracket was expected",
    L"An unspecified fatal error occurred",
    L"A range expression was empty",
    L"A backreference was made to a group that did not exist",
    L"An invalid range was specified",
    L"A possibly empty * or + was detected",
    L"The input string was invalid",
};

void RequireKnownMessage(const std::wstring& message)
{
    for (const wchar_t* known : kFuzzMessages) {
        if (message == known) return;
    }
    std::abort();
}

// The first byte's low bit chooses raw 32-bit characters, any value, or UTF-8.
std::wstring DecodeFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return {};
    if ((data[0] & 1) == 0) return vx::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    // The division drops a trailing partial character: with a 4-byte wchar_t, 10 input bytes leave
    // 9 after the mode byte, which give 2 characters and one ignored byte. The copy goes through
    // memcpy because data + 1 need not be aligned for wchar_t.
    std::wstring out((size - 1) / sizeof(wchar_t), L'\0');
    std::memcpy(out.data(), data + 1, out.size() * sizeof(wchar_t));
    return out;
}

// Offsets are half-open, so an empty match with begin equal to end passes, also at the very end of
// the text. Only the whole match is held to start; a group is checked against the text alone, not
// against the whole match.
void RequireSoundMatch(const PatternMatch& match, std::size_t start, std::size_t groups, std::size_t length)
{
    if (match.whole.begin < start || match.whole.begin > match.whole.end || match.whole.end > length) std::abort();
    if (match.groups.size() != groups) std::abort();
    // A group that took no part in the match is an empty optional; it still counts towards the
    // size checked above, but has no offsets to test.
    for (const auto& group : match.groups) {
        if (group && (group->begin > group->end || group->end > length)) std::abort();
    }
}

void SearchEveryMode(const std::wstring& pattern, const std::wstring& text)
{
    for (const bool ignoreCase : {false, true}) {
        for (const bool wholeText : {false, true}) {
            // The try sits inside both loops, so a pattern refused in one mode is still tried in
            // the others.
            try {
                const CompiledPattern compiled(pattern, ignoreCase, wholeText);
                const std::optional<PatternMatch> match = compiled.Search(text);
                if (match) RequireSoundMatch(*match, 0, compiled.GroupCount(), text.size());
                // With wholeText a match has to cover the text from 0 to its end; a match of just
                // a part of it is an error here.
                if (match && wholeText && (match->whole.begin != 0 || match->whole.end != text.size())) std::abort();
            } catch (const PatternError& error) {
                RequireKnownMessage(error.message);
            }
        }
    }
}

struct PlainReplaced {
    std::size_t count = 0;
    std::wstring text;
};

// Every non-overlapping occurrence, A-Z folded, from the left.
PlainReplaced PlainReplace(const std::wstring& text, const std::wstring& find, const std::wstring& replacement)
{
    PlainReplaced out;
    std::size_t at = 0;
    while (at < text.size()) {
        // find must not be empty: an empty one would match at every position without moving at,
        // and the loop would never end. ReplaceEveryMode handles the empty pattern before it calls
        // this.
        if (at + find.size() <= text.size() && vx::EqualNoCase(std::wstring_view(text).substr(at, find.size()), find)) {
            out.text += replacement;
            // Steps over the whole occurrence, so matches never overlap and inserted text is not
            // searched again: "aa" in "aaa" is replaced once and the last "a" is copied.
            at += find.size();
            ++out.count;
        } else {
            out.text += text[at++];
        }
    }
    return out;
}

void ReplaceEveryMode(const std::wstring& pattern, const std::wstring& text)
{
    for (const bool wholeWord : {false, true}) {
        for (const bool regularExpressions : {false, true}) {
            const ReplacePattern compiled(pattern, wholeWord, regularExpressions);
            const ReplaceResult result = ReplaceMatches(compiled, text, kFuzzReplacement);
            const bool replaced = result.outcome == ReplaceOutcome::Replaced;
            // Whatever the reason for not replacing, the result must hand back the text untouched.
            if (!replaced && result.text != text) std::abort();
            if (result.outcome == ReplaceOutcome::InvalidExpression && !regularExpressions) std::abort();
            // Expressions have no simple model to compare with, so they get only the two checks
            // above; everything below is for literals.
            if (regularExpressions) continue;
            if (pattern.empty()) {
                if (replaced) std::abort();
            } else if (wholeWord) {
                // For a literal, wholeWord means that the entire text equals the pattern, case
                // ignored: "pump" replaces "Pump" but leaves "Main pump" alone. The result is then
                // the replacement and nothing else.
                if (replaced != vx::EqualNoCase(text, pattern)) std::abort();
                if (replaced && result.text != kFuzzReplacement) std::abort();
            } else {
                const PlainReplaced expected = PlainReplace(text, pattern, kFuzzReplacement);
                if (replaced != (expected.count > 0)) std::abort();
                if (replaced && result.text != expected.text) std::abort();
            }
        }
    }
}

// Both arguments pass as C strings, so a further NUL inside the text ends it early here, while the
// other two functions see the text in full.
void MatchAsCriteria(const std::wstring& pattern, const std::wstring& text)
{
    for (const bool wholeWord : {false, true}) {
        CFindCriteria criteria;
        try {
            criteria.Set(pattern.c_str(), wholeWord, true);
            (void)criteria.Match(text.c_str());
        } catch (const VXComException&) {
            // A refusal may leave error information behind; clearing it keeps it from reaching the
            // next pass or the next input.
            vx::com::SetErrorInfo(nullptr);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring input = DecodeFuzzInput(data, size);
    // The first NUL divides the input: "ab", NUL, "cd" searches "cd" for "ab". A leading NUL gives
    // an empty pattern and a trailing one an empty text. Without a NUL, find returns npos and
    // substr(0, npos) takes everything as the pattern. An empty input thus runs an empty pattern
    // on the sample text.
    const std::size_t split = input.find(L'\0');
    const std::wstring pattern = input.substr(0, split);
    const std::wstring text = split == std::wstring::npos ? std::wstring(kFuzzSampleText)
                                                          : input.substr(split + 1, kFuzzTextLimit);
    SearchEveryMode(pattern, text);
    ReplaceEveryMode(pattern, text);
    MatchAsCriteria(pattern, text);
    return 0;
}
