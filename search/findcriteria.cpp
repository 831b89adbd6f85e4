/*
 * Matches texts against a pattern that Set prepares once. Match uses the compiled expression if
 * there is one, else tests for equality with the whole text, else for a substring; MatchAny
 * applies it to each entry until one matches.
 */
#include "search/findcriteria.h"

#include "globalinclude/containsnocase.h"
#include "globalinclude/vxcomexception.h"
#include "platform/nocase.h"
#include "search/regex/compiledpattern.h"

CFindCriteria::CFindCriteria() = default;
CFindCriteria::~CFindCriteria() = default;
CFindCriteria::CFindCriteria(CFindCriteria&&) noexcept = default;
CFindCriteria& CFindCriteria::operator=(CFindCriteria&&) noexcept = default;

void CFindCriteria::Set(const wchar_t* pattern, bool wholeWord, bool regularExpression)
{
    pattern_ = pattern != nullptr ? pattern : L"";
    wholeWord_ = wholeWord;
    regularExpression_ = regularExpression;
    compiled_.reset();
    if (wholeWord && regularExpression) {
        // Anchors already present are not doubled: "^ab" becomes "^ab$". Inserting the front one
        // first also means back() never meets an empty string, as an empty pattern becomes "^" and
        // then "^$".
        if (pattern_.empty() || pattern_.front() != L'^') pattern_.insert(0, L"^");
        if (pattern_.back() != L'$') pattern_ += L'$';
    }
    if (!regularExpression) return;
    try {
        compiled_ = std::make_unique<CompiledPattern>(pattern_, true, wholeWord);
    } catch (const PatternError& error) {
        VXComException record;
        ThrowVXComException(record, E_FAIL, L"%ls", error.message);
    }
}

bool CFindCriteria::Match(const wchar_t* text) const
{
    if (pattern_.empty()) return true;
    if (text == nullptr) return false;
    if (compiled_) return compiled_->Search(text).has_value();
    if (wholeWord_) return vx::EqualNoCase(text, pattern_);
    return ContainsNoCase(std::wstring_view(text), pattern_);
}

bool CFindCriteria::MatchAny(const OwnedStringArray& list) const
{
    // Must precede the empty pattern test, which would otherwise accept a list without entries.
    if (list.size() == 0) return false;
    if (pattern_.empty()) return true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Match(list[i].c_str())) return true;
    }
    return false;
}
