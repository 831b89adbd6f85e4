/*
 * Rewrites a find pattern as PCRE source. PatternParser is a recursive-descent parser: Alternation
 * splits at "|", Sequence joins terms, Term handles "!" and repeats, and Atom reads a character,
 * group, class or escape. They share one read position that only moves forward, and each returns a
 * piece that tells its caller how a repeat may be applied to it. A fault in the pattern ends the
 * parse at once with a PatternError.
 */
#include "search/regex/patterntranslator.h"

#include "platform/nocase.h"
#include "search/regex/compiledpattern.h"
#include "search/regex/patternmessages.h"

#include <cstdint>
#include <cstdio>
#include <new>

static_assert(sizeof(wchar_t) == 4, "patterns are matched as 32-bit characters");

namespace {

// Groups and "!" operands nest by recursion; deeper patterns are refused
// before the stack is at risk.
constexpr std::size_t kTranslatorNestLimit = 250;

// A translated piece: whether a repeat can apply to it as it stands, and
// whether it can match the empty text.
struct TranslatedPiece {
    std::string text;
    // False for "ab" or "a+", where a repeat added behind would bind to the "b" alone or alter the
    // "+".
    bool atomic = true;
    bool nullable = false;
};

[[noreturn]] void FailPattern(const wchar_t* message)
{
    throw PatternError{message};
}

void PatternAppendCharacter(std::string& out, wchar_t c)
{
    // Only ASCII letters and digits pass as they are. The rest become hex escapes, so a literal
    // "." is written \x{2e} and cannot act as PCRE syntax, inside a class or out.
    if ((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9')) {
        out += static_cast<char>(c);
        return;
    }
    // The longest escape has 8 hex digits: 12 characters and the null.
    char hex[16];
    std::snprintf(hex, sizeof hex, "\\x{%x}", static_cast<unsigned>(static_cast<std::uint32_t>(c)));
    out += hex;
}

// The class and group each letter escape stands for.
const char* PatternEscapeClass(wchar_t letter)
{
    // Pieces with alternatives or repeats of their own come in a group, so that Escape can call
    // each one atomic. None matches the empty text.
    switch (letter) {
    case L'a': return "[a-zA-Z0-9]";
    case L'b': return "[ \\t]";
    case L'c': return "[a-zA-Z]";
    case L'd': return "[0-9]";
    case L'h': return "[0-9a-fA-F]";
    case L'n': return "(?:\\r|\\r?\\n)";
    case L'q': return "(?:\"[^\"]*\"|'[^']*')";
    case L'w': return "(?:[a-zA-Z]+)";
    case L'z': return "(?:[0-9]+)";
    default: return nullptr;
    }
}

class PatternParser {
public:
    PatternParser(std::wstring_view pattern, bool ignoreCase, bool wholeText)
        : pattern_(pattern), ignoreCase_(ignoreCase), wholeText_(wholeText)
    {
    }

    TranslatedPattern Run()
    {
        // "^" is an anchor only as the first character of the pattern; in "a|^b" it is a literal.
        const bool anchored = !pattern_.empty() && pattern_.front() == L'^';
        if (anchored) pos_ = 1;
        const TranslatedPiece body = Alternation();
        if (pos_ != pattern_.size()) FailPattern(patternmessage::kInvalidInput);  // a stray ")" or "}"
        TranslatedPattern out;
        out.groupCount = groups_;
        // The group holds the alternatives together: "^a|b" becomes \A(?:a|b), where \Aa|b would
        // let b match anywhere.
        if (wholeText_) out.pcre = "\\A(?:" + body.text + ")\\z";
        else if (anchored) out.pcre = "\\A(?:" + body.text + ")";
        else out.pcre = body.text;
        return out;
    }

private:
    bool AtEnd() const { return pos_ >= pattern_.size(); }
    wchar_t Peek() const { return pattern_[pos_]; }
    // "$" is an anchor only as the last character of the whole pattern: in "(a$)" it is a literal.
    bool AtEndAnchor() const { return pos_ + 1 == pattern_.size() && pattern_[pos_] == L'$'; }
    wchar_t Fold(wchar_t c) const { return ignoreCase_ ? vx::FoldAscii(c) : c; }

    // A failure skips the matching Leave, which does no harm as the parser is given up with it.
    void Enter()
    {
        if (++depth_ > kTranslatorNestLimit) FailPattern(patternmessage::kUnexpected);
    }
    void Leave() { --depth_; }

    TranslatedPiece Alternation()
    {
        TranslatedPiece out = Sequence();
        while (!AtEnd() && Peek() == L'|') {
            ++pos_;
            const TranslatedPiece next = Sequence();
            out.text += '|';
            out.text += next.text;
            // One empty branch is enough: "(a|)*" is refused.
            out.nullable = out.nullable || next.nullable;
        }
        out.atomic = false;
        return out;
    }

    TranslatedPiece Sequence()
    {
        TranslatedPiece out;
        // No terms match no text; the first term that needs a character turns this off.
        out.nullable = true;
        while (!AtEnd()) {
            const wchar_t c = Peek();
            // Left unread for the caller: Group takes its own closer and Run refuses a leftover.
            // "(a}" therefore reports a missing parenthesis.
            if (c == L'|' || c == L')' || c == L'}') break;
            if (AtEndAnchor()) {
                ++pos_;
                // Run adds its own \z for whole text. PCRE's "$" would by default also match
                // before a final newline.
                if (!wholeText_) out.text += "\\z";
                continue;
            }
            const TranslatedPiece term = Term();
            out.text += term.text;
            out.nullable = out.nullable && term.nullable;
        }
        out.atomic = false;
        return out;
    }

    // "!" and the term it negates, or an atom with its repeats.
    TranslatedPiece Term()
    {
        if (Peek() != L'!') return Repeats(Atom());
        ++pos_;
        // Term peeks without a check of its own, so the end has to be ruled out here.
        if (AtEnd() || AtEndAnchor()) FailPattern(patternmessage::kInvalidInput);
        Enter();
        const TranslatedPiece operand = Term();
        Leave();
        // The operand has already taken its repeats, so "!a+" is (?!a+). A lookahead consumes
        // nothing, hence nullable: "(!a)*" is refused.
        return {"(?!" + operand.text + ")", true, true};
    }

    TranslatedPiece Repeats(TranslatedPiece operand)
    {
        while (!AtEnd() && (Peek() == L'?' || Peek() == L'+' || Peek() == L'*')) {
            const wchar_t repeat = pattern_[pos_++];
            const bool lazy = !AtEnd() && Peek() == L'?';
            if (lazy) ++pos_;
            // "?" does not loop, so "(a*)?" is accepted where "(a*)+" is not.
            if (repeat != L'?' && operand.nullable) FailPattern(patternmessage::kEmptyRepeat);
            // A repeat of a repeat needs a group: "a++" means (a+)+, never a possessive a+.
            if (!operand.atomic) operand.text = "(?:" + operand.text + ")";
            operand.text += static_cast<char>(repeat);
            if (lazy) operand.text += '?';
            operand.atomic = false;
            operand.nullable = operand.nullable || repeat != L'+';
        }
        return operand;
    }

    TranslatedPiece Atom()
    {
        if (AtEnd() || AtEndAnchor()) FailPattern(patternmessage::kInvalidInput);
        const wchar_t c = pattern_[pos_++];
        switch (c) {
        case L'(': return Group(L')', patternmessage::kParenthesisExpected, "(?:");
        // Counted as it opens, the order in which PCRE numbers capturing groups; "(" becomes (?:
        // and takes no number.
        case L'{': ++groups_; return Group(L'}', patternmessage::kBraceExpected, "(");
        case L'[': return Class();
        case L'\\': return Escape();
        case L'.': return {".", true, false};
        case L'?':
        case L'+':
        case L'*':
        case L'|':
        case L')':
        // FailPattern does not return, so control cannot run on into the default.
        case L'}': FailPattern(patternmessage::kInvalidInput);
        default: return Literal(c);
        }
    }

    TranslatedPiece Literal(wchar_t c) const
    {
        TranslatedPiece out;
        PatternAppendCharacter(out.text, Fold(c));
        return out;
    }

    // The opener is already read. Braces turn into parentheses too, so the output closes with ")"
    // either way.
    TranslatedPiece Group(wchar_t close, const wchar_t* unclosed, const char* open)
    {
        Enter();
        const TranslatedPiece inner = Alternation();
        Leave();
        if (AtEnd() || Peek() != close) FailPattern(unclosed);
        ++pos_;
        return {open + inner.text + ")", true, inner.nullable};
    }

    // Ignoring case reads the whole pattern in lower case, so an upper-case
    // abbreviation stands for its lower-case one.
    TranslatedPiece Escape()
    {
        if (AtEnd()) FailPattern(patternmessage::kInvalidInput);
        const wchar_t c = Fold(pattern_[pos_++]);
        if (c >= L'0' && c <= L'9') {
            const std::size_t group = static_cast<std::size_t>(c - L'0');
            // Groups count from 0 here and from 1 in PCRE: "{a}\0" becomes (a)\g{1}. The group
            // must have been opened before this point.
            if (group >= groups_) FailPattern(patternmessage::kMissingGroup);
            return {"\\g{" + std::to_string(group + 1) + "}", true, false};
        }
        // With case kept, "\D" is the letter D; with case ignored it was folded above and means a
        // digit.
        if (const char* cls = PatternEscapeClass(c)) return {cls, true, false};
        return Literal(c);
    }

    // A class member: "\x" stands for x itself.
    wchar_t ClassCharacter()
    {
        // Abbreviations do not apply in a class: "[\d]" holds the letter d.
        wchar_t c = pattern_[pos_++];
        if (c == L'\\') {
            if (AtEnd()) FailPattern(patternmessage::kInvalidInput);
            c = pattern_[pos_++];
        }
        return Fold(c);
    }

    TranslatedPiece Class()
    {
        TranslatedPiece out;
        out.text = "[";
        if (!AtEnd() && Peek() == L'^') {
            ++pos_;
            out.text += '^';
        }
        // "]" cannot be a bare first member: "[]a]" is refused, "[\]a]" is not.
        if (!AtEnd() && Peek() == L']') FailPattern(patternmessage::kEmptyRange);
        for (;;) {
            if (AtEnd()) FailPattern(patternmessage::kBracketExpected);
            if (Peek() == L']') break;
            const wchar_t first = ClassCharacter();
            PatternAppendCharacter(out.text, first);
            // "-" needs a member on both sides to make a range; in "[a-]" it stands for itself.
            const bool range = pos_ + 1 < pattern_.size() && Peek() == L'-' && pattern_[pos_ + 1] != L']';
            if (!range) continue;
            ++pos_;
            const wchar_t last = ClassCharacter();
            // Compared after folding: "[Z-a]" is in order with case kept, but becomes z-a and is
            // refused when case is ignored.
            if (static_cast<std::uint32_t>(first) > static_cast<std::uint32_t>(last)) {
                FailPattern(patternmessage::kInvalidRange);
            }
            out.text += '-';
            PatternAppendCharacter(out.text, last);
        }
        ++pos_;
        out.text += ']';
        return out;
    }

    // A view, so the parser must not outlive the caller's text.
    std::wstring_view pattern_;
    bool ignoreCase_;
    bool wholeText_;
    std::size_t pos_ = 0;
    std::size_t depth_ = 0;
    // Brace groups opened so far, closed or not.
    std::size_t groups_ = 0;
};

} // namespace

TranslatedPattern TranslatePattern(std::wstring_view pattern, bool ignoreCase, bool wholeText)
{
    try {
        return PatternParser(pattern, ignoreCase, wholeText).Run();
    } catch (const std::bad_alloc&) {
        // Thrown as a PatternError so that callers have one kind of failure to handle.
        throw PatternError{patternmessage::kOutOfMemory};
    }
}

TranslatedPattern TranslateLiteral(std::wstring_view text, bool ignoreCase, bool wholeText)
{
    try {
        TranslatedPattern out;
        // No parser is involved, so no character has a meaning: "a|b" becomes a\x{7c}b.
        for (const wchar_t c : text) PatternAppendCharacter(out.pcre, ignoreCase ? vx::FoldAscii(c) : c);
        if (wholeText) out.pcre = "\\A(?:" + out.pcre + ")\\z";
        return out;
    } catch (const std::bad_alloc&) {
        throw PatternError{patternmessage::kOutOfMemory};
    }
}
