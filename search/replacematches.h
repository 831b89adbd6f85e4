#pragma once

#include "search/regex/compiledpattern.h"

#include <memory>
#include <string>
#include <string_view>

// The find text of one Replace press, compiled once and applied to each row's
// value. Always without regard to case. Without regular expressions the find
// text is taken literally and no groups are put in; with whole word the whole
// value must match. An invalid expression is kept, not raised: every row then
// keeps its state.
class ReplacePattern {
public:
    ReplacePattern(std::wstring_view findText, bool wholeWord, bool regularExpressions);
    ~ReplacePattern();
    ReplacePattern(const ReplacePattern&) = delete;
    ReplacePattern& operator=(const ReplacePattern&) = delete;

    // The message of an invalid expression; empty for a valid one.
    bool IsValid() const { return error_.empty(); }
    const std::wstring& GetError() const { return error_; }
    // Null for an invalid expression, and for an empty find text, which matches nothing here.
    const CompiledPattern* GetCompiled() const { return compiled_.get(); }
    bool SubstitutesGroups() const { return regularExpressions_; }

private:
    std::unique_ptr<CompiledPattern> compiled_;
    std::wstring error_;
    bool regularExpressions_ = false;
};

enum class ReplaceOutcome {
    Replaced,
    NoMatch,
    InvalidExpression,
};

struct ReplaceResult {
    ReplaceOutcome outcome = ReplaceOutcome::NoMatch;
    // The text with every match replaced; the text unchanged otherwise.
    std::wstring text;
};

// Replaces every match from left to right in one pass over the original text;
// after a match of the empty text one character is copied and the search goes
// on one further, so the loop always ends. A search that runs into the
// pattern's limits anywhere in the text makes it no match, the text unchanged.
ReplaceResult ReplaceMatches(const ReplacePattern& pattern, std::wstring_view text, std::wstring_view replacement);

// The replacement for one match: for n from 1 to the number of groups, every
// "$" followed by the digits of n becomes the text of group n (empty when the
// group took no part), each n over the whole text in turn, so "$10" is met as
// "$1" followed by "0".
std::wstring SubstituteGroups(std::wstring_view replacement, std::wstring_view text, const PatternMatch& match);
