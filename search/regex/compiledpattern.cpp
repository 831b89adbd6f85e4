/*
 * Translates a pattern, compiles the result once and searches texts with it. Case is ignored by
 * folding both sides: the translator folds the pattern, Subject the text. Search joins Subject and
 * SearchSubject for a single search.
 */
#include "search/regex/compiledpattern.h"

#include "globalinclude/vxbxrmodule.h"
#include "platform/nocase.h"
#include "search/regex/patternmessages.h"
#include "search/regex/pcreregex.h"
#include "search/regex/patterntranslator.h"

#include <new>

CompiledPattern::CompiledPattern(std::wstring_view pattern, bool ignoreCase, bool wholeText, PatternSyntax syntax)
    : pattern_(pattern), ignoreCase_(ignoreCase)
{
    const TranslatedPattern translated = syntax == PatternSyntax::Literal
                                             ? TranslateLiteral(pattern, ignoreCase, wholeText)
                                             : TranslatePattern(pattern, ignoreCase, wholeText);
    groupCount_ = translated.groupCount;
    try {
        // Running out of memory becomes a PatternError, so the caller handles it like a bad
        // pattern; other exceptions pass through unchanged.
        regex_ = std::make_unique<PcreRegex>(translated.pcre, translated.groupCount);
    } catch (const std::bad_alloc&) {
        throw PatternError{patternmessage::kOutOfMemory};
    }
}

// Defined here because unique_ptr needs the complete PcreRegex to delete it.
CompiledPattern::~CompiledPattern() = default;

std::optional<PatternMatch> CompiledPattern::Search(std::wstring_view text, std::size_t start) const
{
    PatternMatch match;
    if (SearchSubject(Subject(text), start, match) != SearchOutcome::Matched) return std::nullopt;
    return match;
}

std::u32string CompiledPattern::Subject(std::wstring_view text) const
{
    regex_->StartSubject(text.size());
    std::u32string subject(text.size(), U'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // One character out for each one in, which keeps offsets in the subject valid in the text.
        subject[i] = static_cast<char32_t>(ignoreCase_ ? vx::FoldAscii(text[i]) : text[i]);
    }
    return subject;
}

SearchOutcome CompiledPattern::SearchSubject(const std::u32string& subject, std::size_t start,
                                             PatternMatch& match) const
{
    const SearchOutcome outcome = regex_->Search(subject, start, match);
    // The flag is never cleared, so a pattern warns once however many texts hit the limit; the
    // outcome is still returned each time.
    if (outcome == SearchOutcome::Limit && !hitLimit_) {
        hitLimit_ = true;
        CVXBXRModule::Instance().LogMessage(
            LogSeverity::Warning,
            L"The regular expression %ls took too long on some texts; they were treated as not matching\n", pattern_);
    }
    return outcome;
}
