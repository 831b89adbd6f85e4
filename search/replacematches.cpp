/*
 * Compiles the find text once and replaces its matches in any number of texts. ReplaceMatches
 * walks a text from left to right, copying the stretch before each match and then the replacement,
 * which SubstituteGroups fills in first when the pattern asks for it. Unless the outcome is
 * Replaced, the result carries the original text.
 */
#include "search/replacematches.h"

#include <string>

ReplacePattern::ReplacePattern(std::wstring_view findText, bool wholeWord, bool regularExpressions)
    : regularExpressions_(regularExpressions)
{
    if (findText.empty()) return;
    const PatternSyntax syntax = regularExpressions ? PatternSyntax::Expression : PatternSyntax::Literal;
    try {
        compiled_ = std::make_unique<CompiledPattern>(findText, true, wholeWord, syntax);
    } catch (const PatternError& error) {
        error_ = error.message;
    }
}

ReplacePattern::~ReplacePattern() = default;

ReplaceResult ReplaceMatches(const ReplacePattern& pattern, std::wstring_view text, std::wstring_view replacement)
{
    if (!pattern.IsValid()) return {ReplaceOutcome::InvalidExpression, std::wstring(text)};
    const CompiledPattern* compiled = pattern.GetCompiled();
    if (compiled == nullptr) return {ReplaceOutcome::NoMatch, std::wstring(text)};

    // Match positions found in the subject are used below as indexes into text, so the two must
    // correspond character for character.
    const std::u32string subject = compiled->Subject(text);
    PatternMatch match;
    std::wstring out;
    std::size_t copied = 0;
    std::size_t from = 0;
    bool matched = false;
    while (from <= text.size()) {
        const SearchOutcome outcome = compiled->SearchSubject(subject, from, match);
        // A text only partly replaced would be written as if whole: leave all of it.
        if (outcome == SearchOutcome::Limit) return {ReplaceOutcome::NoMatch, std::wstring(text)};
        if (outcome == SearchOutcome::NoMatch) break;
        matched = true;
        // copied marks how much of text is already in out. Replacing "b" by "x" in "abab" adds "a"
        // and "x" for the match at 1, then "a" and "x" for the one at 3, giving "axax".
        out.append(text.substr(copied, match.whole.begin - copied));
        if (pattern.SubstitutesGroups()) out += SubstituteGroups(replacement, text, match);
        else out.append(replacement);
        // After an empty match copied stays in place while from moves on, so the character stepped
        // over is copied by the next round or the tail. Empty matches at each position of "ab"
        // with "-" give "-a-b-".
        copied = match.whole.end;
        // An empty match would be found again where it stands: step over one character.
        from = match.whole.end > match.whole.begin ? match.whole.end : match.whole.end + 1;
    }
    if (!matched) return {ReplaceOutcome::NoMatch, std::wstring(text)};
    out.append(text.substr(copied));
    return {ReplaceOutcome::Replaced, std::move(out)};
}

// Makes one pass per group, each over the result of the pass before. With group 1 "ab" and group 2
// unset, "<$1-$2>" becomes "<ab-$2>" and then "<ab->"; a "$3" would stay as typed.
std::wstring SubstituteGroups(std::wstring_view replacement, std::wstring_view text, const PatternMatch& match)
{
    std::wstring result(replacement);
    for (std::size_t n = 1; n <= match.groups.size(); ++n) {
        const std::wstring reference = L"$" + std::to_wstring(n);
        const std::optional<PatternMatch::Range>& range = match.groups[n - 1];
        const std::wstring_view group =
            range ? text.substr(range->begin, range->end - range->begin) : std::wstring_view();
        std::wstring next;
        std::size_t at = 0;
        // The search resumes behind the reference in the old string, so inserted group text that
        // itself contains "$1" is not expanded again in this pass and the loop ends.
        for (std::size_t found = result.find(reference); found != std::wstring::npos;
             found = result.find(reference, at)) {
            next.append(result, at, found - at);
            next.append(group);
            at = found + reference.size();
        }
        next.append(result, at);
        result = std::move(next);
    }
    return result;
}
