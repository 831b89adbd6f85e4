#include "search/regex/compiledpattern.h"

#include "globalinclude/vxbxrmodule.h"
#include "platform/nocase.h"
#include "search/regex/patternmessages.h"
#include "search/regex/pcreregex.h"
#include "search/regex/patterntranslator.h"

#include <new>

namespace {

std::u32string PatternSubject(std::wstring_view text, bool ignoreCase)
{
    std::u32string subject(text.size(), U'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        subject[i] = static_cast<char32_t>(ignoreCase ? vx::FoldAscii(text[i]) : text[i]);
    }
    return subject;
}

} // namespace

CompiledPattern::CompiledPattern(std::wstring_view pattern, bool ignoreCase, bool wholeText, PatternSyntax syntax)
    : pattern_(pattern), ignoreCase_(ignoreCase)
{
    const TranslatedPattern translated = syntax == PatternSyntax::Literal
                                             ? TranslateLiteral(pattern, ignoreCase, wholeText)
                                             : TranslatePattern(pattern, ignoreCase, wholeText);
    groupCount_ = translated.groupCount;
    try {
        regex_ = std::make_unique<PcreRegex>(translated.pcre, translated.groupCount);
    } catch (const std::bad_alloc&) {
        throw PatternError{patternmessage::kOutOfMemory};
    }
}

CompiledPattern::~CompiledPattern() = default;

std::optional<PatternMatch> CompiledPattern::Search(std::wstring_view text, std::size_t start) const
{
    PatternMatch match;
    switch (regex_->Search(PatternSubject(text, ignoreCase_), start, match)) {
    case PcreRegex::Outcome::Matched: return match;
    case PcreRegex::Outcome::NoMatch: return std::nullopt;
    case PcreRegex::Outcome::Limit: break;
    }
    if (!hitLimit_) {
        hitLimit_ = true;
        CVXBXRModule::Instance().LogMessage(
            LogSeverity::Warning,
            L"The regular expression %ls took too long on some texts; they were treated as not matching\n", pattern_);
    }
    return std::nullopt;
}
