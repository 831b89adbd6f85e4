#pragma once

#include "globalinclude/ownedstringarray.h"

#include <memory>
#include <string>

class CompiledPattern;

// The text rule of the find dialogs: a pattern matched without regard to case,
// as a plain substring, as the whole text, or as a regular expression. An
// empty pattern matches every text.
class CFindCriteria {
public:
    CFindCriteria();
    ~CFindCriteria();
    CFindCriteria(CFindCriteria&&) noexcept;
    CFindCriteria& operator=(CFindCriteria&&) noexcept;

    // Stores the pattern and both flags, then compiles a regular expression;
    // an invalid one raises VXComException (E_FAIL, the message as its
    // description) with pattern and flags already stored. With both flags the
    // stored pattern is anchored by "^" and "$".
    void Set(const wchar_t* pattern, bool wholeWord, bool regularExpression);

    // A missing text matches only an empty pattern. Never raises: an
    // expression that runs into its limits does not match.
    bool Match(const wchar_t* text) const;
    // Whether any entry matches; an empty list never does, and a missing
    // entry never matches a non-empty pattern.
    bool MatchAny(const OwnedStringArray& list) const;

    const std::wstring& GetPattern() const { return pattern_; }
    bool IsWholeWord() const { return wholeWord_; }
    bool IsRegularExpression() const { return regularExpression_; }

private:
    std::wstring pattern_;
    bool wholeWord_ = false;
    bool regularExpression_ = false;
    std::unique_ptr<CompiledPattern> compiled_;
};
