#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PcreRegex;

// Where a match lies in the searched text, in characters, and where each brace
// group lies; a group that took no part has no range.
struct PatternMatch {
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    Range whole;
    std::vector<std::optional<Range>> groups;
};

// How one search ended: a search that ran into its limits found nothing, but
// is no proof that the text has no match.
enum class SearchOutcome {
    Matched,
    NoMatch,
    Limit,
};

// An invalid pattern, with the message the user is shown.
struct PatternError {
    std::wstring message;
};

// How the pattern text is read: in the system's expression syntax, or as a
// literal text that stands for itself.
enum class PatternSyntax {
    Expression,
    Literal,
};

// A pattern in the system's regular-expression syntax, compiled once.
class CompiledPattern {
public:
    // Raises PatternError. Ignoring case folds A-Z only; whole text makes
    // every alternative span the text.
    CompiledPattern(std::wstring_view pattern, bool ignoreCase, bool wholeText,
                    PatternSyntax syntax = PatternSyntax::Expression);
    ~CompiledPattern();
    CompiledPattern(const CompiledPattern&) = delete;
    CompiledPattern& operator=(const CompiledPattern&) = delete;

    // The first match at or after start; none also when the match ran into
    // its limits, which the first time logs a warning naming the pattern.
    // The limits bound the work on the whole text, every start position
    // included.
    // Offsets index the text as given, folded or not. One thread at a time.
    std::optional<PatternMatch> Search(std::wstring_view text, std::size_t start = 0) const;
    // The text as this pattern searches it. Made once, it is searched from
    // many starts without being folded and copied again for each. Making it
    // starts the bound that all searches of this subject share, so search
    // one subject at a time.
    std::u32string Subject(std::wstring_view text) const;
    // The first match in a subject of this pattern at or after start, telling
    // a limit from no match; a limit is logged as Search logs it.
    SearchOutcome SearchSubject(const std::u32string& subject, std::size_t start, PatternMatch& match) const;
    std::size_t GroupCount() const { return groupCount_; }
    // Whether some search ran into the limits.
    bool HitLimit() const { return hitLimit_; }

private:
    std::wstring pattern_;
    bool ignoreCase_;
    std::size_t groupCount_ = 0;
    std::unique_ptr<PcreRegex> regex_;
    mutable bool hitLimit_ = false;
};
